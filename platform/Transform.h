#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace Platform {

// The place of a scene object in the tree: its parent (held weakly) and its
// ordered children (held strongly: a parent owns its subtree, the scene owns
// the roots), and its position, rotation and scale relative to the parent.
// Every scene object has exactly one, made with it.
//
// World values compose down the tree: world position = parent rotation *
// (parent scale ⊙ local position) + parent position, world rotation = parent
// rotation * local rotation, lossy scale = parent lossy scale ⊙ local scale
// (exact for uniform scales; no shear is modelled).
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
    // With worldPositionStays the world position, rotation and (as far as
    // the parent's scale allows) scale are kept; otherwise the local values
    // are. Throws EngineException when parent is this object or one of its
    // descendants, MissingReferenceException when either is destroyed.
    void setParent(const std::shared_ptr<Transform>& parent, bool worldPositionStays = true);

    [[nodiscard]] Vector3 localPosition() const noexcept { return localPosition_; }
    void setLocalPosition(Vector3 position) noexcept { localPosition_ = position; }
    [[nodiscard]] Quaternion localRotation() const noexcept { return localRotation_; }
    // Stored normalised.
    void setLocalRotation(Quaternion rotation) noexcept { localRotation_ = rotation.normalized(); }
    [[nodiscard]] Vector3 localScale() const noexcept { return localScale_; }
    void setLocalScale(Vector3 scale) noexcept { localScale_ = scale; }
    // Euler angles of the local rotation (the convention of Quaternion).
    [[nodiscard]] Vector3 localEulerAngles() const noexcept { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vector3 degrees) noexcept { localRotation_ = Quaternion::euler(degrees); }

    [[nodiscard]] Vector3 position() const;
    // Keeps the world position; a zero parent scale on an axis puts 0 there.
    void setPosition(Vector3 position);
    [[nodiscard]] Quaternion rotation() const;
    void setRotation(Quaternion rotation);
    [[nodiscard]] Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
    void setPositionAndRotation(Vector3 position, Quaternion rotation);
    // The world scale as far as it can be told without shear.
    [[nodiscard]] Vector3 lossyScale() const;
    // A local point of this transform in world space, and back.
    [[nodiscard]] Vector3 transformPoint(Vector3 local) const;
    [[nodiscard]] Vector3 inverseTransformPoint(Vector3 world) const;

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
    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
};

}  // namespace Platform
