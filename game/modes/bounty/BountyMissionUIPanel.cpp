/*
 * Keeps the bounty mission screen in step with the profile and runs its ticket countdown. mount()
 * connects the buttons, timer and cards and subscribes to the daily limits and purchases, which
 * drive the label updates. Showing the panel credits earned tickets before it starts the timer;
 * each time the timer runs out, a ticket is added and the timer is set again, until the count is
 * full.
 */
#include "game/modes/bounty/BountyMissionUIPanel.h"

#include <string>

#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/boost/AddedOrUpdated.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/bounty/BountyMissionState.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/time/CountdownFormat.h"

namespace Brask::Quarvel {

namespace {

UserProfileController& profile() { return UserProfileController::instance(); }

// Before the tables load a daily limit has no entry yet.
std::int32_t remainingOf(DailyLimitType type) {
    std::int32_t remaining = 0;
    (void)profile().dailyLimitMap->tryGetValue(type, remaining);
    return remaining;
}

}  // namespace

void BountyMissionUIPanel::mount(const std::shared_ptr<BountyMissionUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps stay mounted for the program's life.
    (void)attachSubMap(self, refreshBtn_, std::string("refreshBtn"));
    (void)attachSubMap(self, backBtn_, std::string("backButton"));
    (void)attachSubMap(self, bountyMissionList_, std::string("bountyMissionList"));
    (void)attachSubMap(self, bountyTicketTimer_, std::string("bountyTicketTimer"));
    showBountyMissionCards(*bountyMissionList_);

    // The model lives as long as the program: its callbacks and subscriptions may hold it by reference.
    refreshBtn_->setLeftClick([this] { onClickRefreshBtn(); });
    backBtn_->setLeftClick([this] { onClickBackBtn(); });
    bountyTicketTimer_->setTimerFormatter(&countdownFormatWithDays);
    bountyTicketTimer_->setTimeUpCallback([this] { OnBountyTicketTimerUp(); });

    using namespace LumEngine::observable;
    using Key = DailyLimitType;
    // UpdateLabel reads both counts afresh, so the callbacks ignore which limit changed and its
    // values.
    dailyLimitReg = BulkChangeExtension::register_(
        *profile().dailyLimitMap, AddedProcedure<Key, std::int32_t>([this](Key, std::int32_t) { UpdateLabel(); }),
        RemovedProcedure<Key, std::int32_t>([this](Key, std::int32_t) { UpdateLabel(); }),
        UpdatedProcedure<Key, std::int32_t>([this](Key, std::int32_t, std::int32_t) { UpdateLabel(); }));
    purchaseReg =
        onAddedOrUpdated(*profile().purchaseRecordSeq, LumEngine::concurrent::Procedure<>([this] { UpdateMax(); }));
    // A panel made after the load shows the counts too, not only later changes.
    UpdateLabel();
    UpdateMax();
}

void BountyMissionUIPanel::UpdateLabel() {
    set(remainingLabel, remainingOf(DailyLimitType::BountyMission_tickets));
    refreshBtn_->set(refreshCountLabel, remainingOf(DailyLimitType::BountyMission_resetList));
}

void BountyMissionUIPanel::UpdateMax() {
    // The maximum is asked for only once the ticket limit has its entry; until then the label
    // shows 0.
    const bool loaded = DailyLimitInfoManager::instance()->containsKey(DailyLimitType::BountyMission_tickets);
    set(maxLabel, loaded ? BountyMissionController::instance().maxTickets() : 0);
}

void BountyMissionUIPanel::showPanel() {
    UIPanelElement::showPanel();
    // Has to precede the timer start, which reads the count and stamp changed here. With 150
    // minutes since the stamp and room for more than two tickets, two are added, the stamp moves
    // 120 minutes and the timer starts at 1800 seconds.
    BountyMissionController::instance().CalculateCountDownReward();
    const auto& cards = *bountyMissionList_->sequence();
    // Cards compute their strength when created, so those kept from an earlier showing may be out
    // of date.
    for (std::int32_t i = 0; i < cards.count(); ++i) cards.get(i)->CalculatePowerLevel();
    BountyTicketTimerStartTimer();
}

void BountyMissionUIPanel::hidePanel() {
    UIPanelElement::hidePanel();
    // No time is lost by pausing: the next showing starts the timer again from the stamp, not from
    // where it stopped.
    bountyTicketTimer_->pause();
}

void BountyMissionUIPanel::BountyTicketTimerStartTimer() {
    const BountyMissionController& controller = BountyMissionController::instance();
    if (controller.ticketsFull()) {
        bountyTicketTimer_->setEnabled(false);
        return;
    }
    // Needed again after a full count, which disabled the timer.
    bountyTicketTimer_->setEnabled(true);
    bountyTicketTimer_->start(controller.secondsToNextTicket());
}

void BountyMissionUIPanel::OnBountyTicketTimerUp() {
    // The ticket goes first because it sets the stamp to now; the restart then counts a whole
    // hour, or hides the timer if this ticket filled the count.
    BountyMissionController::instance().AddTicketFromCountdown();
    BountyTicketTimerStartTimer();
}

void BountyMissionUIPanel::onClickRefreshBtn() { BountyMissionController::instance().RequestRefreshBountyMission(); }

void BountyMissionUIPanel::onClickBackBtn() {
    // Uses the state's own back handling, so the on-screen and physical buttons lead to the same
    // place; without a state the click does nothing.
    if (const auto state = BountyMissionState::instance()) state->PhysicalBackButton();
}

}  // namespace Brask::Quarvel
