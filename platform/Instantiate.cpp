/*
 * Cloning runs in three steps: copyTree builds a dormant twin of the object tree, cloneDormant
 * then fills in the component fields, and adoptClone hands the finished root to the current
 * engine's scene. The CloneMap made on the way links the originals to their copies, which lets
 * fields be redirected into the copy and lets instantiateComponent find its result. Placement is
 * set between the second and third step, so it is final before the scene takes the clone.
 */
#include "platform/Instantiate.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ComponentFactory.h"
#include "platform/Engine.h"
#include "platform/EngineException.h"

namespace Platform {

namespace detail {

std::shared_ptr<SceneObject> adoptClone(const std::shared_ptr<SceneObject>& clone, const std::shared_ptr<SceneObject>& parent) {
    Engine::current().scene().adopt(clone, parent);
    return clone;
}

}  // namespace detail

namespace {

// Readable class name for error messages; when demangling fails, the raw type name is returned
// instead.
std::string className(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so the deleter has to be std::free and not
    // delete.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// One component pair kept from the tree walk for the later field pass, with its type so that it
// needs no second lookup.
struct Copied {
    std::shared_ptr<Component> original;
    std::shared_ptr<Component> copy;
    std::shared_ptr<const ComponentType> type;
};

// Copies object and its subtree as template objects (dormant), recording
// every pair in map and every component pair in components.
std::shared_ptr<SceneObject> copyTree(const SceneObject& object, CloneMap& map, std::vector<Copied>& components) {
    auto copy = SceneObject::createTemplate(object.name());
    copy->setLayer(object.layer());
    copy->setTag(object.tag());
    copy->setActive(object.activeSelf());
    const auto& from = object.transform();
    const auto& to = copy->transform();
    to->setLocalPosition(from->localPosition());
    to->setLocalRotation(from->localRotation());
    to->setLocalScale(from->localScale());
    map.add(object, copy);
    map.add(*from, to);
    for (const auto& component : object.components()) {
        // The copy already has its own transform, mapped above, so the original's is skipped here.
        if (component == from || component->destroyed()) continue;
        const Component& source = *component;
        // typeid on a reference gives the dynamic class, so a derived component is looked up as
        // itself and not as Component.
        auto type = ComponentFactory::instance().typeOf(typeid(source));
        if (!type || !type->create)
            throw EngineException("Cannot copy the component of class '" + className(typeid(source)) +
                                  "' on '" + object.name() + "': it has no public default constructor");
        auto made = type->create();
        // The enabled flag is carried over before the component is attached.
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get()))
            std::static_pointer_cast<Behaviour>(made)->setEnabled(behaviour->enabled());
        copy->attachComponent(made);
        map.add(*component, made);
        components.push_back({component, std::move(made), std::move(type)});
    }
    // Each child comes back with its own subtree already joined, so the copy is put together from
    // the leaves up, with siblings parented in index order.
    for (int i = 0; i < from->childCount(); ++i) {
        const auto child = from->getChild(i)->sceneObject();
        if (child->destroyed()) continue;
        const auto childCopy = copyTree(*child, map, components);
        childCopy->transform()->setParent(to, false);
    }
    return copy;
}

struct Clone {
    std::shared_ptr<SceneObject> root;
    CloneMap map;
};

Clone cloneDormant(const std::shared_ptr<SceneObject>& original) {
    if (!exists(original)) throw EngineException("Cannot instantiate a null or destroyed object");
    Clone clone;
    std::vector<Copied> components;
    clone.root = copyTree(*original, clone.map, components);
    // Fields wait until the whole tree is mapped. A field on the root may point to a component of
    // its second child, which has no entry in the map yet while the root itself is being copied.
    for (const auto& c : components) c.type->copyFields(*c.original, *c.copy, clone.map);
    return clone;
}

// No parent gives null, meaning a scene root; a destroyed parent throws, so the clone does not
// silently land at the root.
std::shared_ptr<SceneObject> parentObject(const std::shared_ptr<Transform>& parent) {
    if (!parent) return nullptr;
    if (parent->destroyed() || !parent->sceneObject())
        throw MissingReferenceException("Cannot instantiate under a destroyed object");
    return parent->sceneObject();
}

Clone place(const std::shared_ptr<SceneObject>& original, const std::shared_ptr<Transform>& parent,
            bool worldPositionStays) {
    // Checked before anything is copied, so a bad parent costs no cloning work.
    const auto above = parentObject(parent);
    Clone clone = cloneDormant(original);
    // The clone is not under parent yet, so the world values are converted to local ones by hand.
    // World rotation is parent * local, hence local = inverse(parent) * world: a parent turned 30
    // degrees about y and a source turned 90 give a local 60. The scale stays the copied local
    // one.
    if (above && worldPositionStays) {
        const auto& t = clone.root->transform();
        const auto& source = original->transform();
        t->setLocalPosition(parent->inverseTransformPoint(source->position()));
        t->setLocalRotation(parent->rotation().inverse() * source->rotation());
    }
    detail::adoptClone(clone.root, above);
    return clone;
}

}  // namespace

std::shared_ptr<SceneObject> instantiate(const std::shared_ptr<SceneObject>& original, const std::shared_ptr<Transform>& parent,
                                         bool worldPositionStays) {
    return place(original, parent, worldPositionStays).root;
}

std::shared_ptr<SceneObject> instantiate(const std::shared_ptr<SceneObject>& original, Vector3 position,
                                         Quaternion rotation, const std::shared_ptr<Transform>& parent) {
    const auto above = parentObject(parent);
    Clone clone = cloneDormant(original);
    const auto& t = clone.root->transform();
    // Replaces the position copied from the original; the given world position is used as it is
    // when there is no parent to convert it for.
    t->setLocalPosition(parent ? parent->inverseTransformPoint(position) : position);
    t->setLocalRotation(parent ? parent->rotation().inverse() * rotation : rotation);
    detail::adoptClone(clone.root, above);
    return clone.root;
}

namespace detail {

std::shared_ptr<Component> instantiateComponent(const std::shared_ptr<Component>& original,
                                                const std::shared_ptr<Transform>& parent) {
    // A destroyed component is refused because copyTree leaves such components out, so the map
    // would hold no counterpart for it.
    if (!exists(original) || !original->sceneObject()) throw EngineException("Cannot instantiate a null or destroyed object");
    const Clone clone = place(original->sceneObject(), parent, false);
    return clone.map.remap(original);
}

}  // namespace detail

}  // namespace Platform
