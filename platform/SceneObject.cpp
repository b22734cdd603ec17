#include "platform/SceneObject.h"

#include "platform/Engine.h"
#include "platform/EngineException.h"

namespace Platform {

SceneObject::SceneObject(Key, std::string name) : name_(std::move(name)) {}

std::shared_ptr<SceneObject> SceneObject::create(std::string name) {
    Scene& scene = Engine::current().scene();
    auto object = std::make_shared<SceneObject>(Key{}, std::move(name));
    object->transform_ = std::make_shared<Transform>(Transform::Key{});
    object->transform_->owner_ = object;
    object->transform_->attached_ = true;
    object->components_.push_back(object->transform_);
    scene.addRoot(object);
    return object;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o != nullptr;) {
        if (!o->activeSelf_) return false;
        const auto parent = o->transform_->parent_.lock();
        o = parent.get();  // parents own their children, so the parent outlives this walk
    }
    return true;
}

void SceneObject::setActive(bool active) { Engine::current().scene().setActive(*this, active); }

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) throw EngineException("A layer must be in the range 0 to 31");
    layer_ = layer;
}

bool SceneObject::keptAcrossLoads() const {
    const SceneObject* top = this;
    for (auto parent = transform_->parent_.lock(); parent; parent = parent->transform_->parent_.lock()) top = parent.get();
    return top->keptAcrossLoads_;
}

void SceneObject::attach(const std::shared_ptr<Component>& component) {
    if (destroyed()) throw MissingReferenceException("Cannot add a component to the destroyed object '" + name_ + "'");
    Engine::current().scene().attach(*this, component);
}

}  // namespace Platform
