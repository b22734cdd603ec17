#pragma once

#include <cstdint>
#include <memory>

#include <gmpxx.h>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/state/StateControl.h"

namespace Brask::Quarvel {

// A currency counter of the top bar: "money" in money text ("0" at first)
// and a "plus" button to buy more.
class CurrencyUI final : public LumHost::UI::UIElement {
public:
    // The plus button is shown with its click action when addBtnEnabled.
    CurrencyUI(bool addBtnEnabled, LumEngine::concurrent::Procedure<> onAdd);
    // Mounts the plus button; the element must live in a shared_ptr.
    [[nodiscard]] static std::shared_ptr<CurrencyUI> create(bool addBtnEnabled,
                                                            LumEngine::concurrent::Procedure<> onAdd = {});

    void setCurrentMoney(const mpz_class& amount);

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& plus() const noexcept { return plus_; }

private:
    std::shared_ptr<LumHost::UI::ButtonElement> plus_ = LumHost::UI::ButtonElement::create();
};

// Whether a buff is on.
LUM_ENUM(BuffState, std::int32_t, buff_off = 0, buff_on = 1)

// A buff indicator: "state" is "buff_off" or "buff_on".
class BuffUI final : public LumHost::UI::StateControl<BuffState> {
public:
    BuffUI() : StateControl(BuffState::buff_off) {}
};

}  // namespace Brask::Quarvel
