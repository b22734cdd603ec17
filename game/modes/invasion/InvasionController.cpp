/*
 * Keeps the invaded regions of the running event and wears them down by the damage rate of their
 * towers. A repeated task calls AllRegionDealMonsterDamage, which charges each region for the time
 * since its lastUpdateTime, so a long gap is made up in one call. Changes go through
 * UpdateRegionRecord, which edits a copy and publishes it. A cleared region gives its reward, and
 * once the whole wave is cleared the task cancels itself.
 */
#include "game/modes/invasion/InvasionController.h"

#include <algorithm>
#include <memory>
#include <set>

#include <fmt/format.h>

#include "framework/foundation/LumException.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/host/time/SynchronizedTime.h"
#include "game/modes/invasion/InvasionInfo.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/flow/DevMain.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

namespace {

constexpr float kFirstDamageDelay = 1.5F;

InventoryController& inventory() { return InventoryController::instance(); }

}  // namespace

InvasionRecord InvasionController::invasionRecord() const { return invasionRecordSeq_->content(); }

bool InvasionController::clearedWave() const {
    // With no regions both counts are 0 and would match, so an empty set is ruled out first.
    const std::int32_t regions = regionRecordSet_->count();
    return regions > 0 && clearedRegionCount() == regions;
}

std::int32_t InvasionController::clearedRegionCount() const {
    std::int32_t cleared = 0;
    for (const auto& [index, region] : *regionRecordSet_) cleared += region.cleared ? 1 : 0;
    return cleared;
}

bool InvasionController::activeInvasion() const { return invasionRecord().isActive(); }

void InvasionController::logInactive(const char* what, std::int32_t regionIndex) {
    Platform::Debug::logError(fmt::format("{0}{1}", what, regionIndex));
}

void InvasionController::publishRegion(RegionRecord record) { regionRecordSet_->update(std::move(record)); }

void InvasionController::publishRecord(InvasionRecord record) { invasionRecordSeq_->setContent(std::move(record)); }

// Indices to drop are collected first, because removing from the set while walking it could break
// the iteration. Regions in both the old and the new list are overwritten, not removed and added
// again.
void InvasionController::replaceRegions(const std::vector<RegionRecord>& records) {
    std::set<std::int32_t> kept;
    for (const RegionRecord& record : records) kept.insert(record.regionIndex);
    std::vector<std::int32_t> gone;
    for (const auto& [index, region] : *regionRecordSet_) {
        if (!kept.contains(index)) gone.push_back(index);
    }
    for (const std::int32_t index : gone) regionRecordSet_->remove(index);
    for (const RegionRecord& record : records) regionRecordSet_->upsert(record);
}

bool InvasionController::debugLogging() {
    // Without a DevMain the run counts as not debug, so nothing private is logged.
    const DevMain* const root = DevMain::instance();
    return root != nullptr && root->debug;
}

void InvasionController::GenerateNewInvasion() {
    const InvasionRecord record = invasionRecord();
    // The player's wave goes into the log only in a debug run.
    if (debugLogging()) {
        Platform::Debug::log(fmt::format("Generate New Regions Set From Invasion Record: Score {0}", record.score));
    }
    // The score is the wave, counted from 1, while rows count from 0: score 1 uses row 0.
    const InvasionMultiplierInfo& row = InvasionMultiplierInfoManager::instance().get(record.score - 1);
    // Built whole before the set changes, so a region the table lacks leaves the set as it was.
    replaceRegions(regionsOf(record.list, row));
    inventory().ClearInvasionTowerDictionary();
}

std::vector<RegionRecord> InvasionController::regionsOf(const std::vector<std::int32_t>& list,
                                                        const InvasionMultiplierInfo& row) {
    std::vector<RegionRecord> regions;
    const std::size_t used = std::min(list.size(), kInvadedRegions);
    regions.reserve(used);
    for (std::size_t p = 0; p < used; ++p) {
        // The position in the list decides the kind, not the region index: positions 0 to 2 are
        // heavy, 3 to 10 small. Reordering the list therefore changes which regions are heavy.
        const bool heavy = p < static_cast<std::size_t>(HEAVY_INVASION_COUNT);
        const RegionState state = heavy ? RegionState::HeavyInvasion : RegionState::SmallInvasion;
        regions.emplace_back(list[p], state, row);
    }
    return regions;
}

void InvasionController::ResetInvasion() {
    Platform::Debug::log("Clear Invasion Regions");
    regionRecordSet_->removeAll();
    inventory().ClearInvasionTowerDictionary();
}

// Charges one region for the time since its last update. Works on a copy taken at the start, and
// does nothing for an unknown region but log an error.
void InvasionController::DealMonsterDamage(std::int32_t regionIndex) {
    RegionRecord region;
    if (!regionRecordSet_->tryGetValue(regionIndex, region)) {
        logInactive("Deal Damage on Inactive Invasion Region: ", regionIndex);
        return;
    }
    const Platform::DateTime end = invasionRecord().currentInvasionEndDate;
    const Platform::DateTime now = SynchronizedTime::now();
    // Time after the event's end is not charged: with the end at 12:00:00, a last update at
    // 11:59:50 and now 12:05, the towers get 10 seconds.
    const Platform::DateTime t = now > end ? end : now;
    // Also covers a clock that has moved backwards, which would otherwise give negative damage and
    // heal the monsters.
    if (t <= region.lastUpdateTime || region.cleared) return;
    if (region.totalDps.IsZero() || region.currentTotalMonsterHp <= 0) {
        // Towers assigned later do not charge the idle interval.
        UpdateRegionRecord(regionIndex, [t](RegionRecord& r) { r.lastUpdateTime = t; });
        return;
    }
    const BigIntFloat seconds((t - region.lastUpdateTime).totalSeconds());
    const mpz_class damage = static_cast<mpz_class>(region.totalDps * seconds);
    // At a rate of 5 over 10 seconds the damage is 50: 120 hit points become 70, while 40 become
    // -10, which counts as cleared and is stored as 0.
    const mpz_class hp = region.currentTotalMonsterHp - damage;
    const bool cleared = hp <= 0;
    if (cleared) GiveClearRegionReward(regionIndex);
    // Hit points, time and the cleared flag change in one publication, so observers do not see the
    // new hit points with the old time.
    UpdateRegionRecord(regionIndex, [&](RegionRecord& r) {
        r.currentTotalMonsterHp = cleared ? mpz_class(0) : hp;
        r.lastUpdateTime = t;
        r.cleared = cleared;
    });
    if (!cleared) UpdateTowers(regionIndex, std::nullopt);
    CheckClearInvasion();
}

void InvasionController::AllRegionDealMonsterDamage() {
    if (clearedWave()) {
        CancelDamageSchedule();
        return;
    }
    // The keys are copied because DealMonsterDamage publishes into the same set, which must not
    // change under a running loop.
    std::vector<std::int32_t> keys;
    for (const auto& [index, region] : *regionRecordSet_) keys.push_back(index);
    for (const std::int32_t key : keys) DealMonsterDamage(key);
}

void InvasionController::RegionSelectTower(std::int32_t regionIndex, const std::vector<TowerItemPtr>& towers) {
    DealMonsterDamage(regionIndex);
    UpdateTowers(regionIndex, towers);
}

void InvasionController::RestartDamageSchedule() {
    // Cancelling first keeps a second call from leaving two tasks that both run. The new task
    // starts after 1.5 seconds and then repeats every 10.
    CancelDamageSchedule();
    scheduledDamageTask_ = LumEngine::scheduler::SchedulerFactory::getScheduler()->addRepeatedFixTimeSchedule(
        kFirstDamageDelay, HP_CALCULATION_INTERVAL, [this] { AllRegionDealMonsterDamage(); });
}

void InvasionController::CancelDamageSchedule() {
    if (scheduledDamageTask_) scheduledDamageTask_->dispatch();
    // Emptying the handle makes a further cancel do nothing.
    scheduledDamageTask_.reset();
}

Platform::TimeSpan InvasionController::GetCountDownDate() const {
    const InvasionRecord record = invasionRecord();
    const Platform::DateTime now = SynchronizedTime::now();
    const Platform::DateTime start = record.currentInvasionStartDate;
    const Platform::DateTime end = record.currentInvasionEndDate;
    // The start counts only if it lies before the end; otherwise the end alone decides. Past the
    // end the count runs to 12 hours later: one hour after it, 11 hours are left, and beyond the
    // 12 the result is negative.
    if (now < start && start < end) return start - now;
    if (now < end) return end - now;
    return (end + Platform::TimeSpan::fromHours(12)) - now;
}

}  // namespace Brask::Quarvel
