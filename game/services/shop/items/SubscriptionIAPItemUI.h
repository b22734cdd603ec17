#pragma once

#include <memory>

#include "framework/ui/state/ActiveInactiveState.h"
#include "framework/ui/state/StateButtonElement.h"
#include "framework/ui/state/StateControl.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "game/services/shop/items/BundleIAPItemUI.h"

namespace Brask::Quarvel {

// A daily-delivery subscription, bought as a bundle. Its own "state" is
// `active` (the buy view) while the player does not subscribe, `inactive`
// (the collect view) while they do: "collectButton" is active while
// today's items are due, else inactive beside "timer", the countdown to the
// synchronised midnight, whose end checks again.
class SubscriptionIAPItemUI final : public BundleIAPItemUI {
public:
    using State = LumHost::UI::ActiveInactiveState;

    using BundleIAPItemUI::BundleIAPItemUI;

    // "content"; the collect view while subscribing, else the buy view,
    // shown only while the store is ready.
    void SetContent() override;
    // The collect button and the countdown by whether today's items are due.
    void CheckCollectState();
    // Today's items when due, with the received-items popup; then
    // `CheckCollectState`.
    void CollectDailyDelivery();

    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<State>>& state() const noexcept { return state_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::CountdownTimer>& timer() const noexcept { return timer_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateButtonElement<State>>& collectButton() const noexcept {
        return collectButton_;
    }

protected:
    void mount(const std::shared_ptr<IAPItemUI>& self) override;

private:
    std::shared_ptr<LumHost::UI::StateControl<State>> state_ = LumHost::UI::StateControl<State>::create();
    std::shared_ptr<LumHost::UI::CountdownTimer> timer_ = LumHost::UI::CountdownTimer::create();
    std::shared_ptr<LumHost::UI::StateButtonElement<State>> collectButton_ =
        LumHost::UI::StateButtonElement<State>::create();
};

}  // namespace Brask::Quarvel
