#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"

namespace Platform {

class SceneObject;
class Transform;

// A part of one scene object, held by that object; it refers back to it
// weakly. Made by `SceneObject::addComponent`, never shared between objects.
class Component : public Object {
public:
    // The object's name (empty once detached).
    [[nodiscard]] std::string name() const override;
    // The object it belongs to; none once destroyed and released.
    [[nodiscard]] std::shared_ptr<SceneObject> sceneObject() const { return owner_.lock(); }
    // The owner's transform; throws MissingReferenceException without owner.
    [[nodiscard]] std::shared_ptr<Transform> transform() const;

    // The owner's first component of type T (see SceneObject).
    template <std::derived_from<Component> T>
    [[nodiscard]] std::shared_ptr<T> getComponent() const;
    template <std::derived_from<Component> T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> getComponents() const;

protected:
    Component() = default;

    // This component as the shared pointer its object holds.
    template <std::derived_from<Component> T>
    [[nodiscard]] std::shared_ptr<T> selfAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

private:
    friend class Behaviour;
    friend class SceneObject;
    friend class Scene;

    std::weak_ptr<SceneObject> owner_;
    bool attached_ = false;
    bool isBehaviour_ = false;  // set by Behaviour: spares the scene a dynamic cast
};

}  // namespace Platform
