#include "framework/ui/display/EnableOnAwake.h"

#include "platform/Debug.h"

namespace LumHost::UI {

void EnableOnAwake::awake() {
    for (const auto& object : objectsToEnable) {
        if (object) {
            object->setActive(true);
        } else {
            Platform::Debug::logError("EnableOnAwake NULL: " + name(), sceneObject().get());
        }
    }
}

}  // namespace LumHost::UI
