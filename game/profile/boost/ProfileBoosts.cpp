/*
 * Keeps the profile's boost list and a timer for the end of running boosts. Activating a boost
 * either adds a record or lengthens a running one, then schedules its end, when the idle total is
 * summed again. Records in the list are shared and constant, so a change is made on a copy that is
 * set back at the same index. The schedule map is keyed by multiplier, and the queries pass a
 * snapshot of the list to the timeline functions.
 */
#include <fmt/format.h>

#include "framework/host/time/SynchronizedTime.h"
#include "game/profile/ProfileNeighbours.h"
#include "game/profile/UserProfileController.h"

namespace Brask::Quarvel {
namespace {
// Used only to lengthen a running advertisement boost; a new one takes its 120 minutes from the
// parsed id, so the two values must change together.
constexpr std::int32_t kAdBoostExtensionMinutes = 120;
}  // namespace

BoostList UserProfileController::boosts() const {
    BoostList list;
    for (std::int32_t i = 0; i < boostMultiplierSeq->count(); ++i) list.push_back(boostMultiplierSeq->get(i));
    return list;
}

// Gives the first match or -1. Advertisement boosts are skipped, so a bought boost never lengthens
// one of them.
std::int32_t UserProfileController::GetActiveBoostIndex(std::int32_t multiplier) const {
    const Platform::DateTime now = SynchronizedTime::now();
    for (std::int32_t i = 0; i < boostMultiplierSeq->count(); ++i) {
        const auto& boost = *boostMultiplierSeq->get(i);
        if (boost.multiplier == multiplier && boost.isBoostActive(now) && !boost.adBoost) return i;
    }
    return -1;
}

void UserProfileController::ActivateBoost(const BoostInfo& row) {
    const std::int32_t i = GetActiveBoostIndex(row.boostMultiplier);
    if (i < 0) {
        const auto added = std::make_shared<const BoostMultiplierRecord>(row, SynchronizedTime::now());
        boostMultiplierSeq->add(added);
        scheduleBoost(*added);
        return;
    }
    BoostMultiplierRecord copy = *boostMultiplierSeq->get(i);
    // Cancelling comes before scheduling because both use the map entry of this multiplier; the
    // other way round, the new entry would be erased.
    cancelBoostSchedule(copy.multiplier);
    copy.display = true;
    // The start stays, so the end moves by the added time: 120 minutes bought twice run 240 from
    // the first start.
    copy.durationInMinutes += row.boostDurationMinutes;
    boostMultiplierSeq->set(i, std::make_shared<const BoostMultiplierRecord>(copy));
    scheduleBoost(copy);
}

void UserProfileController::GiveAdBoost() {
    if (getDailyLimitRemaining(DailyLimitType::AdBoost_watchAd) <= 0) return;
    useDailyLimit(DailyLimitType::AdBoost_watchAd);
    // Read again after the use above, so the warning comes with the last boost of the limit.
    if (getDailyLimitRemaining(DailyLimitType::AdBoost_watchAd) <= 0 && showAdBoostWarning) showAdBoostWarning();

    const auto row = BoostInfoManager::get(fmt::format("{}xboost{}h", 2, 2));
    if (!row) throw LumEngine::InvalidOperationException("the advertisement boost id does not parse");
    const Platform::DateTime now = SynchronizedTime::now();
    for (std::int32_t i = 0; i < boostMultiplierSeq->count(); ++i) {
        const auto& running = *boostMultiplierSeq->get(i);
        // An ended advertisement boost is left as it is, and a new record is added when none is
        // still running.
        if (!running.adBoost || running.endTime() <= now) continue;
        BoostMultiplierRecord copy = running;
        cancelBoostSchedule(copy.multiplier);
        // With 90 minutes left, the boost now ends in 210.
        copy.durationInMinutes += kAdBoostExtensionMinutes;
        boostMultiplierSeq->set(i, std::make_shared<const BoostMultiplierRecord>(copy));
        scheduleBoost(copy);
        return;
    }
    BoostMultiplierRecord added(*row, now);
    added.adBoost = true;
    boostMultiplierSeq->add(std::make_shared<const BoostMultiplierRecord>(added));
    scheduleBoost(added);
}

void UserProfileController::RemoveBoost(Platform::DateTime lastCollected) {
    // Walking backwards keeps the indexes still to be visited valid after removeAt.
    for (std::int32_t i = boostMultiplierSeq->count() - 1; i >= 0; --i) {
        const auto boost = boostMultiplierSeq->get(i);
        // Boosts that ended at or after the last collection stay, so multipliers asked for moments
        // since then still include them.
        if (boost->endTime() >= lastCollected) continue;
        cancelBoostSchedule(boost->multiplier);
        boostMultiplierSeq->removeAt(i);
    }
}

std::vector<Platform::DateTime> UserProfileController::GetBoostTimeStampList(Platform::DateTime startTime) const {
    return boostTimeStamps(boosts(), startTime, SynchronizedTime::now());
}

std::int32_t UserProfileController::GetActiveMultiplierAtTimeStamp(Platform::DateTime timeStamp) const {
    // Without a purchase record the bought multiplier counts as 0, leaving just the boosts.
    const PurchaseRecord* bought = purchase();
    return activeMultiplierAt(boosts(), bought ? bought->incomeMultiplier : 0, timeStamp);
}

std::int32_t UserProfileController::GetTotalMultiplierAtTimeStamp(Platform::DateTime timeStamp) const {
    const PurchaseRecord* bought = purchase();
    return totalMultiplierAt(boosts(), bought ? bought->incomeMultiplier : 0, bought ? bought->idleCashMultiplier : 0,
                             timeStamp);
}

// The latest end may already be past, as ended boosts count too; without an advertisement boost
// the answer is now.
Platform::DateTime UserProfileController::GetAdBoostEndTime() const {
    std::optional<Platform::DateTime> latest;
    for (const auto& boost : boosts()) {
        if (boost->adBoost && (!latest || boost->endTime() > *latest)) latest = boost->endTime();
    }
    return latest.value_or(SynchronizedTime::now());
}

bool UserProfileController::IsAdBoostActive() const {
    const Platform::DateTime now = SynchronizedTime::now();
    const BoostList list = boosts();
    return std::ranges::any_of(list, [now](const auto& boost) { return boost->adBoost && boost->endTime() > now; });
}

// Appends to the list without clearing it. Ended boosts are copied before being hidden, so the
// saved records stay unchanged.
void UserProfileController::setupBoostRecords(const std::vector<RecordPtr<BoostMultiplierRecord>>& saved) {
    const Platform::DateTime now = SynchronizedTime::now();
    for (const auto& boost : saved) {
        if (boost->isBoostActive(now)) {
            boostMultiplierSeq->add(boost);
        } else {
            // An ended boost is hidden before anyone sees it.
            auto hidden = std::make_shared<BoostMultiplierRecord>(*boost);
            hidden->display = false;
            boostMultiplierSeq->add(std::move(hidden));
        }
    }
    for (std::int32_t i = 0; i < boostMultiplierSeq->count(); ++i) {
        const auto boost = boostMultiplierSeq->get(i);
        if (boost->isBoostActive(now)) scheduleBoost(*boost);
    }
}

void UserProfileController::scheduleBoost(const BoostMultiplierRecord& record) {
    const auto delay = static_cast<float>((record.endTime() - SynchronizedTime::now()).totalSeconds());
    // Copied out because the callback runs later, when the caller's record, often a local copy, is
    // gone.
    const std::int32_t multiplier = record.multiplier;
    boostScheduleDic_[multiplier] =
        boostScheduler_->addFrameTimeSchedule(delay, [this, multiplier] {
            // Removed first, so a later cancel for this multiplier does not find a schedule that
            // has already fired.
            boostScheduleDic_.erase(multiplier);
            // The game's idle total was computed with this multiplier in it.
            ProfileNeighbours::instance().sumIdleCash();
        });
}

void UserProfileController::cancelBoostSchedule(std::int32_t multiplier) {
    const auto found = boostScheduleDic_.find(multiplier);
    // Normal for a boost whose end has already fired or that was never scheduled.
    if (found == boostScheduleDic_.end()) return;
    found->second.dispatch();
    boostScheduleDic_.erase(found);
}

void UserProfileController::clearBoostSchedules() {
    boostScheduleDic_.clear();
    boostScheduler_->clearAll();
}

}  // namespace Brask::Quarvel
