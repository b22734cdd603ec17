/*
 * Uses the component's enabled state as a timer switch: a press turns the per-frame update on, and
 * the hover report or the release turns it off.
 */
#include "framework/ui/input/GuiButtonMobileSupport.h"

#include <limits>

#include "framework/ui/binder/BinderProperty.h"
#include "platform/Engine.h"

namespace LumHost::UI {

namespace {
float now() { return Platform::Engine::current().time().time(); }
}  // namespace

void GuiButtonMobileSupport::awake() { setEnabled(false); }

void GuiButtonMobileSupport::pointerDown() {
    pointerDownTime = now();
    setEnabled(true);
}

bool GuiButtonMobileSupport::isLongPress() const { return now() - pointerDownTime > longPressTime; }

void GuiButtonMobileSupport::update() {
    if (!isLongPress()) return;
    // Stops further updates, so the report comes once; the press time stays for pointerUp to test.
    setEnabled(false);
    reportHover(true);
}

void GuiButtonMobileSupport::pointerUp(Platform::PointerEventData& eventData) {
    // Must come before the time is reset: with an infinite press time isLongPress is false and the
    // click would go through.
    if (isLongPress()) eventData.eligibleForClick = false;
    pointerDownTime = std::numeric_limits<float>::infinity();
    setEnabled(false);
    reportHover(false);
}

void GuiButtonMobileSupport::reportHover(bool hovering) {
    if (!myScope) return;
    if (const auto callback = myScope->getCallback(BinderProperty::hoverCBProperty)) {
        callback(Dynamic(selfAs<GuiButtonMobileSupport>()), {hovering});
    }
}

}  // namespace LumHost::UI
