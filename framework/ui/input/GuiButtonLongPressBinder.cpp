/*
 * Decides by elapsed time whether a press is long or a click. A press stays pending in isPressing
 * until update fires the long press or a click arrives in time.
 */
#include "framework/ui/input/GuiButtonLongPressBinder.h"

#include "framework/ui/binder/BinderProperty.h"
#include "platform/Engine.h"

namespace LumHost::UI {

namespace {
float now() { return Platform::Engine::current().time().time(); }
}  // namespace

void GuiButtonLongPressBinder::onPointerDown(Platform::PointerEventData& eventData) {
    // A second button pressed meanwhile changes neither the start time nor the button of the
    // pending press.
    if (isPressing) return;
    isPressing = true;
    pointerDownTime = now();
    pressedButton = eventData.button;
}

// Before the first press the start time is the largest float, so the difference is hugely negative
// and the result false.
bool GuiButtonLongPressBinder::isLongPress() const { return now() - pointerDownTime > longPressTime; }

void GuiButtonLongPressBinder::update() {
    if (!isPressing || !isLongPress()) return;
    isPressing = false;
    switch (pressedButton) {
        case Platform::InputButton::Left:
            fireCallback(BinderProperty::leftLongPressCBProperty);
            break;
        case Platform::InputButton::Right:
            fireCallback(BinderProperty::rightLongPressCBProperty);
            break;
        case Platform::InputButton::Middle:
            break;
    }
}

// The release itself is not watched: a press ends with a click in time or
// with the long press firing.
void GuiButtonLongPressBinder::onPointerClick(Platform::PointerEventData& eventData) {
    // The start time outlives the firing, so a click after 1.4 seconds against a limit of 1 is
    // still dropped.
    if (isLongPress()) return;
    isPressing = false;
    GuiButtonBinder::onPointerClick(eventData);
}

}  // namespace LumHost::UI
