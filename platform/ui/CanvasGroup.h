#pragma once

#include "platform/Behaviour.h"
#include "platform/SceneObject.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Platform {

// Settings for a whole subtree of widgets: its opacity, whether its widgets
// take the player's actions, and whether the pointer can hit them. Nested
// groups combine: a subtree is interactable only when every group above it
// is, and so on.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Whether the widgets on object take actions, by the groups on it and its
    // ancestors (enabled groups only).
    [[nodiscard]] static bool allowsInteraction(const SceneObject& object) {
        return combined(object, [](const CanvasGroup& group) { return group.interactable; });
    }
    // Whether the pointer can hit object, by the groups on it and its ancestors.
    [[nodiscard]] static bool allowsRaycasts(const SceneObject& object) {
        return combined(object, [](const CanvasGroup& group) { return group.blocksRaycasts; });
    }

private:
    template <class Flag>
    [[nodiscard]] static bool combined(const SceneObject& object, Flag flag) {
        for (auto transform = object.transform(); transform; transform = transform->parent()) {
            const auto owner = transform->sceneObject();
            if (!owner) break;
            for (const auto& group : owner->getComponents<CanvasGroup>()) {
                if (group->enabled() && !flag(*group)) return false;
            }
        }
        return true;
    }
};

LUM_RECORD(CanvasGroup, "Platform.CanvasGroup", "platform", alpha, interactable, blocksRaycasts)

}  // namespace Platform
