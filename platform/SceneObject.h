#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentType.h"
#include "platform/Transform.h"

namespace Platform {

// An object of the scene: a name, an active flag, a layer and a tag, its
// transform and its other components in the order they were added.
class SceneObject final : public Object {
    struct Key {
        explicit Key() = default;
    };

public:
    SceneObject(Key, std::string name);

    // A new active root of the current engine's scene. Throws EngineException
    // when no engine runs.
    [[nodiscard]] static std::shared_ptr<SceneObject> create(std::string name = "SceneObject");
    // A new template object of the current engine: outside the scene, so its
    // tree is never active in the hierarchy and its behaviours get no engine
    // calls (templates are assets; `instantiate` makes live copies). Placed
    // under another object it becomes part of that object's tree; moved to
    // the root it is a template root again.
    [[nodiscard]] static std::shared_ptr<SceneObject> createTemplate(std::string name = "SceneObject");

    // Whether the object belongs to a template tree (its root is a template).
    [[nodiscard]] bool isTemplate() const;

    [[nodiscard]] std::string name() const override { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    [[nodiscard]] const std::shared_ptr<Transform>& transform() const noexcept { return transform_; }

    // The object's own flag.
    [[nodiscard]] bool activeSelf() const noexcept { return activeSelf_; }
    // Whether it and all its ancestors are active and it lies in the scene
    // (not in a template): only then do its behaviours get engine calls.
    [[nodiscard]] bool activeInHierarchy() const;
    // Sets the own flag; behaviours whose active state in the hierarchy
    // changes get their awake, enable or disable calls at once.
    void setActive(bool active);

    // Rendering layer in [0, 31], 0 at first; EngineException outside.
    [[nodiscard]] int layer() const noexcept { return layer_; }
    void setLayer(int layer);
    // "Untagged" at first.
    [[nodiscard]] const std::string& tag() const noexcept { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool compareTag(std::string_view tag) const noexcept { return tag_ == tag; }

    // Whether the root above this object survives `Scene::loadEmpty`.
    [[nodiscard]] bool keptAcrossLoads() const;

    // Adds a new component constructed from args. When the object is active
    // in the hierarchy a behaviour gets its awake (and, enabled, its enable)
    // call before this returns. Throws MissingReferenceException on a
    // destroyed object.
    template <std::derived_from<Component> T, class... Args>
        requires(!std::is_same_v<T, Transform>)
    std::shared_ptr<T> addComponent(Args&&... args) {
        detail::noteComponentType<T>();
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        attach(component);
        return component;
    }

    // Adds a component made elsewhere (by the component factory or a copy),
    // like addComponent. Throws EngineException for none, a transform or a
    // component that already belongs to an object.
    void attachComponent(const std::shared_ptr<Component>& component);

    // The first component that is a T (derived types included), in
    // addition order; none when there is no such component.
    template <std::derived_from<Component> T>
    [[nodiscard]] std::shared_ptr<T> getComponent() const {
        for (const auto& c : components_)
            if (auto t = std::dynamic_pointer_cast<T>(c)) return t;
        return nullptr;
    }
    template <std::derived_from<Component> T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> getComponents() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& c : components_)
            if (auto t = std::dynamic_pointer_cast<T>(c)) found.push_back(std::move(t));
        return found;
    }
    // The T components of this object and its descendants, depth first in
    // pre-order; objects inactive in the hierarchy are skipped unless asked.
    template <std::derived_from<Component> T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<std::shared_ptr<T>> found;
        collectInChildren<T>(*this, includeInactive, found);
        return found;
    }
    // Every component, the transform first.
    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& components() const noexcept { return components_; }

private:
    friend class Scene;
    friend class Transform;

    void attach(const std::shared_ptr<Component>& component);

    template <class T>
    static void collectInChildren(const SceneObject& object, bool includeInactive,
                                  std::vector<std::shared_ptr<T>>& found) {
        if (!includeInactive && !object.activeInHierarchy()) return;
        for (const auto& c : object.components_)
            if (auto t = std::dynamic_pointer_cast<T>(c)) found.push_back(std::move(t));
        for (const auto& child : object.transform_->children_) collectInChildren<T>(*child, includeInactive, found);
    }

    [[nodiscard]] static std::shared_ptr<SceneObject> make(std::string name, bool asTemplate);
    [[nodiscard]] const SceneObject& top() const;

    std::string name_;
    std::shared_ptr<Transform> transform_;
    std::vector<std::shared_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool keptAcrossLoads_ = false;
    bool template_ = false;  // made as a template object; consulted on roots only
};

template <std::derived_from<Component> T>
std::shared_ptr<T> Component::getComponent() const {
    const auto owner = sceneObject();
    return owner ? owner->getComponent<T>() : nullptr;
}

template <std::derived_from<Component> T>
std::vector<std::shared_ptr<T>> Component::getComponents() const {
    const auto owner = sceneObject();
    return owner ? owner->getComponents<T>() : std::vector<std::shared_ptr<T>>{};
}

}  // namespace Platform
