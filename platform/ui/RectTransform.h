#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"
#include "platform/Vector2.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Platform {

// The rectangle of a widget, beside its object's transform: where it sits
// relative to its anchors and how big it is. A change of size is told to the
// listeners at once (the engine's dimensions-changed call); an equal size is
// no change. The layout system's rebuild requests are counted here.
class RectTransform : public Component {
public:
    using SizeListener = std::function<void()>;

    [[nodiscard]] Vector2 anchoredPosition() const noexcept { return anchoredPosition_; }
    void setAnchoredPosition(Vector2 position) noexcept { anchoredPosition_ = position; }
    // The point it scales and rotates about, in its own normalised space (0.5, 0.5 the centre).
    [[nodiscard]] Vector2 pivot() const noexcept { return pivot_; }
    void setPivot(Vector2 pivot) noexcept { pivot_ = pivot; }
    [[nodiscard]] Vector2 sizeDelta() const noexcept { return sizeDelta_; }
    void setSizeDelta(Vector2 size);
    // The lower-left and upper-right corners' offsets from their anchors.
    [[nodiscard]] Vector2 offsetMin() const noexcept { return offsetMin_; }
    void setOffsetMin(Vector2 offset) noexcept { offsetMin_ = offset; }
    [[nodiscard]] Vector2 offsetMax() const noexcept { return offsetMax_; }
    void setOffsetMax(Vector2 offset) noexcept { offsetMax_ = offset; }
    // The world point of the upper-right corner: the object's position plus
    // the part of the size right of and above the pivot, scaled.
    [[nodiscard]] Vector2 topRightWorldCorner() const;

    // Returns the id that removes it.
    std::size_t addSizeListener(SizeListener listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void removeSizeListener(std::size_t id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }

    // How often the layout of this rectangle was marked for a rebuild.
    [[nodiscard]] int layoutRebuildMarks() const noexcept { return rebuildMarks_; }

private:
    friend class LayoutRebuilder;
    friend constexpr auto lumDescribe(std::type_identity<RectTransform>);

    Vector2 anchoredPosition_ = Vector2::zero();
    Vector2 pivot_ = {0.5f, 0.5f};
    Vector2 sizeDelta_ = {100.0f, 100.0f};
    Vector2 offsetMin_ = Vector2::zero();
    Vector2 offsetMax_ = Vector2::zero();
    std::vector<std::pair<std::size_t, SizeListener>> listeners_;
    std::size_t nextId_ = 1;
    int rebuildMarks_ = 0;
};

// A template sets the placement before anyone listens, so no listener is told.
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<RectTransform>) {
    using T = RectTransform;
    return makeRecordDescriptor<T>(TypeKind::Reference, "Platform.RectTransform", "platform",
                                   makeField<T, Vector2>("anchoredPosition", &T::anchoredPosition_),
                                   makeField<T, Vector2>("sizeDelta", &T::sizeDelta_),
                                   makeField<T, Vector2>("pivot", &T::pivot_),
                                   makeField<T, Vector2>("offsetMin", &T::offsetMin_),
                                   makeField<T, Vector2>("offsetMax", &T::offsetMax_));
}

inline Vector2 RectTransform::topRightWorldCorner() const {
    const Vector3 origin = transform()->position();
    const Vector3 scale = transform()->lossyScale();
    return {origin.x + (1.0f - pivot_.x) * sizeDelta_.x * scale.x, origin.y + (1.0f - pivot_.y) * sizeDelta_.y * scale.y};
}

inline void RectTransform::setSizeDelta(Vector2 size) {
    if (size == sizeDelta_) return;
    sizeDelta_ = size;
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener();
}

}  // namespace Platform
