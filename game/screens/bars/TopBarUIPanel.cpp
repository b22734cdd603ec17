/*
 * Fills the top bar from the player's profile, the idle income and the shop's subscription rows.
 * mount builds the tree of child elements, gives it a hidden start state, wires the clicks and
 * registers four observers last; the updates then come from those observers. Balances and income
 * go straight to their texts, while the multiplier and subscription badges are worked out afresh
 * from the whole profile at each change, with no earlier result kept. Only the list of
 * subscription rows is cached.
 */
#include "game/screens/bars/TopBarUIPanel.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/ObservableSeqOps.h"
#include "game/mine/PanelParts.h"
#include "game/mine/boost/BoostCountdownFormat.h"
#include "game/mine/boost/BoostOverviewPopupUIPanel.h"
#include "game/mine/idle/IdleCashController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/boost/BoostMultiplierRecord.h"
#include "game/profile/purchase/PurchaseRecord.h"
#include "game/profile/subscriptions/ConditionalBulkChangeExtension.h"
#include "game/screens/bars/TopBarPopups.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {
namespace {

UserProfileController& profile() { return UserProfileController::instance(); }

// A button of the bar that the tutorial holds back.
LumEngine::concurrent::Procedure<> outsideTutorial(std::function<void()> action) {
    // The tutorial is asked about at each click, not when the handler is made, so a button mounted
    // during the tutorial starts to work once it ends without being wired again.
    return [action = std::move(action)] {
        if (!GameForShell::instance().tutorialActive()) action();
    };
}

}  // namespace

const std::shared_ptr<TopBarUIPanel>& TopBarUIPanel::instance() { return PanelSingleton<TopBarUIPanel>::get(); }

void TopBarUIPanel::resetForTests() { PanelSingleton<TopBarUIPanel>::reset(); }

// Takes self because attachSubMap works on shared pointers, and a constructor has none to its own
// object yet. The observers at the end must stay behind the first loop: the balance observer calls
// into currencyUIs_, whose entries are null until that loop has run.
void TopBarUIPanel::mount(const std::shared_ptr<TopBarUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    const auto toShop = [] { DevStateMachine::instance().goToState(TzState::Quarvel_Shop); };
    // Slot i belongs to the currency whose type value is i, which the balance observer below
    // relies on. The child's name counts from one, so type 0 is "currency_1".
    for (std::size_t i = 0; i < currencyUIs_.size(); ++i) {
        currencyUIs_[i] = CurrencyUI::create(true, toShop);
        (void)attachSubMap(self, currencyUIs_[i], fmt::format("currency_{}", i + 1));
    }
    for (std::size_t i = 0; i < buffUIs_.size(); ++i) {
        buffUIs_[i] = std::make_shared<BuffUI>();
        (void)attachSubMap(self, buffUIs_[i], fmt::format("buff_{}", i + 1));
    }
    (void)attachSubMap(self, optionsBtn, std::string("optionsBtn"));
    (void)attachSubMap(self, friendsBtn, std::string("friendsBtn"));
    (void)attachSubMap(friendsBtn, notifier, std::string("notifier"));
    (void)attachSubMap(self, overViewBtn_Idle, std::string("overViewBtn_Idle"));
    (void)attachSubMap(self, overViewBtn_Active, std::string("overViewBtn_Active"));
    (void)attachSubMap(self, overViewBtn_Subscription, std::string("overViewBtn_Subscription"));
    (void)attachSubMap(self, idleMTime, std::string("idleMTime"));
    (void)attachSubMap(self, activeMTime, std::string("activeMTime"));
    set("idleMoney", std::string("0"));
    // Nothing to show until the first boost or purchase news: badges and
    // countdowns start hidden.
    for (const auto& element : {std::static_pointer_cast<LumHost::UI::UIElement>(overViewBtn_Idle),
                                std::static_pointer_cast<LumHost::UI::UIElement>(overViewBtn_Active),
                                std::static_pointer_cast<LumHost::UI::UIElement>(overViewBtn_Subscription),
                                std::static_pointer_cast<LumHost::UI::UIElement>(idleMTime),
                                std::static_pointer_cast<LumHost::UI::UIElement>(activeMTime)})
        element->setEnabled(false);
    for (const char* key : {"idleMultiplier", "activeMultiplier", "subscriptionName", "expireDay"}) set(key, std::string());

    optionsBtn->setLeftClick(outsideTutorial([] { DevStateMachine::instance().goToState(TzState::Quarvel_Options); }));
    // The seam is looked up at the click, so a popup installed after mounting is still the one
    // called. It must be installed by then, since calling an empty std::function throws.
    friendsBtn->setLeftClick(outsideTutorial([] { TopBarPopups::instance().showReferralPopup(); }));
    const auto overview = [] { BoostOverviewPopupUIPanel::instance()->showPanel(); };
    overViewBtn_Idle->setLeftClick(overview);
    overViewBtn_Active->setLeftClick(overview);
    overViewBtn_Subscription->setLeftClick([] { TopBarPopups::instance().showSubscriptionOverview(); });
    // Hiding is all a countdown's end does: a second view's report changes nothing.
    const std::weak_ptr<LumHost::UI::CountdownTimer> idle = idleMTime;
    const std::weak_ptr<LumHost::UI::CountdownTimer> active = activeMTime;
    // The callback is stored in the very timer it hides. A shared pointer captured here would make
    // the timer own itself and it would never be freed, hence the weak one.
    idleMTime->setTimeUpCallback([idle] {
        if (const auto countdown = idle.lock()) countdown->setEnabled(false);
    });
    activeMTime->setTimeUpCallback([active] {
        if (const auto countdown = active.lock()) countdown->setEnabled(false);
    });

    // The model lives as long as the program: its subscriptions may hold it by reference.
    onCurrencyReg = LumEngine::observable::BulkChangeExtension::registerNewValue<std::int32_t, mpz_class>(
        *profile().currencyMap, [this](std::int32_t type, const mpz_class& balance, const mpz_class&) {
            // A type outside 0 to 2 has no element on the bar and is ignored; without the range
            // test the cast would index past the array.
            if (type >= 0 && type < kShownCurrencies) currencyUIs_[static_cast<std::size_t>(type)]->setCurrentMoney(balance);
        });
    onIdleCashReg = LumEngine::observable::BulkChangeExtension::registerNewValue<std::int32_t, BigIntFloat>(
        *IdleCashController::instance().gameTotalIdleCash,
        [this](std::int32_t, const BigIntFloat& income, const BigIntFloat&) { set("idleMoney", income.toString()); });
    OnMultiplierReg = ConditionalBulkChangeExtension::registerWithCondition(
        *profile().boostMultiplierSeq, ConditionalBulkChangeExtension::Condition([] { return pastResetUser(); }),
        LumEngine::concurrent::Procedure<>([this] { OnMultiplierChange(); }));
    // The purchase record holds both the bought multipliers, which showBadge compares against, and
    // the subscriptions' end times, so a change to it refreshes both kinds of badge.
    OnPurchaseRecordReg = LumEngine::observable::Observable::onAnyChange(profile().purchaseRecordSeq, [this] {
        OnMultiplierChange();
        OnSubscriptionChange();
    });
}

// Both multipliers are asked for at one reading of the clock, so the two badges are judged at the
// same moment. The idle badge shows the total multiplier, the active badge the active one.
void TopBarUIPanel::OnMultiplierChange() {
    const Platform::DateTime now = SynchronizedTime::now();
    const std::int32_t active = profile().GetActiveMultiplierAtTimeStamp(now);
    const std::int32_t total = profile().GetTotalMultiplierAtTimeStamp(now);
    std::shared_ptr<PurchaseRecord> purchase;
    // The result can be ignored because purchase starts out null, and the null test below counts a
    // missing record as 0 bought.
    static_cast<void>(profile().purchaseRecordSeq->tryGetContent(purchase));
    const std::int32_t idleBought = purchase ? purchase->idleCashMultiplier : 0;
    const std::int32_t incomeBought = purchase ? purchase->incomeMultiplier : 0;
    // A multiplier of 1 changes nothing, so it is passed as 0, the value that hides a badge. With
    // no boost and nothing bought, total 1 becomes 0, equals idleBought 0, and no countdown
    // starts; total 6 is shown as "x6".
    showBadge(total == 1 ? 0 : total, idleBought, *overViewBtn_Idle, "idleMultiplier", *idleMTime);
    showBadge(active == 1 ? 0 : active, incomeBought, *overViewBtn_Active, "activeMultiplier", *activeMTime);
}

void TopBarUIPanel::showBadge(std::int32_t value, std::int32_t purchased, LumHost::UI::ButtonElement& badge,
                              const char* textKey, LumHost::UI::CountdownTimer& countdown) {
    if (value == 0) {
        badge.setEnabled(false);
        countdown.setEnabled(false);
        set(textKey, std::string());
    } else {
        badge.setEnabled(true);
        set(textKey, fmt::format("x{}", value));
    }
    // When the whole multiplier is the purchased one there is no end to count down to. With 2
    // purchased, a value of 6 starts the countdown, while a value of 2 returns here and leaves the
    // countdown as it was.
    if (value == purchased) return;
    countdown.setEnabled(true);
    countdown.setTimerFormatter(boostCountdownFormatter());
    // boostTime looks at all active boosts, not at the ones behind this badge, so the idle and the
    // active countdown run to the same end.
    countdown.start(boostTime());
}

double TopBarUIPanel::boostTime() {
    const Platform::DateTime now = SynchronizedTime::now();
    // This flag, not a special value of latest, records that an active boost was found, so the
    // first one is taken whatever its end time. With active boosts ending in 30 and 90 seconds the
    // result is 90.
    bool any = false;
    Platform::DateTime latest;
    const auto& boosts = *profile().boostMultiplierSeq;
    for (std::int32_t i = 0; i < boosts.count(); ++i) {
        const auto& boost = boosts.get(i);
        if (!boost || !boost->isBoostActive(now)) continue;
        if (!any || boost->endTime() > latest) latest = boost->endTime();
        any = true;
    }
    return any ? (latest - now).totalSeconds() : -1.0;
}

const std::vector<IapInfoManager::Row>& TopBarUIPanel::subscriptionList() {
    if (subscriptionsTaken_) return subscriptionList_;
    const auto& rows = IapInfoManager::instance()->allValues();
    // The bar is made before the tables load: it takes the rows at its first need after that.
    if (rows.empty()) return subscriptionList_;
    for (const auto& row : rows)
        if (row && row->rewardType == IAPRewardType::subscription) subscriptionList_.push_back(row);
    // The flag, not an empty list, tells that the table was read. A loaded table without
    // subscriptions is not scanned again, while a table still empty leaves the flag false and is
    // tried at the next call.
    subscriptionsTaken_ = true;
    return subscriptionList_;
}

// Gathers the rows the player subscribes to, orders them by end time and shows only the first.
// With none held, it clears both texts and hides the badge.
void TopBarUIPanel::OnSubscriptionChange() {
    auto& p = profile();
    std::vector<IapInfoManager::Row> held;
    for (const auto& row : subscriptionList())
        if (p.IsSubscribing(row->productId)) held.push_back(row);
    // The sort is stable so that subscriptions with the same end time keep the shop table's order,
    // and the badge does not switch between them from one refresh to the next.
    std::stable_sort(held.begin(), held.end(), [&p](const auto& a, const auto& b) {
        return p.GetSubscriptionEndTime(a->productId) < p.GetSubscriptionEndTime(b->productId);
    });
    if (held.empty()) {
        set("expireDay", std::string());
        set("subscriptionName", std::string());
        overViewBtn_Subscription->setEnabled(false);
        return;
    }
    const auto& first = *held.front();
    Platform::DateTime end = p.GetSubscriptionEndTime(first.productId);
    if (std::shared_ptr<PurchaseRecord> purchase; p.purchaseRecordSeq->tryGetContent(purchase) && purchase) {
        // The record's own entry for the product, when present and not null, replaces the end time
        // asked from the profile above; otherwise that earlier value stands.
        const auto stored = purchase->subscriptionDictionary.find(first.productId);
        if (stored != purchase->subscriptionDictionary.end() && stored->second) end = stored->second->endTime;
    }
    // Counts calendar days, not spans of 24 hours: at 23:00 an end at 01:00 the next day gives
    // "1d", and an end later on the same day gives "0d".
    const auto days = (end.date() - SynchronizedTime::startOfDay()).days();
    set("expireDay", fmt::format("{}d", days));
    set("subscriptionName", first.displayNameKey.localized());
    overViewBtn_Subscription->setEnabled(true);
}

}  // namespace Brask::Quarvel
