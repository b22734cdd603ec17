/*
 * Uses the enabled flag as the pending mark: the size listener sets it, and update marks the
 * layout and clears it.
 */
#include "framework/ui/display/TransformSizeUpdate.h"

#include "platform/ui/LayoutRebuilder.h"

namespace LumHost::UI {

void TransformSizeUpdate::awake() {
    setEnabled(false);
    rect = getComponent<Platform::RectTransform>();
    if (rect) listener = rect->addSizeListener([this] { setEnabled(true); });
}

void TransformSizeUpdate::update() {
    if (rect) Platform::LayoutRebuilder::markLayoutForRebuild(*rect);
    setEnabled(false);
}

void TransformSizeUpdate::onDestroy() {
    // The listener captures this, so it must not outlive the component.
    if (rect) rect->removeSizeListener(listener);
}

}  // namespace LumHost::UI
