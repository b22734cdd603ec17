#pragma once

#include <memory>
#include <optional>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/state/ActiveInactiveState.h"
#include "framework/ui/state/StateButtonElement.h"
#include "framework/ui/state/StateControl.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "game/services/dailyreward/DailyRewardRecord.h"
#include "game/shell/data/rows/IapInfo.h"

namespace Brask::Quarvel {

// The shop's button of one daily-reward track. With quota its own state is
// `active` while today's reward can be claimed (a click opens the claim)
// and `inactive` with "timer" counting to the synchronised midnight once it
// was claimed; without quota "button" is `inactive`, the click buys the
// track's product (the "IAPShopInfo" row named by the track in lower case,
// whose price "button" "price" shows) and "detailBtn" previews the days.
// Made through `create(type)`; follows the track's record. Main thread only.
class DailyRewardButtonElement final : public LumHost::UI::StateButtonElement<LumHost::UI::ActiveInactiveState> {
    struct Token {};

public:
    using State = LumHost::UI::ActiveInactiveState;

    DailyRewardButtonElement(Token, DailyRewardType track);

    [[nodiscard]] static std::shared_ptr<DailyRewardButtonElement> create(DailyRewardType track);

    // The button by record (see above); "detailBtn" shows while the track's
    // stored record has no quota.
    void UpdateState(const DailyRewardRecord& record);
    // The buy look, shown only while the store is ready.
    void SetUnavailableState();
    // The store is ready: the price, and the button back when it was hidden.
    void OnIAPInit();
    // The confirmation, then the purchase of the track's product.
    void BuyProduct();
    // The preview of the track's days.
    void detailButtonPressed() const;

    const DailyRewardType type;
    // The track's product, when the table has one.
    const std::optional<IapInfo> info;

    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<State>>& buttonState() const noexcept {
        return buttonState_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::CountdownTimer>& timer() const noexcept { return timer_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& detailBtn() const noexcept { return detailBtn_; }

private:
    void mount(const std::shared_ptr<DailyRewardButtonElement>& self);

    std::shared_ptr<LumHost::UI::StateControl<State>> buttonState_ = LumHost::UI::StateControl<State>::create();
    std::shared_ptr<LumHost::UI::CountdownTimer> timer_ = LumHost::UI::CountdownTimer::create();
    std::shared_ptr<LumHost::UI::ButtonElement> detailBtn_ = LumHost::UI::ButtonElement::create();
    LumEngine::concurrent::RegistrationPtr recordReg_;
    std::weak_ptr<DailyRewardButtonElement> self_;
};

}  // namespace Brask::Quarvel
