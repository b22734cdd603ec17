#pragma once

#include <memory>
#include <string>

#include "framework/ui/input/GuiButtonMobileSupport.h"
#include "framework/ui/input/GuiSelectableBinder.h"
#include "platform/ui/EventHandlers.h"

namespace LumHost::UI {

// The binder of a button: a left click on the interactable widget fires
// "leftClickCallback" (or "doubleClickCallback" for the second click of a
// pair with `useDoubleClick`), may select the widget and plays
// `onSubmitSoundEvent`; a right click fires "rightClickCallback"; a submit
// fires "submitCallback" and plays the sound. On phones it adds the mobile
// hover companion and drives it from its press and release.
class GuiButtonBinder : public GuiSelectableBinder,
                        public Platform::IPointerClickHandler,
                        public Platform::ISubmitHandler,
                        public Platform::IPointerDownHandler,
                        public Platform::IPointerUpHandler {
public:
    bool selectOnLeftClick = false;
    bool useDoubleClick = false;
    // A sound event id; trimmed when the binder wakes.
    std::string onSubmitSoundEvent;
    // Set when it starts on a phone.
    std::shared_ptr<GuiButtonMobileSupport> mobileSupport;

    void onPointerClick(Platform::PointerEventData& eventData) override;
    void onSubmit(Platform::BaseEventData& eventData) override;
    void onPointerDown(Platform::PointerEventData& eventData) override;
    void onPointerUp(Platform::PointerEventData& eventData) override;

protected:
    void awake() override;
    void start() override;

    // Whether the widget exists and takes the player's actions now.
    [[nodiscard]] bool widgetInteractable() const;
    void playSubmitSound() const;
};

// The descriptor of a button binder class: the button's settings, then the
// class's own fields.
template <class T, class... Fields>
[[nodiscard]] constexpr auto describeButtonBinder(std::string_view className, Fields... fields) {
    return describeSelectableBinder<T>(className, Platform::makeField<T, bool>("selectOnLeftClick", &T::selectOnLeftClick),
                                       Platform::makeField<T, bool>("useDoubleClick", &T::useDoubleClick),
                                       Platform::makeField<T, std::string>("onSubmitSoundEvent", &T::onSubmitSoundEvent),
                                       fields...);
}

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiButtonBinder>) {
    return describeButtonBinder<GuiButtonBinder>("LumHost.UI.GuiButtonBinder");
}

}  // namespace LumHost::UI
