/*
 * Compares where a drag ends with where it began and fires the swipe callback.
 */
#include "game/shell/binders/GuiSwipeBinder.h"

#include "framework/ui/binder/BinderProperty.h"

namespace Brask::Quarvel {

void GuiSwipeBinder::onBeginDrag(Platform::PointerEventData& eventData) { beginPosition = eventData.position; }

void GuiSwipeBinder::onEndDrag(Platform::PointerEventData& eventData) {
    const Platform::Vector2 d = eventData.position - beginPosition;
    // With a threshold of (50, 80), a drag by (60, 10) fires through x alone.
    if ((canDragHorizontal && d.x >= swipeThreshold.x) || (canDragVertical && d.y >= swipeThreshold.y)) {
        fireCallback(LumHost::UI::BinderProperty::dragClickCBProperty);
    }
}

}  // namespace Brask::Quarvel
