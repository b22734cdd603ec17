/*
 * Computes world placement from local values by walking up the parents, and turns world values
 * back into local ones when they are set. Nothing is cached, so each world read costs a walk to
 * the root and reflects the ancestors as they are at that moment. Moves between parents go through
 * the current engine's scene, while sibling order is changed directly in the list that holds the
 * object.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/EngineException.h"
#include "platform/SceneObject.h"

namespace Platform {

std::shared_ptr<Transform> Transform::parent() const {
    const auto parent = parent_.lock();
    return parent ? parent->transform() : nullptr;
}

namespace {

// Component-wise quotient that leaves 0 where the divisor is 0.
Vector3 divideOrZero(Vector3 a, Vector3 b) {
    const auto q = [](float n, float d) { return d == 0.0f ? 0.0f : n / d; };
    return {q(a.x, b.x), q(a.y, b.y), q(a.z, b.z)};
}

// The world position, rotation and lossy scale, composed down from the root
// in one walk (one parent look-up per level); the same operations, in the
// same order, as composing them level by level through the parent's
// `transformPoint`, `rotation` and `lossyScale`.
struct World {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Recurses to the root, then composes on the way back. Under a root at (10, 0, 0) with scale 2 and
// no rotation, a child at local (1, 0, 0) ends at (12, 0, 0).
World worldOf(const Transform& transform) {
    const auto above = transform.parent();
    if (!above) return {transform.localPosition(), transform.localRotation(), transform.localScale()};
    const World up = worldOf(*above);
    // The position uses the parent's values only; an object's own rotation and scale affect its
    // children, not its place. Normalising at each level keeps rounding errors from building up in
    // deep trees.
    return {up.rotation * Vector3::scale(up.scale, transform.localPosition()) + up.position,
            (up.rotation * transform.localRotation()).normalized(), Vector3::scale(up.scale, transform.localScale())};
}

// Walks up for the rotation alone, without working out positions and scales.
Quaternion worldRotationOf(const Transform& transform) {
    const auto above = transform.parent();
    return above ? (worldRotationOf(*above) * transform.localRotation()).normalized() : transform.localRotation();
}

Vector3 lossyScaleOf(const Transform& transform) {
    const auto above = transform.parent();
    return above ? Vector3::scale(lossyScaleOf(*above), transform.localScale()) : transform.localScale();
}

}  // namespace

void Transform::setParent(const std::shared_ptr<Transform>& parent, bool worldPositionStays) {
    // Held for the whole call, since the scene is given the object by reference.
    const auto self = sceneObject();
    if (!self || destroyed()) throw MissingReferenceException("Cannot move a destroyed object");
    std::shared_ptr<SceneObject> parentObject;
    if (parent) {
        parentObject = parent->sceneObject();
        if (!parentObject || parent->destroyed())
            throw MissingReferenceException("Cannot move an object under a destroyed object");
    }
    if (!worldPositionStays) {
        Engine::current().scene().reparent(*self, parentObject);
        return;
    }
    // These depend on the ancestors, so they must be read before the object moves.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Engine::current().scene().reparent(*self, parentObject);
    setPositionAndRotation(worldPosition, worldRotation);
    const auto above = this->parent();
    // World scale 3 under a parent of lossy scale 2 gives local 1.5. On an axis where the new
    // parent's scale is 0, the local scale becomes 0 and the former size is lost.
    localScale_ = above ? divideOrZero(worldScale, above->lossyScale()) : worldScale;
}

Vector3 Transform::position() const { return worldOf(*this).position; }

void Transform::setPosition(Vector3 position) {
    const auto above = parent();
    if (!above) {
        localPosition_ = position;
        return;
    }
    const World up = worldOf(*above);
    // Undoes the composition in reverse order: translation, rotation, then scale. With a parent at
    // x = 10, scale 2 and no rotation, world x = 14 gives local x = 2.
    localPosition_ = divideOrZero(up.rotation.inverse() * (position - up.position), up.scale);
}

Quaternion Transform::rotation() const { return worldRotationOf(*this); }

void Transform::setRotation(Quaternion rotation) {
    const auto above = parent();
    // The parent's inverse goes on the left because world rotation is parent times local.
    localRotation_ = above ? (worldRotationOf(*above).inverse() * rotation).normalized() : rotation.normalized();
}

void Transform::setPositionAndRotation(Vector3 position, Quaternion rotation) {
    // The order of the two is free: each result depends on the parent and not on the other value.
    setPosition(position);
    setRotation(rotation);
}

Vector3 Transform::lossyScale() const { return lossyScaleOf(*this); }

Vector3 Transform::transformPoint(Vector3 local) const {
    const World world = worldOf(*this);
    return world.rotation * Vector3::scale(world.scale, local) + world.position;
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    const World here = worldOf(*this);
    // An axis with zero world scale has no way back and yields 0.
    return divideOrZero(here.rotation.inverse() * (world - here.position), here.scale);
}

std::shared_ptr<Transform> Transform::getChild(int index) const {
    if (index < 0 || index >= childCount()) throw EngineException("Transform child out of bounds");
    return children_[static_cast<std::size_t>(index)]->transform();
}

std::shared_ptr<Transform> Transform::find(std::string_view path) const {
    // shared_from_this needs this transform to be owned by a shared_ptr. The cast drops const so
    // that a const search can still return a transform the caller may change.
    auto current = std::const_pointer_cast<Transform>(std::static_pointer_cast<const Transform>(shared_from_this()));
    if (path.empty()) return current;
    std::size_t begin = 0;
    while (true) {
        // For the last name find gives npos, which min turns into the path's length. "a/b" yields
        // "a" with end 1, then "b" with end 3. A trailing '/' leaves an empty last name, which
        // matches only a child with an empty name.
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string_view name = path.substr(begin, end - begin);
        std::shared_ptr<Transform> next;
        for (const auto& child : current->children_) {
            // The search does not back up: if the first child of this name lacks the rest of the
            // path, later ones with the same name are not tried.
            if (child->name() == name) {
                next = child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        current = std::move(next);
        if (end == path.size()) return current;
        begin = end + 1;
    }
}

int Transform::siblingIndex() const {
    const auto self = sceneObject();
    if (!self) return 0;
    const auto parent = parent_.lock();
    const auto& siblings = parent ? parent->transform()->children_ : Engine::current().scene().roots();
    const auto at = std::find(siblings.begin(), siblings.end(), self);
    // An object missing from the list also reports 0, the same as a first child.
    return at == siblings.end() ? 0 : static_cast<int>(at - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
    const auto self = sceneObject();
    if (!self || destroyed()) throw MissingReferenceException("Cannot move a destroyed object");
    // Kept locked to the end, as siblings refers to the list belonging to this parent.
    const auto parent = parent_.lock();
    auto& siblings = parent ? parent->transform()->children_ : Engine::current().scene().roots_;
    const auto at = std::find(siblings.begin(), siblings.end(), self);
    if (at == siblings.end()) return;
    // Removing the entry drops the list's ownership; self keeps the object alive until it is
    // inserted again.
    siblings.erase(at);
    // The index counts places after the removal, so the list's size is valid and means the end. In
    // A, B, C, D, moving A to 2 gives B, C, A, D; an index of 9 puts it last and a negative one
    // first.
    const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, self);
}

std::shared_ptr<Transform> Transform::root() const {
    auto top = std::const_pointer_cast<Transform>(std::static_pointer_cast<const Transform>(shared_from_this()));
    while (auto up = top->parent()) top = std::move(up);
    return top;
}

}  // namespace Platform
