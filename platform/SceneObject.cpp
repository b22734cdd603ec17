/*
 * Makes objects and answers what depends on their place in the tree. Such queries climb the parent
 * links held by the transforms, and the template and keep flags count only on the root they reach.
 * Activation and component additions go on to the current engine's scene, which runs the behaviour
 * calls.
 */
#include "platform/SceneObject.h"

#include "platform/Engine.h"
#include "platform/EngineException.h"

namespace Platform {

SceneObject::SceneObject(Key, std::string name) : name_(std::move(name)) {}

std::shared_ptr<SceneObject> SceneObject::make(std::string name, bool asTemplate) {
    // Fetched first, so without an engine this throws before anything is made.
    Scene& scene = Engine::current().scene();
    auto object = std::make_shared<SceneObject>(Key{}, std::move(name));
    object->transform_ = std::make_shared<Transform>(Transform::Key{});
    object->transform_->owner_ = object;
    object->transform_->attached_ = true;
    // Added directly, because attachComponent refuses transforms; this also puts the transform
    // first in the list.
    object->components_.push_back(object->transform_);
    object->template_ = asTemplate;
    if (asTemplate) {
        // The scene holds templates weakly, so a new one lives only as long as the caller keeps
        // it, while a root is owned by the scene.
        scene.addTemplate(object);
    } else {
        scene.addRoot(object);
    }
    return object;
}

std::shared_ptr<SceneObject> SceneObject::create(std::string name) { return make(std::move(name), false); }

std::shared_ptr<SceneObject> SceneObject::createTemplate(std::string name) { return make(std::move(name), true); }

const SceneObject& SceneObject::top() const {
    const SceneObject* o = this;
    // parents own their children, so every parent outlives this walk
    for (auto parent = transform_->parent_.lock(); parent; parent = parent->transform_->parent_.lock()) o = parent.get();
    return *o;
}

bool SceneObject::isTemplate() const { return top().template_; }

// An active child of an inactive parent gives false at the second step. The template flag is read
// only at the root, so a template placed under an active scene object can be active.
bool SceneObject::activeInHierarchy() const {
    const SceneObject* o = this;
    while (true) {
        if (!o->activeSelf_) return false;
        const auto parent = o->transform_->parent_.lock();
        if (!parent) return !o->template_;
        o = parent.get();
    }
}

void SceneObject::setActive(bool active) { Engine::current().scene().setActive(*this, active); }

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) throw EngineException("A layer must be in the range 0 to 31");
    layer_ = layer;
}

bool SceneObject::keptAcrossLoads() const { return top().keptAcrossLoads_; }

void SceneObject::attachComponent(const std::shared_ptr<Component>& component) {
    if (!component) throw EngineException("No component to add");
    if (std::dynamic_pointer_cast<Transform>(component)) throw EngineException("An object has exactly one transform");
    attach(component);
}

void SceneObject::attach(const std::shared_ptr<Component>& component) {
    if (destroyed()) throw MissingReferenceException("Cannot add a component to the destroyed object '" + name_ + "'");
    Engine::current().scene().attach(*this, component);
}

}  // namespace Platform
