#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/state/ActiveInactiveState.h"
#include "framework/ui/state/StateButtonElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/shell/numbers/BigIntFloat.h"
#include "platform/TimeSpan.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

LUM_ENUM(IdleCashPanelState, std::int32_t, doubleIdleCash = 0, normalIdleCash = 1)

// The return panel ("idle_cash_gain_popup_1"): what the current world earned
// while away, with a plain and, after a rewarded ad, a doubled collect.
// Main thread only.
class IdleCashGainUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<IdleCashGainUIPanel>;

public:
    using ActiveInactiveState = LumHost::UI::ActiveInactiveState;

    explicit IdleCashGainUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<IdleCashGainUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Accrues the current world's account and shows it; with nothing to pay
    // goes back to the mine, with a negative account (the clock went back)
    // also shows the time-mismatch popup.
    void showPanel() override;

    // "{0} d {1} h", "{0} h {1} m" or "{0} m {1} s" by the largest unit.
    [[nodiscard]] static std::string durationText(Platform::TimeSpan away);

    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<IdleCashPanelState>>& idleCashState() const noexcept {
        return idleCashState_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateButtonElement<ActiveInactiveState>>& doubleReward() const noexcept {
        return doubleReward_;
    }
    // The amount shown, the lasting multipliers applied.
    [[nodiscard]] const BigIntFloat& idleCashGain() const noexcept { return idleCashGain_; }

private:
    void mount(const std::shared_ptr<IdleCashGainUIPanel>& self);
    static void collect(bool doubled);
    void watchAdToDouble();

    std::shared_ptr<LumHost::UI::StateControl<IdleCashPanelState>> idleCashState_ =
        std::make_shared<LumHost::UI::StateControl<IdleCashPanelState>>();
    std::shared_ptr<LumHost::UI::StateButtonElement<ActiveInactiveState>> doubleReward_ =
        LumHost::UI::StateButtonElement<ActiveInactiveState>::create();
    std::shared_ptr<LumHost::UI::ButtonElement> collectBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> doubleCollectBtn_ = LumHost::UI::ButtonElement::create();
    BigIntFloat idleCashGain_;
    std::weak_ptr<IdleCashGainUIPanel> self_;
};

// The popup shown when the saved idle cash is negative
// ("confirmation_time_mismatch_popup_panel"); both buttons close it.
class ConfirmationTimeMismatchPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<ConfirmationTimeMismatchPopupUIPanel>;

public:
    explicit ConfirmationTimeMismatchPopupUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<ConfirmationTimeMismatchPopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    void cleanUp() override {}

private:
    void mount(const std::shared_ptr<ConfirmationTimeMismatchPopupUIPanel>& self);

    // "confirmButton" and "cancelButton".
    std::vector<std::shared_ptr<LumHost::UI::ButtonElement>> buttons_;
};

}  // namespace Brask::Quarvel
