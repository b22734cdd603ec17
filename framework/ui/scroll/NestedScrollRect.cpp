/*
 * Decides once per drag, at its beginning, whether this view or the scroll view above it moves,
 * and keeps that choice in routeToParent for the steps and the end. The parent is looked up at the
 * potential drag, which must therefore come before the beginning, and is released at the end.
 */
#include "framework/ui/scroll/NestedScrollRect.h"

#include <cmath>

#include "framework/host/scene/SceneObjectExtension.h"
#include "framework/ui/scroll/ParentScrollView.h"

namespace LumHost::UI {

void NestedScrollRect::onInitializePotentialDrag(Platform::PointerEventData& eventData) {
    parentScrollView = parentScrollViewOf(*this);
    // Both views are told, because the direction that picks one of them is read only when the drag
    // begins.
    if (SceneObjectExtension::isNotNull(parentScrollView)) parentScrollView->onInitializePotentialDrag(eventData);
    ScrollRect::onInitializePotentialDrag(eventData);
}

void NestedScrollRect::onBeginDrag(Platform::PointerEventData& eventData) {
    routeToParent = false;
    // Without a view above, the drag is neither this view's nor a parent's.
    if (SceneObjectExtension::isNull(parentScrollView)) return;
    const float across = std::abs(eventData.delta.x);
    const float along = std::abs(eventData.delta.y);
    // In a view that scrolls only vertically, a delta of (8, 3) gives 8 > 3 and goes to the
    // parent, while (3, 8) stays here. Equal amounts pass neither strict comparison and stay here
    // too.
    routeToParent = (!horizontal && across > along) || (!vertical && across < along);
    if (routeToParent) {
        parentScrollView->onBeginDrag(eventData);
    } else {
        ScrollRect::onBeginDrag(eventData);
    }
}

void NestedScrollRect::onDrag(Platform::PointerEventData& eventData) {
    if (routeToParent && SceneObjectExtension::isNotNull(parentScrollView)) {
        parentScrollView->onDrag(eventData);
    } else {
        ScrollRect::onDrag(eventData);
    }
}

void NestedScrollRect::onEndDrag(Platform::PointerEventData& eventData) {
    if (routeToParent && SceneObjectExtension::isNotNull(parentScrollView)) {
        parentScrollView->onEndDrag(eventData);
    } else {
        ScrollRect::onEndDrag(eventData);
    }
    parentScrollView.reset();
    routeToParent = false;
}

}  // namespace LumHost::UI
