/*
 * Sends presses and releases through one shared step that picks the callback key by pointer
 * button.
 */
#include "framework/ui/input/GuiButtonUpDownBinder.h"

#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

void GuiButtonUpDownBinder::onPointerDown(Platform::PointerEventData& eventData) {
    report(eventData.button, BinderProperty::leftMouseDownCBProperty, BinderProperty::rightMouseDownCBProperty);
}

void GuiButtonUpDownBinder::onPointerUp(Platform::PointerEventData& eventData) {
    report(eventData.button, BinderProperty::leftMouseUpCBProperty, BinderProperty::rightMouseUpCBProperty);
}

// Interactability is tested at each event, so a widget disabled between press and release reports
// only the press. The middle button matches neither test and reports nothing.
void GuiButtonUpDownBinder::report(Platform::InputButton button, const char* leftKey, const char* rightKey) {
    if (!widgetInteractable()) return;
    if (button == Platform::InputButton::Left) fireCallback(leftKey);
    if (button == Platform::InputButton::Right) fireCallback(rightKey);
}

}  // namespace LumHost::UI
