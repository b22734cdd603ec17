/*
 * Drives the rock removal of one floor: pay to start it, wait or shorten the wait, then unlock.
 * The floor record is the source of truth; clicks check it afresh through `removalOf`, and the
 * countdown follows its start date through a subscription. Time-up, the advertisement and the
 * hard-currency shortcut all end in `finishRemoval`, which writes the finished date before
 * touching the view. `create` must build the face, because its callbacks need a weak pointer to
 * it, and `initialize` must run before clicks or updates have any effect.
 */
#include "game/mine/floor/FloorBlockedUI.h"

#include <algorithm>

#include "framework/host/time/SynchronizedTime.h"
#include "game/mine/PanelParts.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/floor/WhileAlive.h"
#include "game/mine/root/QuarvelController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/records/FloorRecord.h"
#include "game/profile/subscriptions/ConditionalBulkChangeExtension.h"
#include "game/shell/ads/RewardedAd.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/time/CountdownFormat.h"

namespace Brask::Quarvel {
namespace {

using Gate = ConditionalBulkChangeExtension;
using Platform::DateTime;

constexpr const char* kAdOffer = "Unlock Floor";

UserProfileController& profile() { return UserProfileController::instance(); }

// "map_{world}_floor_rock" and the ending of the row's rock.
std::string rockBackground(const std::string& mapID, std::int32_t row) {
    // Row 15 still takes the first ending: world "3" with row 15 gives "map_3_floor_rock_5_10_15",
    // with row 20 "map_3_floor_rock_20_25".
    return "map_" + mapID + "_floor_rock" + (row <= 15 ? "_5_10_15" : "_20_25");
}

}  // namespace

std::shared_ptr<FloorBlockedUI> FloorBlockedUI::create(FloorController& floor) {
    auto face = std::make_shared<FloorBlockedUI>(Token{}, floor);
    // The step parts hang under the state control, which itself hangs under the face together with
    // the background, hence two attachments and two undo functions.
    const auto steps = attachParts(face->floorBlockedState, {{face->removeBarrierBtn, "canRemoveBtn"},
                                                             {face->unblockTimerBar, "unblockTimerBar"},
                                                             {face->unblockFloorTimer, "unblockTime"},
                                                             {face->watchAdBtn, "watchAdBtn"},
                                                             {face->speedUpBtn, "speedUpBtn"},
                                                             {face->unlockFloorBtn, "unlockFloorBtn"}});
    const auto parts = attachParts(face, {{face->bg, "bg"}, {face->floorBlockedState, "floorState"}});
    // Undone in the reverse order of mounting: the state control leaves the face before its own
    // parts leave it.
    face->detach_ = [steps, parts] {
        parts();
        steps();
    };
    // The face owns these buttons and the timer, so a strong pointer in their callbacks would form
    // a cycle and the face would never be destroyed.
    const std::weak_ptr<FloorBlockedUI> weak = face;
    face->removeBarrierBtn->setLeftClick(whileAlive(weak, [](FloorBlockedUI& self) { self.OnClickRemoveBarrier(); }));
    face->watchAdBtn->setLeftClick(whileAlive(weak, [](FloorBlockedUI& self) { self.OnClickWatchAdBtn(); }));
    face->speedUpBtn->setLeftClick(whileAlive(weak, [](FloorBlockedUI& self) { self.OnClickSpeedUpBtn(); }));
    face->unlockFloorBtn->setLeftClick(whileAlive(weak, [](FloorBlockedUI& self) { self.OnClickUnlockFloorBtn(); }));
    face->unblockFloorTimer->setTimeChangeCallback(
        whileAlive(weak, [](FloorBlockedUI& self, float remainTime) { self.OnTimerChange(remainTime); }));
    face->unblockFloorTimer->setTimerFormatter(&FloorBlockedUI::countdownFormat);
    // Done here and not in the constructor, since `weak_from_this` yields an empty pointer until a
    // shared pointer owns the face.
    face->subscribe();
    return face;
}

FloorBlockedUI::FloorBlockedUI(Token, FloorController& floor) : FloorSubUI(floor) {}

FloorBlockedUI::~FloorBlockedUI() {
    // Empty when `create` failed before the parts were mounted, so there is nothing to undo then.
    if (detach_) detach_();
}

void FloorBlockedUI::subscribe() {
    const std::weak_ptr<FloorBlockedUI> weak = weak_from_this();
    const Gate::Condition gate{[] { return pastBattleInitialization(); }};
    onCurrencyUpdateReg = Gate::registerWithConditionUpdateOnly<std::int32_t, mpz_class>(
        *profile().currencyMap, gate,
        whileAlive(weak, [](FloorBlockedUI& self, std::int32_t type, const mpz_class& balance, const mpz_class&) {
            // Balances may change before the first `initialize`, when there is no cost to compare
            // with.
            if (!self.info) return;
            // The active soft currency is looked up at every change, not kept from the set-up.
            if (type == static_cast<std::int32_t>(profile().getActiveSoftCurrencyType()))
                self.UpdateRemoveBarrierBtn(balance, self.info->blockageSoftCurrencyCost);
            else if (type == static_cast<std::int32_t>(CurrencyType::Hard))
                self.UpdateSpeedUpBtn(balance, self.info->unlockFastForwardCost());
        }));
    using FloorRecordPtr = std::shared_ptr<const FloorRecord>;
    onTimerUpdateReg = Gate::registerWithConditionUpdateOnly<std::string, FloorRecordPtr>(
        *profile().floorRecordSet, gate,
        whileAlive(weak, [](FloorBlockedUI& self, const std::string& key, const FloorRecordPtr& now,
                            const FloorRecordPtr& before) {
            // A deleted record and the records of other rows or worlds leave the countdown alone.
            if (!now || key != self.recordKey_) return;
            // Changes to other fields of the record, such as a watched advertisement, must not
            // restart a countdown whose start is the same. Without an earlier record the start
            // counts as new.
            if (before && before->startUnblockTime == now->startUnblockTime) return;
            self.StartTimer(now->startUnblockTime);
        }));
}

std::string FloorBlockedUI::countdownFormat(const Platform::TimeSpan& remaining) {
    return countdownFormatWithDays(remaining);
}

// The order matters. The rock sprite goes first because `UpdateFloorState` may replace it with the
// uncovered floor, and the duration and start must be set before `StartTimer` and
// `UpdateFloorState` compute with them. Both price labels are written only here, so a changed cost
// shows after the next `initialize`.
void FloorBlockedUI::initialize(const AdjustedMonsterRowInfo& rowInfo) {
    info = rowInfo;
    mapID_ = QuarvelController::mapID();
    const std::int32_t row = info->row();
    recordKey_ = FloorRecord::genKey(mapID_, row);
    bg->setSpriteName(rockBackground(mapID_, row));
    // The table gives hours and the timer counts seconds: 2 hours become 7200.
    unblockTimeDuration = static_cast<float>(info->softCurrencyUnlockTime()) * 3600.0f;
    UpdateWatchAdBtn(profile().IsWatchedVideo(mapID_, row));
    UpdateRemoveBarrierBtn(profile().getActiveSoftCurrencyMoney(), info->blockageSoftCurrencyCost);
    UpdateSpeedUpBtn(profile().getHardCurrencyMoney(), info->unlockFastForwardCost());
    unblockTimeStart = profile().GetUnblockTime(mapID_, row);
    StartTimer(unblockTimeStart);
    UpdateFloorState();
    removeBarrierBtn->setProperty("cost", BigIntHelper::toDisplayString(info->blockageSoftCurrencyCost));
    speedUpBtn->setProperty("cost", info->unlockFastForwardCost());
}

void FloorBlockedUI::UpdateWatchAdBtn(bool watchedVideo) { watchAdBtn->setInteractable(!watchedVideo); }

void FloorBlockedUI::UpdateRemoveBarrierBtn(const mpz_class& newValue, const mpz_class& cost) {
    removeBarrierBtn->setInteractable(newValue >= cost);
}

void FloorBlockedUI::UpdateSpeedUpBtn(const mpz_class& newValue, std::int32_t cost) {
    speedUpBtn->setInteractable(newValue >= cost);
}

// Clearing the shared flag silences the callback of the countdown being stopped, even if its
// time-up still arrives afterwards.
void FloorBlockedUI::stopTimer() {
    *armed_ = false;
    countdownEnd_.reset();
    unblockFloorTimer->pause();
}

void FloorBlockedUI::StartTimer(DateTime t) {
    // A countdown of an earlier set-up, or of a removal since finished, must not end into this one.
    stopTimer();
    if (!info || t == DateTime::minValue() || t == DateTime::maxValue()) return;
    // With a duration of 7200 seconds and a start 1800 seconds ago, 5400 remain. A removal that
    // ended while the game was closed gives a negative number.
    const double remaining = unblockTimeDuration - SynchronizedTime::timeSince(t).totalSeconds();
    // A new flag for each countdown: setting the old one back to true would revive the callback of
    // the countdown before it.
    armed_ = std::make_shared<bool>(true);
    unblockFloorTimer->setTimeUpCallback([weak = weak_from_this(), armed = armed_] {
        if (!*armed) return;
        *armed = false;
        if (const auto self = weak.lock()) self->TimerUpCallback();
    });
    // The end and the callback are in place before the start, because the time left may already be
    // used up.
    countdownEnd_ = t + Platform::TimeSpan::fromSeconds(unblockTimeDuration);
    unblockFloorTimer->start(remaining);
}

std::optional<Platform::TimeSpan> FloorBlockedUI::timeLeft() const {
    if (!countdownEnd_) return std::nullopt;
    // Measured against the synchronized clock rather than read from the timer element, and held at
    // zero when the end has passed but the removal is not yet finished.
    return std::max(SynchronizedTime::timeUntil(*countdownEnd_), Platform::TimeSpan());
}

// Missing and unblocked records both count as cleared. The two extreme dates are markers and are
// tested before any time arithmetic. For a real start the comparison is strict, so exactly 7200
// seconds into a 7200-second removal it still counts as running.
FloorBlockedUI::Removal FloorBlockedUI::removalOf(const std::string& mapID, std::int32_t row) const {
    const auto record = profile().getFloorRecord(mapID, row);
    if (!record || !record->blocked) return Removal::cleared;
    const DateTime start = record->startUnblockTime;
    if (start == DateTime::minValue()) return Removal::notStarted;
    if (start == DateTime::maxValue()) return Removal::finished;
    // Another row's removal lasts as its own table row says.
    const double duration = !info || info->row() == row ? unblockTimeDuration
                                                        : AdjustedMonsterRowInfo(row).softCurrencyUnlockTime() * 3600.0;
    return SynchronizedTime::timeSince(start).totalSeconds() > duration ? Removal::finished : Removal::running;
}

bool FloorBlockedUI::shows(const std::string& mapID, std::int32_t row) const {
    return info && mapID_ == mapID && info->row() == row;
}

void FloorBlockedUI::UpdateFloorState() {
    if (!info) return;
    const std::int32_t row = info->row();
    FloorBlockedState state = FloorBlockedState::removeProcess;
    // Being next in line is tested first, so a floor whose turn has not come shows `blocked`
    // whatever its start date says.
    if (!profile().isNextBlockedFloor(mapID_, row))
        state = FloorBlockedState::blocked;
    else if (unblockTimeStart == DateTime::minValue())
        state = FloorBlockedState::canRemove;
    else if (unblockTimeStart == DateTime::maxValue() ||
             SynchronizedTime::timeSince(unblockTimeStart).totalSeconds() > unblockTimeDuration)
        state = FloorBlockedState::unlockFloor;
    // A removal finished earlier shows the floor it uncovered.
    if (state == FloorBlockedState::unlockFloor) bg->setSpriteName(floorBackground(mapID_, row));
    floorBlockedState->setCurrentState(state);
}

void FloorBlockedUI::OnTimerChange(float remainTime) {
    // With 1800 of 7200 seconds left the bar is 0.75 full. A zero duration shows a full bar
    // instead of dividing by zero, and the clamp covers a time left below zero or above the
    // duration.
    const float fill = unblockTimeDuration > 0.0f ? 1.0f - remainTime / unblockTimeDuration : 1.0f;
    unblockTimerBar->setFillHorizontal(std::clamp(fill, 0.0f, 1.0f));
}

void FloorBlockedUI::TimerUpCallback() {
    if (info) finishRemoval(mapID_, info->row());
}

// A running removal is accepted as well as a finished one, since the advertisement and the
// shortcut end it early. The record is written even when the face has moved on to another row;
// only the view changes are skipped then.
void FloorBlockedUI::finishRemoval(const std::string& mapID, std::int32_t row) {
    const Removal removal = removalOf(mapID, row);
    if (removal == Removal::cleared || removal == Removal::notStarted) return;
    // A second call finds the latest date already stored and does not write it again.
    if (profile().GetUnblockTime(mapID, row) != DateTime::maxValue())
        profile().StartUnblockFloor(mapID, row, DateTime::maxValue());
    if (!shows(mapID, row)) return;
    // The record subscription is gated and may not have stopped the countdown, so it is stopped
    // here, which also keeps a late time-up from acting.
    stopTimer();
    bg->setSpriteName(floorBackground(mapID, row));
    floorBlockedState->setCurrentState(FloorBlockedState::unlockFloor);
}

void FloorBlockedUI::OnClickRemoveBarrier() {
    if (!info) return;
    const std::int32_t row = info->row();
    // Checked against the record and not the button, so a second click after the start pays
    // nothing.
    if (!profile().isNextBlockedFloor(mapID_, row) || removalOf(mapID_, row) != Removal::notStarted) return;
    const mpz_class& cost = info->blockageSoftCurrencyCost;
    if (profile().getActiveSoftCurrencyMoney() < cost) return;
    profile().reduceActiveSoftCurrencyMoney(cost);
    // No timer is started here: the new start date in the record reaches `StartTimer` through the
    // subscription.
    profile().StartUnblockFloor(mapID_, row, SynchronizedTime::now());
    floorBlockedState->setCurrentState(FloorBlockedState::removeProcess);
}

void FloorBlockedUI::OnClickWatchAdBtn() {
    if (!info) return;
    // Copied, because the face may be set up for another row or world before the advertisement
    // ends.
    const std::string mapID = mapID_;
    const std::int32_t row = info->row();
    if (profile().IsWatchedVideo(mapID, row) || removalOf(mapID, row) != Removal::running) return;
    const std::weak_ptr<FloorBlockedUI> weak = weak_from_this();
    showRewardedAd(kAdOffer, [weak, mapID, row] {
        const auto self = weak.lock();
        // The answer belongs to the floor clicked, and only while its rock is still being removed.
        if (!self || self->removalOf(mapID, row) != Removal::running) return;
        profile().UpdateWatchedVideo(mapID, row, true);
        // The record keeps the mark in any case, but the button belongs to whichever row is shown
        // now.
        if (self->shows(mapID, row)) self->UpdateWatchAdBtn(true);
        self->finishRemoval(mapID, row);
    });
}

void FloorBlockedUI::OnClickSpeedUpBtn() {
    if (!info || removalOf(mapID_, info->row()) != Removal::running) return;
    // The price is charged only after the running check, and `TimerUpCallback` then stores the
    // finished date, so a further click is not charged.
    const mpz_class cost(info->unlockFastForwardCost());
    if (profile().getHardCurrencyMoney() < cost) return;
    profile().reduceMoney(CurrencyType::Hard, cost);
    TimerUpCallback();
}

void FloorBlockedUI::OnClickUnlockFloorBtn() {
    if (!info || removalOf(mapID_, info->row()) != Removal::finished) return;
    // The record is unblocked before the controller is told, so the floor enters its locked state
    // with the rock already cleared.
    profile().unblockFloor(mapID_, info->row());
    floorCtrl().OnFloorUnblock();
}

}  // namespace Brask::Quarvel
