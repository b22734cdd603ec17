#include "game/modes/invasion/InvasionController.h"

#include <algorithm>
#include <memory>
#include <set>

#include <fmt/format.h>

#include "framework/foundation/LumException.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/host/time/SynchronizedTime.h"
#include "game/mine/towers/TowerDps.h"
#include "game/modes/invasion/InvasionInfo.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

namespace {

constexpr float kFirstDamageDelay = 1.5F;
// A projected clear further off than 100 days is shown as never.
constexpr float kLongestClearSeconds = 8'640'000.0F;
constexpr const char* kDoubleTokenProduct = "doubleinvasiontoken";
constexpr const char* kDoubleTokenSubscription = "double30invasiontoken";

InventoryController& inventory() { return InventoryController::instance(); }

// The tower's damage per second; none (logged) when its row or level is missing.
std::optional<BigIntFloat> towerDps(const TowerItem& tower) {
    TowerInfoManager::Row info;
    if (!TowerInfoManager::instance()->tryGetValue(tower.id, info) || !info) {
        Platform::Debug::logError(fmt::format("Tower {0} has no tower row: it deals no invasion damage", tower.id));
        return std::nullopt;
    }
    try {
        return TowerDps::atLevel(*info, tower.level);
    } catch (const LumEngine::KeyNotFoundException&) {
        Platform::Debug::logError(
            fmt::format("Tower {0} has no level {1}: it deals no invasion damage", tower.id, tower.level));
        return std::nullopt;
    }
}

}  // namespace

InvasionController& InvasionController::instance() {
    return *LazySingleton<InvasionController>::get([] { return std::make_unique<InvasionController>(); });
}

void InvasionController::resetForTests() { LazySingleton<InvasionController>::reset(); }

InvasionController::InvasionController()
    : leaderboardSeq_(LumEngine::observable::MutableSeq<LeaderboardLine>::create()),
      userRank_(LumEngine::observable::MutableSingleSeq<RankLine>::create(RankLine(-1, 1))),
      invasionRecordSeq_(LumEngine::observable::MutableSingleSeq<InvasionRecord>::create(InvasionRecord{})),
      regionRecordSet_(Regions::create([](const RegionRecord& record) { return record.regionIndex; })) {}

InvasionController::~InvasionController() { CancelDamageSchedule(); }

InvasionRecord InvasionController::invasionRecord() const { return invasionRecordSeq_->content(); }

bool InvasionController::clearedWave() const {
    if (regionRecordSet_->count() == 0) return false;
    for (const auto& [index, region] : *regionRecordSet_) {
        if (!region.cleared) return false;
    }
    return true;
}

bool InvasionController::activeInvasion() const { return invasionRecord().isActive(); }

void InvasionController::logInactive(const char* what, std::int32_t regionIndex) {
    Platform::Debug::logError(fmt::format("{0}{1}", what, regionIndex));
}

void InvasionController::publishRegion(RegionRecord record) { regionRecordSet_->update(std::move(record)); }

void InvasionController::publishRecord(InvasionRecord record) { invasionRecordSeq_->setContent(std::move(record)); }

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

void InvasionController::GenerateNewInvasion() {
    const InvasionRecord record = invasionRecord();
    Platform::Debug::log(
        fmt::format("Generate New Regions Set From Invasion Record: Score {0}", record.score));
    const InvasionMultiplierInfo& row = InvasionMultiplierInfoManager::instance().get(record.score - 1);
    // Built whole before the set changes, so a region the table lacks leaves the set as it was.
    std::vector<RegionRecord> regions;
    const std::size_t used =
        std::min(record.list.size(), static_cast<std::size_t>(HEAVY_INVASION_COUNT + SMALL_INVASION_COUNT));
    for (std::size_t p = 0; p < used; ++p) {
        const bool heavy = p < static_cast<std::size_t>(HEAVY_INVASION_COUNT);
        const RegionState state = heavy ? RegionState::HeavyInvasion : RegionState::SmallInvasion;
        regions.emplace_back(record.list[p], state, row);
    }
    replaceRegions(regions);
    inventory().ClearInvasionTowerDictionary();
}

void InvasionController::ResetInvasion() {
    Platform::Debug::log("Clear Invasion Regions");
    regionRecordSet_->removeAll();
    inventory().ClearInvasionTowerDictionary();
}

void InvasionController::DealMonsterDamage(std::int32_t regionIndex) {
    RegionRecord region;
    if (!regionRecordSet_->tryGetValue(regionIndex, region)) {
        logInactive("Deal Damage on Inactive Invasion Region: ", regionIndex);
        return;
    }
    const Platform::DateTime end = invasionRecord().currentInvasionEndDate;
    const Platform::DateTime now = SynchronizedTime::now();
    const Platform::DateTime t = now > end ? end : now;
    if (t <= region.lastUpdateTime || region.cleared) return;
    if (region.totalDps.IsZero() || region.currentTotalMonsterHp <= 0) {
        // Towers assigned later do not charge the idle interval.
        UpdateRegionRecord(regionIndex, [t](RegionRecord& r) { r.lastUpdateTime = t; });
        return;
    }
    const BigIntFloat seconds((t - region.lastUpdateTime).totalSeconds());
    const mpz_class damage = static_cast<mpz_class>(region.totalDps * seconds);
    const mpz_class hp = region.currentTotalMonsterHp - damage;
    const bool cleared = hp <= 0;
    if (cleared) GiveClearRegionReward(regionIndex);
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
    std::vector<std::int32_t> keys;
    for (const auto& [index, region] : *regionRecordSet_) keys.push_back(index);
    for (const std::int32_t key : keys) DealMonsterDamage(key);
}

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
            if (tower && inventory().getTowerItem(tower->itemID)) owned.push_back(tower);
        }
    }
    BigIntFloat total;
    for (const TowerItemPtr& tower : owned) {
        if (const auto dps = towerDps(*tower)) total = total + *dps;
    }
    Platform::DateTime expected = Platform::DateTime::maxValue();
    if (total > BigIntFloat::Zero()) {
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
        inventory().UpdateInvasionTower(regionIndex, dropped, {});
    }
    const bool newList = !updateOnly || !dropped.empty();
    UpdateRegionRecord(regionIndex, [&](RegionRecord& r) {
        if (newList) r.towerList = ids;
        r.totalDps = total;
        r.expectedClearTime = expected;
    });
}

void InvasionController::RegionSelectTower(std::int32_t regionIndex, const std::vector<TowerItemPtr>& towers) {
    DealMonsterDamage(regionIndex);
    UpdateTowers(regionIndex, towers);
}

void InvasionController::GiveClearRegionReward(std::int32_t regionIndex) {
    RegionRecord region;
    if (!regionRecordSet_->tryGetValue(regionIndex, region)) {
        logInactive("Updating Inactive Invasion Region: ", regionIndex);
        return;
    }
    const InvasionMultiplierInfo& row = InvasionMultiplierInfoManager::instance().get(invasionRecord().score - 1);
    const std::string& command =
        region.regionState() == RegionState::SmallInvasion ? row.normalReward : row.heavyReward;
    // The tables were checked when fetched; a command that still fails is logged there.
    const auto reward = InventoryController::checkedRewardString(command);
    if (!reward) return;
    (void)inventory().dispatchReward(reward->type, reward->id, GetRewardMultiplier() * reward->amount, true);
}

std::int32_t InvasionController::GetRewardMultiplier() const {
    const UserProfileController& profile = UserProfileController::instance();
    std::int32_t m = 0;
    if (profile.GetIAPPurchasedTimes(kDoubleTokenProduct) >= 1) m += 2;
    if (profile.IsSubscribing(kDoubleTokenSubscription)) m += 2;
    return m == 0 ? 1 : m;
}

void InvasionController::RestartDamageSchedule() {
    CancelDamageSchedule();
    scheduledDamageTask_ = LumEngine::scheduler::SchedulerFactory::getScheduler()->addRepeatedFixTimeSchedule(
        kFirstDamageDelay, HP_CALCULATION_INTERVAL, [this] { AllRegionDealMonsterDamage(); });
}

void InvasionController::CancelDamageSchedule() {
    if (scheduledDamageTask_) scheduledDamageTask_->dispatch();
    scheduledDamageTask_.reset();
}

Platform::TimeSpan InvasionController::GetCountDownDate() const {
    const InvasionRecord record = invasionRecord();
    const Platform::DateTime now = SynchronizedTime::now();
    const Platform::DateTime start = record.currentInvasionStartDate;
    const Platform::DateTime end = record.currentInvasionEndDate;
    if (now < start && start < end) return start - now;
    if (now < end) return end - now;
    return (end + Platform::TimeSpan::fromHours(12)) - now;
}

}  // namespace Brask::Quarvel
