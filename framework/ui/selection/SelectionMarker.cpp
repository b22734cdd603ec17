/*
 * Switches and moves the marker and answers who holds the selection, keeping no state of its own:
 * callers pass in their lastPosition, which show records and follow compares.
 */
#include "framework/ui/selection/SelectionMarker.h"

#include "framework/host/scene/SceneObjectExtension.h"
#include "framework/ui/input/GuiAudioManager.h"

namespace LumHost::UI::SelectionMarker {

void show(const Platform::Component& owner, const std::shared_ptr<Platform::SceneObject>& graphic, bool relocate,
          Platform::Vector3& lastPosition, const std::string& soundEvent) {
    if (SceneObjectExtension::isNotNull(graphic)) {
        graphic->setActive(true);
        if (relocate) {
            // Recorded together with the move, so follow has nothing to do until the widget itself
            // moves.
            lastPosition = owner.transform()->position();
            graphic->transform()->setPosition(lastPosition);
        }
    }
    // Runs on every call, so a repeated show of a selected widget plays the sound again.
    if (!soundEvent.empty()) GuiAudioManager::playOneShot(soundEvent);
}

void hide(const std::shared_ptr<Platform::SceneObject>& graphic) {
    if (SceneObjectExtension::isNotNull(graphic)) graphic->setActive(false);
}

void follow(const Platform::Component& owner, const std::shared_ptr<Platform::SceneObject>& graphic,
            Platform::Vector3& lastPosition) {
    const Platform::Vector3 position = owner.transform()->position();
    // Compares the widget with its own last position, not with the marker's, so a resting widget
    // does not pull back a marker that something else has moved.
    if (position == lastPosition) return;
    lastPosition = position;
    if (SceneObjectExtension::isNotNull(graphic)) graphic->transform()->setPosition(position);
}

std::shared_ptr<Platform::SceneObject> selection() {
    const auto system = Platform::EventSystem::current();
    return system ? system->currentSelectedGameObject() : nullptr;
}

bool ownsSelection(const Platform::Component& owner) {
    const auto selected = selection();
    // Without a selection the answer is false before the objects are compared.
    return selected && selected == owner.sceneObject();
}

}  // namespace LumHost::UI::SelectionMarker
