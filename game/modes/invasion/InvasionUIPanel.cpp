/*
 * Runs the invasion screen's model: it mounts the sub-views, wires buttons to view switches and
 * keeps labels and lists in step with the controller and the player's profile. The region rows
 * arrive asynchronously; fillRegions turns them into the sequence both lists share, then
 * subscribes to the region records. A region that turns cleared goes through
 * EnqueueInvasionRewardAnimation, which plays at once on the list shown or waits in
 * animationQueue_ until GoToState opens one. View changes here go through GoToState, so each
 * view's opening work belongs there.
 */
#include "game/modes/invasion/InvasionUIPanel.h"

#include <algorithm>
#include <string>

#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/boost/AddedOrUpdated.h"
#include "game/modes/invasion/InvasionController.h"
#include "game/modes/invasion/InvasionInfo.h"
#include "game/modes/invasion/InvasionState.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/numbers/CurrencyType.h"
#include "game/shell/time/CountdownFormat.h"

namespace Brask::Quarvel {
namespace {

InvasionController& controller() { return InvasionController::instance(); }

}  // namespace

void InvasionUIPanel::mount(const std::shared_ptr<InvasionUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps stay mounted for the program's life.
    (void)attachSubMap(self, state_, std::string());
    (void)attachSubMap(self, cancelBtn_, std::string("cancelBtn"));
    (void)attachSubMap(self, tutorialBtn_, std::string("tutorialBtn"));
    (void)attachSubMap(self, shopButton_, std::string("shopButton"));
    (void)attachSubMap(self, leaderboardButton_, std::string("leaderboardButton"));
    (void)attachSubMap(self, timerState_, std::string("dialog"));
    (void)attachSubMap(timerState_, timer_, std::string("invasionTimer"));
    (void)attachSubMap(self, overview_, std::string("overview"));
    (void)attachSubMap(self, expanded_, std::string("expanded"));
    (void)attachSubMap(self, region_, std::string("region"));
    (void)attachSubMap(self, shop_, std::string("shop"));
    (void)attachSubMap(self, leaderboard_, std::string("leaderboard"));
    (void)attachSubMap(self, tutorial_, std::string("tutorial"));
    // Both lists get the same sequence, so one write to regionSeq_ serves the two views.
    showRegionItems(*overview_->overviewList(), regionSeq_);
    showRegionItems(*expanded_->expandedList(), regionSeq_);

    // The model lives as long as the program: its callbacks and subscriptions may hold it by reference.
    shopButton_->setLeftClick([this] { GoToState(InvasionUIState::shop); });
    leaderboardButton_->setLeftClick([this] { GoToState(InvasionUIState::leaderboard); });
    cancelBtn_->setLeftClick([this] { BackButton(); });
    tutorialBtn_->setLeftClick([this] { GoToState(InvasionUIState::tutorial); });
    overview_->mapButton()->setLeftClick([this] { GoToState(InvasionUIState::expanded); });
    timer_->setTimerFormatter(&countdownFormatWithDays);
    timer_->setTimeUpCallback([this] { OnTimerUp(); });

    using namespace LumEngine::observable;
    UserProfileController& profile = UserProfileController::instance();
    // The map holds balances by currency type, so changes to other currencies must be filtered out
    // here.
    const auto showTokens = [this](std::int32_t type, const mpz_class& balance) {
        constexpr auto token = static_cast<std::int32_t>(CurrencyType::InvasionToken);
        if (type == token) set(invasionTokenLabel, BigIntHelper::toDisplayString(balance));
    };
    // Removal does nothing, so the label keeps the last balance it showed.
    onCurrencyReg = BulkChangeExtension::register_(
        *profile.currencyMap, AddedProcedure<std::int32_t, mpz_class>(showTokens),
        RemovedProcedure<std::int32_t, mpz_class>([](std::int32_t, mpz_class) {}),
        UpdatedProcedure<std::int32_t, mpz_class>(
            [showTokens](std::int32_t type, const mpz_class& balance, const mpz_class&) { showTokens(type, balance); }));

    // The rows may arrive later, from the server; the panel outlives the wait.
    const std::weak_ptr<InvasionUIPanel> weak = self;
    InvasionRegionInfoManager::instance().allValues().onSuccess([weak](const std::vector<InvasionRegionInfo>& rows) {
        if (const auto panel = weak.lock()) panel->fillRegions(rows);
    });

    // A change of the invasion record may move both the event's next moment and the wave, so the
    // timer and the score are renewed together.
    onInvasionReg = onAddedOrUpdated(*controller().invasionRecordSeq(), LumEngine::concurrent::Procedure<>([this] {
                                         SetUpTimer();
                                         overview_->set(scoreLabel, controller().invasionRecord().score);
                                     }));
    onPurchaseReg = onAddedOrUpdated(*profile.purchaseRecordSeq, LumEngine::concurrent::Procedure<>([this] {
                                         updateMultiplier();
                                     }));
    // Publishes the count known so far, 0 while the rows are still awaited, so the label has a
    // value from the start.
    overview_->set(clearedLabel, clearedRegion_);
    setEnabled(false);
}

// Entries are appended, while later updates address them by region index. The rows must therefore
// come as regionIndex 0, 1, 2 and so on; a gap or another order would send updates to the wrong
// entry.
void InvasionUIPanel::fillRegions(const std::vector<InvasionRegionInfo>& rows) {
    const auto regions = controller().regionRecordMap();
    regionSeq_->bulk([&] {
        for (const auto& row : rows) {
            RegionRecord record;
            // A region without a stored record still gets a blank one, which keeps the positions
            // dense.
            if (!regions->tryGetValue(row.regionIndex, record)) record = RegionRecord(row.regionIndex);
            regionSeq_->add(std::move(record));
        }
    });
    // Takes the full count as a baseline; the callbacks below then move it by one per change.
    setClearedRegion(controller().clearedRegionCount());

    using namespace LumEngine::observable;
    // Positions are region indices: a record outside the rows has no entry.
    const auto inRange = [this](std::int32_t index) { return index >= 0 && index < regionSeq_->count(); };
    onRegionReg = BulkChangeExtension::register_(
        *regions, AddedProcedure<std::int32_t, RegionRecord>([this, inRange](std::int32_t index, const RegionRecord& record) {
            // The count covers records outside the rows too, so it changes before the range check.
            // A record added already cleared is counted but plays no token animation.
            if (record.cleared) setClearedRegion(clearedRegion_ + 1);
            if (inRange(index)) regionSeq_->set(index, record);
        }),
        RemovedProcedure<std::int32_t, RegionRecord>([this, inRange](std::int32_t index, const RegionRecord& record) {
            if (record.cleared) setClearedRegion(clearedRegion_ - 1);
            // The entry is blanked, not removed: removing it would shift every later region to a
            // wrong position.
            if (inRange(index)) regionSeq_->set(index, RegionRecord(index));
        }),
        UpdatedProcedure<std::int32_t, RegionRecord>(
            [this, inRange](std::int32_t index, const RegionRecord& record, const RegionRecord& old) {
                // The entry is written first, so the list already holds the cleared record when
                // its animation is requested.
                if (inRange(index)) regionSeq_->set(index, record);
                // Only a change of the flag counts. With 3 regions cleared, one turning cleared
                // gives 4; a further update of that region with the flag still set leaves it at 4.
                if (!old.cleared && record.cleared) {
                    EnqueueInvasionRewardAnimation(index);
                    setClearedRegion(clearedRegion_ + 1);
                } else if (old.cleared && !record.cleared) {
                    setClearedRegion(clearedRegion_ - 1);
                }
            }));
}

// The field and its label are written together here, so callers should not set clearedRegion_
// directly.
void InvasionUIPanel::setClearedRegion(std::int32_t count) {
    clearedRegion_ = count;
    overview_->set(clearedLabel, clearedRegion_);
}

void InvasionUIPanel::updateMultiplier() {
    // 2 is shown as "x2", while 1 or less gives empty text.
    const std::int32_t multiplier = controller().GetRewardMultiplier();
    set(multiplierLabel, multiplier > 1 ? "x" + std::to_string(multiplier) : std::string());
}

void InvasionUIPanel::showPanel() {
    // Passing through the overview plays the queued animations and asks for the received items,
    // even when the help view replaces it right after.
    GoToState(InvasionUIState::overview);
    const auto& statistics = UserProfileController::instance().statistics;
    // The count and the content are checked before the name is read, so missing statistics are
    // treated as no stored name.
    if (statistics->count() == 0 || !statistics->content() || statistics->content()->userName.empty()) {
        GoToState(InvasionUIState::tutorial);
        requestUsername();
    }
    UIPanelElement::showPanel();
}

// Plays the regions in the order they were queued and leaves the queue empty. The received items
// are asked for even when nothing was queued.
template <class List>
void InvasionUIPanel::playQueue(List& list) {
    while (!animationQueue_.empty()) {
        list.PlayRewardAnimation(animationQueue_.front());
        animationQueue_.pop_front();
    }
    ConfirmReceiveInventoryPopupUIPanel::instance()->ShowQueueUnattended();
}

// The work for the new view runs before the state changes, so currentView() still names the old
// view during it.
void InvasionUIPanel::GoToState(InvasionUIState view) {
    switch (view) {
        case InvasionUIState::leaderboard: leaderboard_->Refresh(); break;
        case InvasionUIState::expanded: playQueue(*expanded_); break;
        case InvasionUIState::overview: playQueue(*overview_); break;
        case InvasionUIState::shop: shop_->FetchInfo(); break;
        case InvasionUIState::region:
        case InvasionUIState::tutorial: break;
    }
    state_->setCurrentState(view);
}

void InvasionUIPanel::BackButton() {
    switch (currentView()) {
        case InvasionUIState::overview: leaveScreen(); return;
        // Both targets of a step back are list views, so returning also plays what was queued in
        // the meantime.
        case InvasionUIState::region: GoToState(InvasionUIState::expanded); return;
        case InvasionUIState::expanded:
        case InvasionUIState::shop:
        case InvasionUIState::tutorial:
        case InvasionUIState::leaderboard: GoToState(InvasionUIState::overview); return;
    }
}

void InvasionUIPanel::leaveScreen() {
    // Uses the same exit as the physical back key; with no state instance the request is ignored.
    if (const auto state = InvasionState::instance()) state->PhysicalBackButton();
}

// GoToState does no setup for the region view, so this is the way in that also tells it which
// region to show.
void InvasionUIPanel::SetUpRegionDetails(std::int32_t regionIndex) {
    GoToState(InvasionUIState::region);
    region_->SetupPanel(regionIndex);
}

// Called when a region record turns from uncleared to cleared. On a list view the animation plays
// directly and bypasses the queue.
void InvasionUIPanel::EnqueueInvasionRewardAnimation(std::int32_t regionIndex) {
    switch (currentView()) {
        case InvasionUIState::expanded:
            expanded_->PlayRewardAnimation(regionIndex);
            ConfirmReceiveInventoryPopupUIPanel::instance()->ShowQueueUnattended();
            return;
        case InvasionUIState::overview:
            overview_->PlayRewardAnimation(regionIndex);
            ConfirmReceiveInventoryPopupUIPanel::instance()->ShowQueueUnattended();
            return;
        case InvasionUIState::region:
        case InvasionUIState::shop:
        case InvasionUIState::tutorial:
        case InvasionUIState::leaderboard: break;
    }
    // A region already waiting keeps its place: if region 4 is cleared, reset and cleared again
    // while the shop is open, it is queued once.
    if (std::find(animationQueue_.begin(), animationQueue_.end(), regionIndex) == animationQueue_.end())
        animationQueue_.push_back(regionIndex);
}

}  // namespace Brask::Quarvel
