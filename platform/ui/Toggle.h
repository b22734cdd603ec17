#pragma once

#include "platform/reflection/FieldDescriptor.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetEvent.h"

namespace Platform {

// An on/off switch: a left click or a submit flips it while interactable;
// every change of state is told to `onValueChanged`.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    WidgetEvent<bool> onValueChanged;

    [[nodiscard]] bool isOn() const noexcept { return isOn_; }
    // An equal state changes nothing.
    void setIsOn(bool on) {
        if (on == isOn_) return;
        isOn_ = on;
        onValueChanged.invoke(on);
    }
    void setIsOnWithoutNotify(bool on) noexcept { isOn_ = on; }

    void onPointerClick(PointerEventData& eventData) override {
        if (eventData.button == InputButton::Left) flip();
    }
    void onSubmit(BaseEventData& /*eventData*/) override { flip(); }

private:
    friend constexpr auto lumDescribe(std::type_identity<Toggle>);

    void flip() {
        if (isInteractable()) setIsOn(!isOn_);
    }

    bool isOn_ = false;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<Toggle>) {
    return makeRecordDescriptor<Toggle>(TypeKind::Reference, "Platform.Toggle", "platform",
                                        makeField<Toggle, bool>("interactable", &Toggle::interactable),
                                        makeField<Toggle, bool>("isOn", &Toggle::isOn_));
}

}  // namespace Platform
