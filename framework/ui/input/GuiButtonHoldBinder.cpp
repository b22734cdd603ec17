/*
 * Runs the button's action at the press and replays it from the per-frame update while the hold
 * lasts. Press and submit each store their event and the time, and both share one repeat timer.
 */
#include "framework/ui/input/GuiButtonHoldBinder.h"

#include "platform/Engine.h"

namespace LumHost::UI {

namespace {
float now() { return Platform::Engine::current().time().time(); }
}  // namespace

void GuiButtonHoldBinder::onPointerDown(Platform::PointerEventData& eventData) {
    GuiButtonBinder::onPointerClick(eventData);
    // Stored by value, because the replay happens in later frames, after this call's event
    // reference may have ended.
    pointerEventData = eventData;
    pointerDown = true;
    lastActionTime = now();
}

void GuiButtonHoldBinder::onPointerUp(Platform::PointerEventData&) {
    pointerDown = false;
    pointerEventData.reset();
}

// The press has already acted, so passing the click on would act a second time.
void GuiButtonHoldBinder::onPointerClick(Platform::PointerEventData&) {}

void GuiButtonHoldBinder::onSubmit(Platform::BaseEventData& eventData) {
    GuiButtonBinder::onSubmit(eventData);
    submitEventData = eventData;
    submitDown = true;
    lastActionTime = now();
}

void GuiButtonHoldBinder::onDeselect(Platform::BaseEventData& eventData) {
    pointerDown = false;
    submitDown = false;
    GuiButtonBinder::onDeselect(eventData);
}

bool GuiButtonHoldBinder::isHolding() const {
    return pointerDown || (submitDown && Platform::Engine::current().input().getButton("Submit"));
}

void GuiButtonHoldBinder::update() {
    if (!isHolding()) {
        // Without this, holding "Submit" again later would resume the repeats without a new submit
        // event.
        submitDown = false;
        submitEventData.reset();
        return;
    }
    // With a delay of 0.3, an action at 10.0 waits at 10.2 and repeats at 10.35; the next wait
    // counts from 10.35, so late frames are not caught up.
    if (now() - lastActionTime <= repeatDelay) return;
    lastActionTime = now();
    if (pointerDown && pointerEventData) {
        GuiButtonBinder::onPointerClick(*pointerEventData);
    } else if (submitEventData) {
        GuiButtonBinder::onSubmit(*submitEventData);
    }
}

}  // namespace LumHost::UI
