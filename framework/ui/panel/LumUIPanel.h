#pragma once

#include <string>

#include "framework/ui/scope/LumScope.h"
#include "platform/reflection/FieldDescriptor.h"

namespace LumHost::UI {

// The scope on the root object of a screen panel. When it starts it claims
// its panel name with UIController, which hands it the panel model attached
// under that name, at once or when the model comes.
class LumUIPanel : public LumScope {
public:
    // The name claimed; with `useSceneObjectName` the object's name at start.
    std::string panelName;
    bool useSceneObjectName = true;

protected:
    void start() override;
};

LUM_RECORD(LumUIPanel, "LumHost.UI.LumUIPanel", "lum_ui", panelName, useSceneObjectName)

}  // namespace LumHost::UI
