#pragma once

#include <concepts>
#include <memory>

#include "platform/Component.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Vector3.h"

namespace Platform {

// A deep copy of original (a template or a live object) and its subtree:
// names, active flags, layers, tags, local placement, every component in
// order with its described fields (ComponentType) and behaviours' enabled
// flags. References held in fields that point into the copied tree point
// into the copy; other references are kept. The copy is built first and
// then placed, so its behaviours wake (root first, pre-order) only once the
// whole copy exists. Under parent it keeps original's local values, or with
// worldPositionStays its world values; without parent it becomes a scene
// root. Throws EngineException for no or a destroyed original, or a
// component whose class has no default constructor.
std::shared_ptr<SceneObject> instantiate(const std::shared_ptr<SceneObject>& original,
                                         const std::shared_ptr<Transform>& parent = nullptr,
                                         bool worldPositionStays = false);
// The same, placed at a world position and rotation.
std::shared_ptr<SceneObject> instantiate(const std::shared_ptr<SceneObject>& original, Vector3 position,
                                         Quaternion rotation, const std::shared_ptr<Transform>& parent = nullptr);

namespace detail {
// The copy of component's object, and the copy of the component within it.
std::shared_ptr<Component> instantiateComponent(const std::shared_ptr<Component>& original,
                                                const std::shared_ptr<Transform>& parent);
}  // namespace detail

// Copies the component's whole object; returns the copy's counterpart of it.
template <std::derived_from<Component> T>
std::shared_ptr<T> instantiate(const std::shared_ptr<T>& original, const std::shared_ptr<Transform>& parent = nullptr) {
    return std::static_pointer_cast<T>(detail::instantiateComponent(original, parent));
}

}  // namespace Platform
