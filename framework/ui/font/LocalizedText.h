#pragma once

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "platform/ui/Text.h"

namespace LumHost::UI {

// A plain text widget that takes its designed text as a localization key and
// shows that key's translation once it wakes.
class LocalizedText : public Platform::Text {
public:
    LumEngine::datastructure::LocalizationKey localizationKey;

protected:
    void awake() override;
};

}  // namespace LumHost::UI
