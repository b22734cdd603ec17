#include "platform/Scene.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/EngineException.h"
#include "platform/SceneObject.h"

namespace Platform {

namespace {

std::shared_ptr<SceneObject> shared(SceneObject& object) {
    return std::static_pointer_cast<SceneObject>(object.shared_from_this());
}

std::vector<std::shared_ptr<Behaviour>> behavioursOf(const SceneObject& object) {
    std::vector<std::shared_ptr<Behaviour>> found;
    for (const auto& c : object.components())
        if (auto b = std::dynamic_pointer_cast<Behaviour>(c)) found.push_back(std::move(b));
    return found;
}

}  // namespace

Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() = default;

template <class Fn>
void Scene::call(Behaviour& behaviour, Fn fn) {
    try {
        fn();
    } catch (...) {
        engine_.log().logException(std::current_exception(), &behaviour);
    }
}

void Scene::addRoot(const std::shared_ptr<SceneObject>& object) { roots_.push_back(object); }

void Scene::keepAcrossLoads(const std::shared_ptr<SceneObject>& root) {
    if (!exists(root)) return;
    if (root->transform()->parent()) {
        engine_.log().logWarning("keepAcrossLoads only works for root objects", root.get());
        return;
    }
    root->keptAcrossLoads_ = true;
}

void Scene::loadEmpty() {
    for (const auto& root : std::vector<std::shared_ptr<SceneObject>>(roots_))
        if (!root->destroyed() && !root->keptAcrossLoads_) destroyObject(*root);
}

void Scene::attach(SceneObject& object, const std::shared_ptr<Component>& component) {
    if (object.destroyed())
        throw MissingReferenceException("Cannot add a component to the destroyed object '" + object.name() + "'");
    if (component->attached_) throw EngineException("A component belongs to one object only");
    component->owner_ = shared(object);
    component->attached_ = true;
    object.components_.push_back(component);
    const auto behaviour = std::dynamic_pointer_cast<Behaviour>(component);
    if (!behaviour) return;
    behaviours_.push_back(behaviour);
    if (object.activeInHierarchy()) wakeAndEnable(*behaviour);
}

void Scene::activityChanged(SceneObject& object, bool activeBefore) {
    const bool after = object.activeInHierarchy();
    if (activeBefore == after) return;
    if (after) {
        activated(object);
    } else {
        deactivated(object);
    }
}

void Scene::setActive(SceneObject& object, bool active) {
    if (object.destroyed())
        throw MissingReferenceException("Cannot change the destroyed object '" + object.name() + "'");
    if (object.activeSelf_ == active) return;
    const bool before = object.activeInHierarchy();
    object.activeSelf_ = active;
    activityChanged(object, before);
}

void Scene::setEnabled(Behaviour& behaviour, bool enabled) {
    if (behaviour.enabled_ == enabled) return;
    behaviour.enabled_ = enabled;
    const auto owner = behaviour.sceneObject();
    if (behaviour.destroyed() || !owner || !owner->activeInHierarchy()) return;
    if (enabled) {
        wakeAndEnable(behaviour);
    } else if (behaviour.live_) {
        goDead(behaviour);
    }
}

void Scene::reparent(SceneObject& object, const std::shared_ptr<SceneObject>& parent) {
    if (object.destroyed())
        throw MissingReferenceException("Cannot move the destroyed object '" + object.name() + "'");
    if (parent && parent->destroyed())
        throw MissingReferenceException("Cannot move an object under the destroyed object '" + parent->name() + "'");
    const auto current = object.transform_->parent_.lock();
    if (current == parent) return;
    for (auto above = parent; above; above = above->transform_->parent_.lock())
        if (above.get() == &object) throw EngineException("An object cannot become a child of itself or of its descendants");

    const auto self = shared(object);
    const bool before = object.activeInHierarchy();
    detach(object);
    if (parent) {
        parent->transform_->children_.push_back(self);
        object.transform_->parent_ = parent;
    } else if (!object.template_) {
        roots_.push_back(self);
    }
    activityChanged(object, before);
}

void Scene::adopt(const std::shared_ptr<SceneObject>& templateRoot, const std::shared_ptr<SceneObject>& parent) {
    SceneObject& object = *templateRoot;
    if (object.transform_->parent_.lock()) throw EngineException("Only a template root can be brought into the scene");
    if (parent && parent->destroyed())
        throw MissingReferenceException("Cannot move an object under the destroyed object '" + parent->name() + "'");
    const bool before = object.activeInHierarchy();
    object.template_ = false;
    if (parent) {
        parent->transform_->children_.push_back(templateRoot);
        object.transform_->parent_ = parent;
    } else {
        roots_.push_back(templateRoot);
    }
    activityChanged(object, before);
}

void Scene::detach(SceneObject& object) {
    const auto isThis = [&object](const std::shared_ptr<SceneObject>& o) { return o.get() == &object; };
    if (const auto parent = object.transform_->parent_.lock()) {
        std::erase_if(parent->transform_->children_, isThis);
    } else {
        std::erase_if(roots_, isThis);
    }
    object.transform_->parent_.reset();
}

void Scene::activated(SceneObject& object) {
    for (const auto& behaviour : behavioursOf(object)) {
        if (!object.activeInHierarchy()) return;  // a hook deactivated it again
        if (!behaviour->destroyed()) wakeAndEnable(*behaviour);
    }
    for (const auto& child : std::vector<std::shared_ptr<SceneObject>>(object.transform_->children_))
        if (child->activeSelf_ && child->activeInHierarchy()) activated(*child);
}

void Scene::deactivated(SceneObject& object) {
    for (const auto& behaviour : behavioursOf(object)) {
        if (behaviour->live_) goDead(*behaviour);
        engine_.routines().stopAll(*behaviour);
    }
    for (const auto& child : std::vector<std::shared_ptr<SceneObject>>(object.transform_->children_))
        if (child->activeSelf_) deactivated(*child);
}

void Scene::wakeAndEnable(Behaviour& behaviour) {
    if (!behaviour.awoken_) {
        behaviour.awoken_ = true;
        call(behaviour, [&behaviour] { behaviour.awake(); });
    }
    if (behaviour.enabled_ && !behaviour.live_ && !behaviour.destroyed() && behaviour.isActiveAndEnabled())
        goLive(behaviour);
}

void Scene::goLive(Behaviour& behaviour) {
    behaviour.live_ = true;
    if (!behaviour.started_ && !behaviour.startQueued_) {
        behaviour.startQueued_ = true;
        pendingStarts_.push_back(behaviour.selfAs<Behaviour>());
    }
    call(behaviour, [&behaviour] { behaviour.onEnable(); });
}

void Scene::goDead(Behaviour& behaviour) {
    behaviour.live_ = false;
    call(behaviour, [&behaviour] { behaviour.onDisable(); });
}

void Scene::runPendingStarts() {
    while (!pendingStarts_.empty()) {
        for (const auto& weak : std::exchange(pendingStarts_, {})) {
            const auto behaviour = weak.lock();
            if (!behaviour) continue;
            behaviour->startQueued_ = false;
            if (behaviour->destroyed() || behaviour->started_ || !behaviour->live_) continue;  // queued again when enabled
            behaviour->started_ = true;
            call(*behaviour, [&behaviour] { behaviour->start(); });
        }
    }
}

void Scene::forEachTicking(Hook hook) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        const auto behaviour = behaviours_[i].lock();
        if (!behaviour || behaviour->destroyed() || !behaviour->live_ || !behaviour->started_) continue;
        call(*behaviour, [&behaviour, hook] { ((*behaviour).*hook)(); });
    }
}

void Scene::forEachLive(const std::function<void(Behaviour&)>& fn) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        const auto behaviour = behaviours_[i].lock();
        if (!behaviour || behaviour->destroyed() || !behaviour->live_) continue;
        call(*behaviour, [&] { fn(*behaviour); });
    }
}

void Scene::compact() {
    std::erase_if(behaviours_, [](const std::weak_ptr<Behaviour>& weak) {
        const auto behaviour = weak.lock();
        return !behaviour || behaviour->destroyed();
    });
}

void Scene::queueDestroy(const std::shared_ptr<Object>& object) {
    if (!exists(object) || object->destroyQueued_) return;
    if (std::dynamic_pointer_cast<Transform>(object))
        throw EngineException("A transform cannot be destroyed; destroy its scene object instead");
    object->destroyQueued_ = true;
    pendingDestroys_.push_back(object);
}

void Scene::processDestroys() {
    for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
        const auto object = pendingDestroys_[i];  // the list may grow meanwhile
        destroyNow(object);
    }
    pendingDestroys_.clear();
}

void Scene::destroyNow(const std::shared_ptr<Object>& object) {
    if (!exists(object)) return;
    if (const auto sceneObject = std::dynamic_pointer_cast<SceneObject>(object)) {
        destroyObject(*sceneObject);
    } else if (const auto component = std::dynamic_pointer_cast<Component>(object)) {
        if (std::dynamic_pointer_cast<Transform>(component))
            throw EngineException("A transform cannot be destroyed; destroy its scene object instead");
        destroyComponent(*component);
    } else {
        object->destroyed_ = true;  // an asset: nothing else to tear down
    }
}

void Scene::destroyObject(SceneObject& object) {
    std::vector<std::shared_ptr<SceneObject>> subtree;
    const auto gather = [&subtree](const auto& self, const std::shared_ptr<SceneObject>& o) -> void {
        subtree.push_back(o);
        for (const auto& child : o->transform_->children_) self(self, child);
    };
    gather(gather, shared(object));

    for (const auto& o : subtree)
        for (const auto& behaviour : behavioursOf(*o))
            if (behaviour->live_) goDead(*behaviour);
    for (const auto& o : subtree)
        for (const auto& behaviour : behavioursOf(*o)) engine_.routines().stopAll(*behaviour);
    for (const auto& o : subtree)
        for (const auto& behaviour : behavioursOf(*o))
            if (behaviour->awoken_ && !behaviour->destroyed()) call(*behaviour, [&behaviour] { behaviour->onDestroy(); });

    detach(object);
    for (const auto& o : subtree) {
        o->destroyed_ = true;
        for (const auto& c : o->components_) c->destroyed_ = true;
        // Components may hold their own tree (fields referring to ancestors):
        // letting go of them here is what frees such a tree.
        o->components_.resize(1);
    }
}

void Scene::destroyComponent(Component& component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        if (behaviour->live_) goDead(*behaviour);
        engine_.routines().stopAll(*behaviour);
        if (behaviour->awoken_) call(*behaviour, [behaviour] { behaviour->onDestroy(); });
    }
    if (const auto owner = component.sceneObject())
        std::erase_if(owner->components_, [&component](const std::shared_ptr<Component>& c) { return c.get() == &component; });
    component.destroyed_ = true;
}

void Scene::addTemplate(const std::shared_ptr<SceneObject>& object) {
    if (templates_.size() >= templatesCompactAt_) {
        std::erase_if(templates_, [](const std::weak_ptr<SceneObject>& weak) { return weak.expired(); });
        templatesCompactAt_ = std::max<std::size_t>(64, templates_.size() * 2);
    }
    templates_.push_back(object);
}

void Scene::destroyAll() {
    while (!roots_.empty()) {
        const auto root = roots_.front();
        destroyObject(*root);
        std::erase(roots_, root);  // in case a hook kept it
    }
    for (const auto& weak : std::exchange(templates_, {})) {
        const auto object = weak.lock();
        if (object && !object->destroyed() && object->isTemplate() && !object->transform()->parent()) destroyObject(*object);
    }
    pendingDestroys_.clear();
    pendingStarts_.clear();
    behaviours_.clear();
}

}  // namespace Platform
