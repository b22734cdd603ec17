#pragma once

#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/SceneObject.h"
#include "platform/reflection/FieldDescriptor.h"

namespace LumHost::UI {

// Activates the listed objects when it is created; an empty entry logs
// "EnableOnAwake NULL: " with its own object's name and is skipped.
class EnableOnAwake : public Platform::Behaviour {
public:
    std::vector<std::shared_ptr<Platform::SceneObject>> objectsToEnable;

protected:
    void awake() override;
};

LUM_RECORD(EnableOnAwake, "LumHost.UI.EnableOnAwake", "lum_ui", objectsToEnable)

}  // namespace LumHost::UI
