/*
 * Works out what a region's towers do to its monsters and pays out a cleared region. UpdateTowers
 * filters the towers to the owned ones, sums their damage rates, projects the clear time from the
 * hit points left, and writes list, rate and time back to the record. GiveClearRegionReward picks
 * the reward command by wave and region state and scales it with GetRewardMultiplier. Both log and
 * stop when the region has no record.
 */
#include "game/modes/invasion/InvasionController.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/foundation/LumException.h"
#include "framework/host/time/SynchronizedTime.h"
#include "game/mine/towers/TowerDps.h"
#include "game/modes/invasion/InvasionInfo.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "platform/Debug.h"

// The towers' damage rate of a region and a cleared region's reward.

namespace Brask::Quarvel {

namespace {

// A projected clear further off than 100 days is shown as never.
constexpr float kLongestClearSeconds = 8'640'000.0F;
constexpr const char* kDoubleTokenProduct = "doubleinvasiontoken";
constexpr const char* kDoubleTokenSubscription = "double30invasiontoken";

InventoryController& inventory() { return InventoryController::instance(); }

// The tower's damage per second; none (logged) when its row or level is missing.
std::optional<BigIntFloat> towerDps(const TowerItem& tower) {
    TowerInfoManager::Row info;
    // The lookup can succeed and still hand back a null row, so both are tested.
    if (!TowerInfoManager::instance()->tryGetValue(tower.id, info) || !info) {
        Platform::Debug::logError(fmt::format("Tower {0} has no tower row: it deals no invasion damage", tower.id));
        return std::nullopt;
    }
    // A level missing from the row arrives as an exception; catching it here lets the region's
    // other towers still count.
    try {
        return TowerDps::atLevel(*info, tower.level);
    } catch (const LumEngine::KeyNotFoundException&) {
        Platform::Debug::logError(
            fmt::format("Tower {0} has no level {1}: it deals no invasion damage", tower.id, tower.level));
        return std::nullopt;
    }
}

}  // namespace

// Without towers, the region's own list is checked again and its numbers recomputed; with a list,
// even an empty one, that list replaces the old one.
void InvasionController::UpdateTowers(std::int32_t regionIndex,
                                      const std::optional<std::vector<TowerItemPtr>>& towers) {
    RegionRecord region;
    if (!regionRecordSet_->tryGetValue(regionIndex, region)) {
        logInactive("Updating Tower List for Inactive Invasion Region: ", regionIndex);
        return;
    }
    const bool updateOnly = !towers;
    // Only towers still owned count; a sold one leaves the region.
    std::vector<TowerItemPtr> owned;
    // Filled only when the region's own list is checked: the ids whose tower the inventory no
    // longer has.
    std::vector<Platform::Guid> dropped;
    if (updateOnly) {
        for (const Platform::Guid& id : region.towerList) {
            if (TowerItemPtr tower = inventory().getTowerItem(id)) {
                owned.push_back(std::move(tower));
            } else {
                dropped.push_back(id);
            }
        }
    } else {
        for (const TowerItemPtr& tower : *towers) {
            // Null entries and towers not in the inventory are skipped without a log.
            if (tower && inventory().getTowerItem(tower->itemID)) owned.push_back(tower);
        }
    }
    BigIntFloat total;
    for (const TowerItemPtr& tower : owned) {
        if (const auto dps = towerDps(*tower)) total = total + *dps;
    }
    // The maximum date stands for never. It stays when the towers deal no damage or would need
    // longer than the limit.
    Platform::DateTime expected = Platform::DateTime::maxValue();
    if (total > BigIntFloat::Zero()) {
        // The test above keeps this from dividing by zero. With 7200 hit points left and a rate of
        // 2, it gives 3600 seconds, so the clear is expected in an hour.
        const auto seconds = static_cast<float>(BigIntFloat(region.currentTotalMonsterHp) / total);
        if (seconds <= kLongestClearSeconds) {
            expected = SynchronizedTime::now() + Platform::TimeSpan::fromSeconds(static_cast<double>(seconds));
        }
    }
    std::vector<Platform::Guid> ids;
    ids.reserve(owned.size());
    for (const TowerItemPtr& tower : owned) ids.push_back(tower->itemID);
    if (!updateOnly) {
        inventory().UpdateInvasionTower(regionIndex, region.towerList, ids);
    } else if (!dropped.empty()) {
        // Only the lost towers are passed, with nothing in their place. If a region holds A, B and
        // C and B is gone, the call gets B alone and A and C keep their assignment.
        inventory().UpdateInvasionTower(regionIndex, dropped, {});
    }
    const bool newList = !updateOnly || !dropped.empty();
    // The three fields go in one update because the rate and the clear time hold only for this
    // tower list. The list itself is left alone when nothing in it changed.
    UpdateRegionRecord(regionIndex, [&](RegionRecord& r) {
        if (newList) r.towerList = ids;
        r.totalDps = total;
        r.expectedClearTime = expected;
    });
}

void InvasionController::GiveClearRegionReward(std::int32_t regionIndex) {
    RegionRecord region;
    if (!regionRecordSet_->tryGetValue(regionIndex, region)) {
        logInactive("Updating Inactive Invasion Region: ", regionIndex);
        return;
    }
    // Waves are read one below the score: score 1 takes row 0.
    const InvasionMultiplierInfo& row = InvasionMultiplierInfoManager::instance().get(invasionRecord().score - 1);
    // The region view chooses its shown reward by the same test, so a change here must be made
    // there too.
    const std::string& command =
        region.regionState() == RegionState::SmallInvasion ? row.normalReward : row.heavyReward;
    // The tables were checked when fetched; a command that still fails is logged there.
    const auto reward = InventoryController::checkedRewardString(command);
    if (!reward) return;
    (void)inventory().dispatchReward(reward->type, reward->id, GetRewardMultiplier() * reward->amount, true);
}

// The two purchases add up: neither gives 1, either one gives 2, and both give 4. The region view
// multiplies its shown amount by the same value.
std::int32_t InvasionController::GetRewardMultiplier() const {
    const UserProfileController& profile = UserProfileController::instance();
    std::int32_t m = 0;
    if (profile.GetIAPPurchasedTimes(kDoubleTokenProduct) >= 1) m += 2;
    if (profile.IsSubscribing(kDoubleTokenSubscription)) m += 2;
    return m == 0 ? 1 : m;
}

}  // namespace Brask::Quarvel
