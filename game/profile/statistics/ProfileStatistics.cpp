/*
 * Refreshes the player's statistics record, adds play time to it and raises the prestige level.
 * The refresh and the play time edit the current record in place, while a prestige step swaps in a
 * changed copy and then has the idle cash summed again.
 */
#include <cmath>

#include "framework/host/time/SynchronizedTime.h"
#include "game/profile/ProfileNeighbours.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/statistics/StatisticsHelper.h"
#include "game/shell/data/rows/WorldPrestigeInfo.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

void UserProfileController::updateStatistics() {
    const auto record = statistics->content();
    StatisticsHelper& counts = StatisticsHelper::instance();
    counts.getStatistics();
    record->ownedCash = getCurrencyMoney(CurrencyType::Soft);
    record->shaftCount = counts.totalFloorCount;
    record->towerCount = InventoryController::instance().towerSeq->count();
    record->uniqueTower = counts.uniqueTowerCount;
    // Several days without a refresh count as one login day.
    if (SynchronizedTime::startOfDay() > record->timestamp.date()) {
        resetAllDailyLimit();
        ++record->totalLoginDay;
    }
    // Stamped only after the day check, which compares today with the previous refresh; stamped
    // earlier, no new login day would be counted.
    record->timestamp = SynchronizedTime::now();
    record->idleCashRate = ProfileNeighbours::instance().allWorldIdleCashRate().toString() + "/s";
}

void UserProfileController::countPlayTime(float deltaSeconds) {
    if (statistics->count() == 0) return;
    const float ticks = deltaSeconds * 10'000'000.0F;
    // Casting NaN or an infinity to an integer is undefined, so such a step is dropped.
    if (!std::isfinite(ticks)) return;
    // A tick is 100 ns, so 0.5 s adds 5,000,000; a fraction of a tick is lost.
    statistics->content()->totalActivePlayTime += Platform::TimeSpan(static_cast<std::int64_t>(std::trunc(ticks)));
}

bool UserProfileController::PrestigeLevelNotMax() const {
    // Levels start at 0, so with 5 rows the top level is 4: level 3 may still rise, level 4 may
    // not. An empty table allows no rise.
    const auto rows = static_cast<std::int32_t>(PrestigeInfoManager::instance()->allValues().size());
    return GetPrestigeLevel() < rows - 1;
}

void UserProfileController::IncreaseWorldPrestigeLevel() {
    if (!PrestigeLevelNotMax()) {
        Platform::Debug::logError("Max Level");
        return;
    }
    auto next = std::make_shared<StatisticsRecord>(*statistics->content());
    ++next->prestigeLevel;
    statistics->setContent(std::move(next));
    ProfileNeighbours::instance().sumIdleCash();
}

}  // namespace Brask::Quarvel
