#pragma once

#include "framework/ui/input/GuiSelectableBinder.h"
#include "platform/Vector2.h"
#include "platform/ui/EventHandlers.h"

namespace Brask::Quarvel {

// A swipe on a widget: when a drag ends, "dragClickCallback" fires once if
// it went right by at least `swipeThreshold`.x (with `canDragHorizontal`) or
// up by at least `swipeThreshold`.y (with `canDragVertical`), measured from
// where the drag began. Leftward and downward swipes never count.
class GuiSwipeBinder : public LumHost::UI::GuiSelectableBinder,
                       public Platform::IBeginDragHandler,
                       public Platform::IDragHandler,
                       public Platform::IEndDragHandler {
public:
    bool canDragHorizontal = true;
    bool canDragVertical = true;
    Platform::Vector2 swipeThreshold = Platform::Vector2::zero();

    void onBeginDrag(Platform::PointerEventData& eventData) override;
    // Dragging itself does nothing; the drag only needs a handler.
    void onDrag(Platform::PointerEventData& /*eventData*/) override {}
    void onEndDrag(Platform::PointerEventData& eventData) override;

private:
    Platform::Vector2 beginPosition = Platform::Vector2::zero();
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiSwipeBinder>) {
    using T = GuiSwipeBinder;
    return LumHost::UI::describeSelectableBinder<T>("Brask.Quarvel.GuiSwipeBinder",
                                                    Platform::makeField<T, bool>("canDragHorizontal", &T::canDragHorizontal),
                                                    Platform::makeField<T, bool>("canDragVertical", &T::canDragVertical),
                                                    Platform::makeField<T, Platform::Vector2>("swipeThreshold", &T::swipeThreshold));
}

}  // namespace Brask::Quarvel
