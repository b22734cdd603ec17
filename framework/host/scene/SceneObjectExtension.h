#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

// Helpers over scene objects, their transforms and components.
//
// Two notions of null: `isNull` and `isNotNull` test the reference only (a
// destroyed object that is still referenced is not null for them); every
// other helper here, like the engine, treats a destroyed object or component
// as null (Platform::exists). A missing scene object passed where one is
// required throws LumEngine::ArgumentNullException.
struct SceneObjectExtension {
    template <std::derived_from<Platform::Object> T>
    [[nodiscard]] static bool isNull(const std::shared_ptr<T>& object) noexcept {
        return object == nullptr;
    }
    template <std::derived_from<Platform::Object> T>
    [[nodiscard]] static bool isNotNull(const std::shared_ptr<T>& object) noexcept {
        return object != nullptr;
    }
    [[nodiscard]] static bool isNull(const Platform::Object* object) noexcept { return object == nullptr; }
    [[nodiscard]] static bool isNotNull(const Platform::Object* object) noexcept { return object != nullptr; }

    // The object's T; added when it has none.
    template <std::derived_from<Platform::Component> T>
    static std::shared_ptr<T> addOrGetComponent(const std::shared_ptr<Platform::SceneObject>& object) {
        auto found = required(object, "self").template getComponent<T>();
        if (Platform::exists(found)) return found;
        return object->addComponent<T>();
    }

    // Stores the T of the object (none when it has none) and tells whether there was one.
    template <std::derived_from<Platform::Component> T>
    static bool tryGetComponent(const std::shared_ptr<Platform::SceneObject>& object, std::shared_ptr<T>& component) {
        component = existing(required(object, "self").template getComponent<T>());
        return component != nullptr;
    }
    // The same for the scene object of a component.
    template <std::derived_from<Platform::Component> T>
    static bool tryGetComponent(const std::shared_ptr<Platform::Component>& of, std::shared_ptr<T>& component) {
        if (!of) throw LumEngine::ArgumentNullException("self");
        return tryGetComponent<T>(of->sceneObject(), component);
    }

    // The object's T, else its direct parent's (not further up), else none.
    template <std::derived_from<Platform::Component> T>
    [[nodiscard]] static std::shared_ptr<T> getComponentInSelfOrParent(const std::shared_ptr<Platform::SceneObject>& object) {
        if (auto own = existing(required(object, "self").template getComponent<T>())) return own;
        const auto parent = object->transform()->parent();
        if (!Platform::exists(parent)) return nullptr;
        return existing(parent->getComponent<T>());
    }

    // The direct children, in child order.
    [[nodiscard]] static std::vector<std::shared_ptr<Platform::SceneObject>> GetChildren(
        const std::shared_ptr<Platform::SceneObject>& object);
    // All descendants depth first in pre-order, without the object itself.
    [[nodiscard]] static std::vector<std::shared_ptr<Platform::SceneObject>> GetAllDescendants(
        const std::shared_ptr<Platform::SceneObject>& object);
    [[nodiscard]] static std::vector<std::shared_ptr<Platform::Transform>> GetAllDescendants(
        const std::shared_ptr<Platform::Transform>& transform);
    // The layer of the object and of every descendant, in pre-order.
    static void setLayerRecursive(const std::shared_ptr<Platform::SceneObject>& object, int layer);
    // Every descendant (not the transform itself) with the tag, in pre-order.
    [[nodiscard]] static std::vector<std::shared_ptr<Platform::Transform>> getChildWithTag(
        const std::shared_ptr<Platform::Transform>& transform, const std::string& tag);

    // For each direct child in order: its T when it has one (nothing below it
    // is searched), else the same search below it.
    template <std::derived_from<Platform::Component> T>
    [[nodiscard]] static std::vector<std::shared_ptr<T>> getFirstGenDescendantComponents(
        const std::shared_ptr<Platform::SceneObject>& object) {
        std::vector<std::shared_ptr<T>> found;
        collectFirstGen<T>(required(object, "self"), found);
        return found;
    }

    // With copyLayer, pasteTo takes copyFrom's layer first; then pasteTo takes
    // copyFrom's parent and its local position, rotation, scale and Euler
    // angles, in that order.
    static void CopyPasteTransform(const std::shared_ptr<Platform::SceneObject>& copyFrom,
                                   const std::shared_ptr<Platform::SceneObject>& pasteTo, bool copyLayer);
    static void CopyPasteTransform(const std::shared_ptr<Platform::Transform>& copyFrom,
                                   const std::shared_ptr<Platform::Transform>& pasteTo, bool copyLayer);

    // Whether ancestor lies above descendant (an object is not its own descendant).
    [[nodiscard]] static bool isDescendantOf(const std::shared_ptr<Platform::Transform>& descendant,
                                             const std::shared_ptr<Platform::Transform>& ancestor);

private:
    template <class T>
    static std::shared_ptr<T> existing(std::shared_ptr<T> component) {
        return Platform::exists(component) ? std::move(component) : nullptr;
    }
    static const Platform::SceneObject& required(const std::shared_ptr<Platform::SceneObject>& object, const char* name) {
        if (!object) throw LumEngine::ArgumentNullException(name);
        return *object;
    }
    template <class T>
    static void collectFirstGen(const Platform::SceneObject& object, std::vector<std::shared_ptr<T>>& found) {
        const auto& transform = object.transform();
        for (int i = 0; i < transform->childCount(); ++i) {
            const auto child = transform->getChild(i)->sceneObject();
            if (auto own = existing(child->getComponent<T>())) {
                found.push_back(std::move(own));
            } else {
                collectFirstGen<T>(*child, found);
            }
        }
    }
};
