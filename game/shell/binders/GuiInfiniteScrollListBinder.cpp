/*
 * Watches the scroll bar each frame to ask for further items, and resets the bar when a scroll
 * value is written.
 */
#include "game/shell/binders/GuiInfiniteScrollListBinder.h"

#include "framework/host/scene/SceneObjectExtension.h"
#include "framework/ui/binder/BinderProperty.h"

namespace Brask::Quarvel {

namespace {
constexpr const char* kScrollCallback = "scrollCallback";
}  // namespace

void GuiInfiniteScrollListBinder::monitorProperties() {
    GuiListBinder::monitorProperties();
    // Built once, so repeated calls register the same handler.
    if (!scrollValueChanged) {
        scrollValueChanged = [this](const LumEngine::Dynamic&) {
            if (SceneObjectExtension::isNotNull(scrollBar)) scrollBar->setValue(1.0f);
        };
    }
    monitorProperty(LumHost::UI::BinderProperty::scrollValueProperty, scrollValueChanged);
}

void GuiInfiniteScrollListBinder::lateUpdate() {
    // With 40 items shown and the bar at 0.10, the defaults fire (40, 20) on each frame until the
    // bar is back at 0.15 or above, so the receiver has to cope with repeats.
    if (!SceneObjectExtension::isNotNull(scrollBar) || scrollBar->value() >= updateThreshold) return;
    fireCallback(kScrollCallback, {LumEngine::Dynamic(static_cast<std::int32_t>(subUIscope().size())),
                                   LumEngine::Dynamic(itemCountPerPage)});
}

}  // namespace Brask::Quarvel
