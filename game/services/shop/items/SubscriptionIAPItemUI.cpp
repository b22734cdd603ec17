/*
 * Runs a subscription row that switches between buying and collecting. SetContent picks the view
 * from the profile, and CheckCollectState then chooses between the collect button and the
 * countdown. A click on collect grants the reward, stores the collect time and checks again; the
 * end of the countdown leads to the same check. The profile alone decides what is due, so the
 * widgets hold no state of their own to keep in step.
 */
#include "game/services/shop/items/SubscriptionIAPItemUI.h"

#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/services/shop/IAPController.h"
#include "game/services/shop/SubscriptionInfoManager.h"
#include "game/shell/data/InfoUtil.h"
#include "game/shell/time/CountdownFormat.h"

namespace Brask::Quarvel {

namespace {

UserProfileController& profile() { return UserProfileController::instance(); }

// Grants a reward command ("hardcurrency(Hard, 200)") with a received-items
// entry; false, logged, for a command the tables should not hold.
bool grant(const std::string& command) {
    try {
        std::vector<std::string> arguments;
        const auto type = InfoUtil::parseCommand<IAPRewardType>(command, arguments);
        // "hardcurrency(Hard, 200)" gives the arguments "Hard" and "200", so 200 is granted. Any
        // other argument count leaves the amount empty and throws, which also guards the read of
        // arguments[0] below.
        const auto amount = arguments.size() == 2 ? InfoUtil::parseWholeNumber(arguments[1]) : std::nullopt;
        if (!amount) throw LumEngine::InvalidArgumentException("No amount in " + command);
        return InventoryController::instance().dispatchReward(type, arguments[0], *amount, true);
    } catch (const LumEngine::LumException& error) {
        LumEngine::LogUtil::logError(std::string("The daily delivery gives nothing: ") + error.what());
        return false;
    }
}

}  // namespace

void SubscriptionIAPItemUI::mount(const std::shared_ptr<IAPItemUI>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, state_);
    (void)attachSubMap(self, timer_, std::string("timer"));
    (void)attachSubMap(self, collectButton_, std::string("collectButton"));
    timer_->setTimerFormatter(&countdownFormatWithDays);
    const std::weak_ptr<IAPItemUI> weak = self;
    // The cast down is valid because mount is called with the view itself; an expired pointer
    // gives null, and the callbacks then do nothing.
    const auto view = [weak] { return std::static_pointer_cast<SubscriptionIAPItemUI>(weak.lock()); };
    timer_->setTimeUpCallback([view] {
        if (const auto item = view()) item->CheckCollectState();
    });
    collectButton_->setLeftClick([view] {
        if (const auto item = view()) item->CollectDailyDelivery();
    });
    // Comes last because the base mount runs SetContent, which may already start the timer and set
    // the collect button; the formatter and callbacks have to be in place by then.
    BundleIAPItemUI::mount(self);
}

void SubscriptionIAPItemUI::SetContent() {
    BundleIAPItemUI::SetContent();
    if (profile().IsSubscribing(info.productId)) {
        setEnabled(true);
        state_->setCurrentState(State::inactive);
        CheckCollectState();
        return;
    }
    setEnabled(IAPController::instance().IsInitialized());
    state_->setCurrentState(State::active);
}

void SubscriptionIAPItemUI::CheckCollectState() {
    const bool due = profile().NeedToGiveDailySubscriptionItems(info.productId);
    collectButton_->setCurrentState(due ? State::active : State::inactive);
    collectButton_->setInteractable(due);
    // Exactly one of the two is in use: a due delivery hides and pauses the timer, otherwise it
    // shows and restarts from the time left today.
    timer_->setEnabled(!due);
    if (due) {
        timer_->pause();
        return;
    }
    timer_->start(SynchronizedTime::timeUntil(SynchronizedTime::endOfDay()).totalSeconds());
}

void SubscriptionIAPItemUI::CollectDailyDelivery() {
    // The order matters: the reward is granted only when due, and the collect time is stored only
    // after the grant succeeds. A failed grant therefore leaves the delivery due, and the player
    // can click again.
    if (profile().NeedToGiveDailySubscriptionItems(info.productId) &&
        grant(SubscriptionInfoManager::getReward(info.productId))) {
        profile().SetSubscriptionLastCollectTime(info.productId, SynchronizedTime::now());
        ConfirmReceiveInventoryPopupUIPanel::instance()->ShowQueueUnattended();
    }
    CheckCollectState();
}

}  // namespace Brask::Quarvel
