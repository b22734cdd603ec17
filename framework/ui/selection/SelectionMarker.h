#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"
#include "platform/ui/EventSystem.h"

namespace LumHost::UI::SelectionMarker {

// The marker rules both marker components share.

// Activates the marker (when set), moving it to the owner's world position
// with relocate, then plays the sound when not empty (also without marker).
void show(const Platform::Component& owner, const std::shared_ptr<Platform::SceneObject>& graphic, bool relocate,
          Platform::Vector3& lastPosition, const std::string& soundEvent);
void hide(const std::shared_ptr<Platform::SceneObject>& graphic);
// Moves the marker after its widget when the widget moved.
void follow(const Platform::Component& owner, const std::shared_ptr<Platform::SceneObject>& graphic,
            Platform::Vector3& lastPosition);
// The event system's selection, none without an event system.
[[nodiscard]] std::shared_ptr<Platform::SceneObject> selection();
// Whether the owner's object holds the selection.
[[nodiscard]] bool ownsSelection(const Platform::Component& owner);

enum class OnEnable { Show, Keep, Hide };

// What a marker of kind Marker does when enabled: show when its object holds
// the selection, keep a marker it shares with the selected object's Marker
// (it stays with the selected widget), hide otherwise.
template <class Marker>
[[nodiscard]] OnEnable whenEnabled(const Marker& marker) {
    const auto selected = selection();
    if (!selected) return OnEnable::Hide;
    if (selected == marker.sceneObject()) return OnEnable::Show;
    const auto other = selected->template getComponent<Marker>();
    const bool shared = other && other->graphic != nullptr && other->graphic == marker.graphic;
    return shared ? OnEnable::Keep : OnEnable::Hide;
}

// Applies `whenEnabled` to the marker: show and mark selected, keep, or
// hide and mark unselected.
template <class Marker>
void enable(Marker& marker) {
    switch (whenEnabled(marker)) {
        case OnEnable::Show:
            marker.enableTarget();
            marker.selected = true;
            break;
        case OnEnable::Keep:
            break;
        case OnEnable::Hide:
            marker.disableTarget();
            marker.selected = false;
            break;
    }
}

}  // namespace LumHost::UI::SelectionMarker
