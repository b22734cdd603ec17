#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/Vector2.h"
#include "platform/reflection/FieldDescriptor.h"
#include "platform/ui/EventHandlers.h"

namespace Platform {

// A scroll view: dragged by the pointer along the axes it scrolls
// (`horizontal`, `vertical`), it moves its content by the drag's movement.
// Normalized positions run from 0 to 1 (vertical: 1 at the top). The drag
// handlers are virtual so that a nested view can hand drags on.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    bool horizontal = true;
    bool vertical = true;

    [[nodiscard]] float verticalNormalizedPosition() const noexcept { return verticalPosition_; }
    void setVerticalNormalizedPosition(float position) noexcept { verticalPosition_ = std::clamp(position, 0.0f, 1.0f); }
    [[nodiscard]] float horizontalNormalizedPosition() const noexcept { return horizontalPosition_; }
    void setHorizontalNormalizedPosition(float position) noexcept { horizontalPosition_ = std::clamp(position, 0.0f, 1.0f); }

    // How far the content was dragged, and whether a drag is in progress.
    [[nodiscard]] Vector2 contentOffset() const noexcept { return contentOffset_; }
    [[nodiscard]] bool dragging() const noexcept { return dragging_; }
    // Drag events this view handled itself: potential drags, begins, steps, ends.
    struct DragCounts {
        std::int32_t potential = 0;
        std::int32_t begun = 0;
        std::int32_t steps = 0;
        std::int32_t ended = 0;
    };
    [[nodiscard]] const DragCounts& dragCounts() const noexcept { return counts_; }

    void onInitializePotentialDrag(PointerEventData& /*eventData*/) override { ++counts_.potential; }
    void onBeginDrag(PointerEventData& eventData) override {
        if (eventData.button != InputButton::Left || !isActiveAndEnabled()) return;
        ++counts_.begun;
        dragging_ = true;
    }
    void onDrag(PointerEventData& eventData) override {
        if (!dragging_) return;
        ++counts_.steps;
        if (horizontal) contentOffset_.x += eventData.delta.x;
        if (vertical) contentOffset_.y += eventData.delta.y;
    }
    void onEndDrag(PointerEventData& /*eventData*/) override {
        if (!dragging_) return;
        ++counts_.ended;
        dragging_ = false;
    }

private:
    friend constexpr auto lumDescribe(std::type_identity<ScrollRect>);

    float verticalPosition_ = 1.0f;
    float horizontalPosition_ = 0.0f;
    Vector2 contentOffset_ = Vector2::zero();
    bool dragging_ = false;
    DragCounts counts_;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<ScrollRect>) {
    return makeRecordDescriptor<ScrollRect>(TypeKind::Reference, "Platform.ScrollRect", "platform",
                                            makeField<ScrollRect, bool>("horizontal", &ScrollRect::horizontal),
                                            makeField<ScrollRect, bool>("vertical", &ScrollRect::vertical),
                                            makeField<ScrollRect, float>("verticalNormalizedPosition", &ScrollRect::verticalPosition_));
}

}  // namespace Platform
