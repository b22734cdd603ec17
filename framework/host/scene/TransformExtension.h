#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

// Searches and edits of the transform tree. A destroyed object counts as
// null here (the engine's test), as in SceneObjectExtension.
struct TransformExtension {
    // The T of the object, else of its nearest ancestor that has one; none
    // for no (or a destroyed) object or when none has one.
    template <std::derived_from<Platform::Component> T>
    [[nodiscard]] static std::shared_ptr<T> FindInParents(const std::shared_ptr<Platform::SceneObject>& object) {
        if (!Platform::exists(object)) return nullptr;
        return FindInParents<T>(object->transform());
    }
    template <std::derived_from<Platform::Component> T>
    [[nodiscard]] static std::shared_ptr<T> FindInParents(const std::shared_ptr<Platform::Transform>& transform) {
        for (auto at = Platform::exists(transform) ? transform : nullptr; at; at = at->parent()) {
            auto found = at->getComponent<T>();
            if (Platform::exists(found)) return found;
        }
        return nullptr;
    }

    // The descendant named name: first the engine's lookup on parent (a
    // child's name or a '/' path), then breadth first the same lookup on each
    // descendant in turn. Never parent itself; none when nothing matches.
    [[nodiscard]] static std::shared_ptr<Platform::Transform> findChildRecursive(
        const std::shared_ptr<Platform::Transform>& parent, std::string_view name);
    // Breadth first from transform itself: the first whose name contains
    // name (case-sensitive); none when nothing does.
    [[nodiscard]] static std::shared_ptr<Platform::Transform> findChildContainsName(
        const std::shared_ptr<Platform::Transform>& transform, std::string_view name);

    // The direct children in child order.
    [[nodiscard]] static std::vector<std::shared_ptr<Platform::Transform>> getAllChildren(
        const std::shared_ptr<Platform::Transform>& transform);
    [[nodiscard]] static std::vector<std::shared_ptr<Platform::SceneObject>> getAllChildren(
        const std::shared_ptr<Platform::SceneObject>& object);
    // The idx-th (from 0) of the children whose own active flag is set; none
    // when there are fewer.
    [[nodiscard]] static std::shared_ptr<Platform::Transform> getActiveChild(
        const std::shared_ptr<Platform::Transform>& transform, int idx);
    // The names from the root down to transform joined by '\\'. Throws
    // ArgumentNullException ("self") for no transform.
    [[nodiscard]] static std::string fullPath(const std::shared_ptr<Platform::Transform>& transform);
    // Makes transform child's parent, then puts child at local zero with the
    // identity rotation (its scale stays); returns child.
    static std::shared_ptr<Platform::SceneObject> addChild(const std::shared_ptr<Platform::Transform>& transform,
                                                           const std::shared_ptr<Platform::SceneObject>& child);
};
