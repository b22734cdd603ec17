/*
 * Searches the transform tree downwards with a queue, level by level, so that a match near the
 * start wins over a deeper one, and upwards by following parents. The remaining helpers list, pick
 * or attach direct children. Null arguments are rejected at the entry of each function, since the
 * loops dereference without testing.
 */
#include "framework/host/scene/TransformExtension.h"

#include <deque>

#include "framework/foundation/LumException.h"

namespace {

using Platform::SceneObject;
using Platform::Transform;

const Transform& required(const std::shared_ptr<Transform>& transform, const char* name) {
    if (!transform) throw LumEngine::ArgumentNullException(name);
    return *transform;
}

}  // namespace

std::shared_ptr<Transform> TransformExtension::findChildRecursive(const std::shared_ptr<Transform>& parent,
                                                                 std::string_view name) {
    // A lookup that gives back parent itself does not count as a match, and the search goes on
    // below.
    if (auto direct = required(parent, "parent").find(name); direct && direct != parent) return direct;
    std::deque<std::shared_ptr<Transform>> queue{parent};
    while (!queue.empty()) {
        const auto current = queue.front();
        queue.pop_front();
        for (int i = 0; i < current->childCount(); ++i) {
            const auto child = current->getChild(i);
            // Transforms in the queue have had their own lookup already; only their children are
            // still to be tried. With P above A above X, the lookup of X misses on P and succeeds
            // on A.
            if (auto found = child->find(name)) return found;
            queue.push_back(child);
        }
    }
    return nullptr;
}

std::shared_ptr<Transform> TransformExtension::findChildContainsName(const std::shared_ptr<Transform>& transform,
                                                                    std::string_view name) {
    required(transform, "transform");
    std::deque<std::shared_ptr<Transform>> queue{transform};
    while (!queue.empty()) {
        const auto current = queue.front();
        queue.pop_front();
        // The name is tested when a transform leaves the queue, so the starting transform is the
        // first candidate. An empty name matches it at once.
        if (current->name().find(name) != std::string::npos) return current;
        for (int i = 0; i < current->childCount(); ++i) queue.push_back(current->getChild(i));
    }
    return nullptr;
}

std::vector<std::shared_ptr<Transform>> TransformExtension::getAllChildren(const std::shared_ptr<Transform>& transform) {
    const Transform& t = required(transform, "transform");
    std::vector<std::shared_ptr<Transform>> children;
    for (int i = 0; i < t.childCount(); ++i) children.push_back(t.getChild(i));
    return children;
}

std::vector<std::shared_ptr<SceneObject>> TransformExtension::getAllChildren(const std::shared_ptr<SceneObject>& object) {
    if (!object) throw LumEngine::ArgumentNullException("gameObject");
    std::vector<std::shared_ptr<SceneObject>> children;
    for (const auto& t : getAllChildren(object->transform())) children.push_back(t->sceneObject());
    return children;
}

std::shared_ptr<Transform> TransformExtension::getActiveChild(const std::shared_ptr<Transform>& transform, int idx) {
    const Transform& t = required(transform, "transform");
    int seen = 0;
    for (int i = 0; i < t.childCount(); ++i) {
        const auto child = t.getChild(i);
        if (!child->sceneObject()->activeSelf()) continue;
        // The counter moves on active children only. With flags on, off, on and idx 1, the first
        // child raises seen to 1, the second is skipped and the third is returned. A negative idx
        // matches nothing.
        if (seen++ == idx) return child;
    }
    return nullptr;
}

std::string TransformExtension::fullPath(const std::shared_ptr<Transform>& transform) {
    std::string path = required(transform, "self").name();
    // Each ancestor is put in front, so Hand under Arm under Root grows from Hand to Arm\Hand to
    // Root\Arm\Hand.
    for (auto above = transform->parent(); above; above = above->parent()) path = above->name() + "\\" + path;
    return path;
}

std::shared_ptr<SceneObject> TransformExtension::addChild(const std::shared_ptr<Transform>& transform,
                                                          const std::shared_ptr<SceneObject>& child) {
    required(transform, "transform");
    if (!child) throw LumEngine::ArgumentNullException("child");
    // The parent is set first because the local position and rotation are relative to it; set
    // earlier, they could be changed by the move.
    child->transform()->setParent(transform);
    child->transform()->setLocalPosition(Platform::Vector3::zero());
    child->transform()->setLocalRotation(Platform::Quaternion::identity());
    return child;
}
