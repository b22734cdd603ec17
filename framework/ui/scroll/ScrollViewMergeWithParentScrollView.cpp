/*
 * Looks up the scroll view above at the potential drag, forwards the beginning, steps and end to
 * it unchanged, then releases it. Each forward checks the reference first, so without a view above
 * the drag has no effect here.
 */
#include "framework/ui/scroll/ScrollViewMergeWithParentScrollView.h"

#include "framework/host/scene/SceneObjectExtension.h"
#include "framework/ui/scroll/ParentScrollView.h"

namespace LumHost::UI {

void ScrollViewMergeWithParentScrollView::onInitializePotentialDrag(Platform::PointerEventData&) {
    // Searching again for each potential drag picks up a change of parent made between drags.
    parentScrollView = parentScrollViewOf(*this);
}

void ScrollViewMergeWithParentScrollView::onBeginDrag(Platform::PointerEventData& eventData) {
    if (SceneObjectExtension::isNotNull(parentScrollView)) parentScrollView->onBeginDrag(eventData);
}

void ScrollViewMergeWithParentScrollView::onDrag(Platform::PointerEventData& eventData) {
    if (SceneObjectExtension::isNotNull(parentScrollView)) parentScrollView->onDrag(eventData);
}

void ScrollViewMergeWithParentScrollView::onEndDrag(Platform::PointerEventData& eventData) {
    if (SceneObjectExtension::isNotNull(parentScrollView)) parentScrollView->onEndDrag(eventData);
    parentScrollView.reset();
}

}  // namespace LumHost::UI
