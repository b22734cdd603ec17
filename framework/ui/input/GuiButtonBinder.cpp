/*
 * Turns pointer and submit events into scope callbacks, sounds and, on mobile platforms, calls to
 * the hover companion. Waking prepares the sound id and starting adds the companion, so the event
 * handlers only read what those two steps left behind.
 */
#include "framework/ui/input/GuiButtonBinder.h"

#include "framework/host/scene/SceneObjectExtension.h"
#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/input/GuiAudioManager.h"
#include "platform/Engine.h"

namespace LumHost::UI {

namespace {
// Blank text gives an empty string, which playSubmitSound takes as no sound. Otherwise " tap " has
// its first kept character at 1 and its last at 3, so 3 - 1 + 1 = 3 characters remain: "tap".
std::string trimmed(const std::string& text) {
    constexpr const char* kSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}
}  // namespace

void GuiButtonBinder::awake() {
    GuiSelectableBinder::awake();
    onSubmitSoundEvent = trimmed(onSubmitSoundEvent);
}

void GuiButtonBinder::start() {
    GuiSelectableBinder::start();
    if (!Platform::Engine::current().input().isMobilePlatform()) return;
    mobileSupport = SceneObjectExtension::addOrGetComponent<GuiButtonMobileSupport>(sceneObject());
    mobileSupport->setScope(myScope);
}

bool GuiButtonBinder::widgetInteractable() const {
    return SceneObjectExtension::isNotNull(mySelectable) && mySelectable->isInteractable();
}

void GuiButtonBinder::playSubmitSound() const {
    if (!onSubmitSoundEvent.empty()) GuiAudioManager::playOneShot(onSubmitSoundEvent);
}

void GuiButtonBinder::onPointerClick(Platform::PointerEventData& eventData) {
    if (!myScope || !widgetInteractable()) return;
    OnElementCallback callback;
    switch (eventData.button) {
        case Platform::InputButton::Left:
            // Only a count of exactly 2 is a double click: counts 1, 2 and 3 fire left, double and
            // left, so the first click of a pair has already fired the left callback.
            callback = callbackFor(useDoubleClick && eventData.clickCount == 2 ? BinderProperty::doubleClickCBProperty
                                                                              : BinderProperty::leftClickCBProperty);
            if (selectOnLeftClick) selectWidget();
            playSubmitSound();
            break;
        case Platform::InputButton::Right:
            callback = callbackFor(BinderProperty::rightClickCBProperty);
            break;
        case Platform::InputButton::Middle:
            return;
    }
    // The callback was looked up before the widget was selected but runs last, after selection and
    // sound.
    invoke(callback);
}

void GuiButtonBinder::onSubmit(Platform::BaseEventData&) {
    if (!myScope) return;
    fireCallback(BinderProperty::submitCallbackProperty);
    playSubmitSound();
}

void GuiButtonBinder::onPointerDown(Platform::PointerEventData&) {
    // Stays null off mobile platforms and until start has run.
    if (mobileSupport) mobileSupport->pointerDown();
}

void GuiButtonBinder::onPointerUp(Platform::PointerEventData& eventData) {
    if (mobileSupport) mobileSupport->pointerUp(eventData);
}

}  // namespace LumHost::UI
