#pragma once

#include <memory>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/SwipeElement.h"
#include "framework/ui/element/UIPanelElement.h"

namespace Brask::Quarvel {

// The dark screen of power saving ("power_saving_panel"): "bg", a swipe
// area that leaves power saving; "currentCash", the soft-currency balance
// (written when that balance changes); "idleCash", the game's total idle
// income (written on every change once the battle initialisation began).
class PowerSavingUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};

public:
    static constexpr const char* kCurrentCashKey = "currentCash";
    static constexpr const char* kIdleCashKey = "idleCash";

    explicit PowerSavingUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<PowerSavingUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    [[nodiscard]] const std::shared_ptr<LumHost::UI::SwipeElement>& bg() const noexcept { return bg_; }

private:
    void mount(const std::shared_ptr<PowerSavingUIPanel>& self);

    std::shared_ptr<LumHost::UI::SwipeElement> bg_ = LumHost::UI::SwipeElement::create();
    LumEngine::concurrent::Procedure<> detachBg_;
    LumEngine::concurrent::RegistrationPtr currencyReg;
    LumEngine::concurrent::RegistrationPtr idleCashReg;
};

}  // namespace Brask::Quarvel
