#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace Platform {

// The place of a scene object in the tree: its parent (held weakly) and its
// ordered children (held strongly: a parent owns its subtree, the scene owns
// the roots). Every scene object has exactly one, made with it.
class Transform final : public Component {
    struct Key {
        explicit Key() = default;
    };

public:
    explicit Transform(Key) {}

    // The parent's transform; none for a root.
    [[nodiscard]] std::shared_ptr<Transform> parent() const;
    // Moves the object under parent (at the end of its children), or to the
    // end of the scene's roots for none. The object's active state in the
    // hierarchy follows, with the enable and disable calls that implies.
    // Throws EngineException when parent is this object or one of its
    // descendants, MissingReferenceException when either is destroyed.
    void setParent(const std::shared_ptr<Transform>& parent);

    [[nodiscard]] int childCount() const noexcept { return static_cast<int>(children_.size()); }
    // Throws EngineException for an index outside [0, childCount).
    [[nodiscard]] std::shared_ptr<Transform> getChild(int index) const;
    // The descendant named by a direct child's name or a relative path of
    // names separated by '/' (first match at each level, inactive children
    // included); this transform for an empty path; none when nothing matches.
    [[nodiscard]] std::shared_ptr<Transform> find(std::string_view path) const;

    // Position among the parent's children (or among the roots).
    [[nodiscard]] int siblingIndex() const;
    // Moves it among its siblings; the index is clamped to the valid range.
    void setSiblingIndex(int index);
    // The topmost ancestor's transform (this one for a root).
    [[nodiscard]] std::shared_ptr<Transform> root() const;

private:
    friend class SceneObject;
    friend class Scene;

    std::weak_ptr<SceneObject> parent_;
    std::vector<std::shared_ptr<SceneObject>> children_;
};

}  // namespace Platform
