/*
 * Recounts floors per world and then sums them into totals, starting from nothing on each call.
 * Callers run the count first and then read the fields, which go stale as soon as the profile
 * changes.
 */
#include "game/profile/statistics/StatisticsHelper.h"

#include <memory>

#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/data/rows/WorldInfo.h"

namespace Brask::Quarvel {

StatisticsHelper& StatisticsHelper::instance() {
    return *LazySingleton<StatisticsHelper>::get([] { return std::make_unique<StatisticsHelper>(); });
}

void StatisticsHelper::resetForTests() { LazySingleton<StatisticsHelper>::reset(); }

void StatisticsHelper::getStatistics() {
    totalFloorDict = {};
    activeFloorDict = {};
    uniqueTowerCount = InventoryController::instance().collectionMap()->count();
    const auto worlds = WorldInfoManager::instance()->allValues();
    for (const auto& world : worlds) {
        // Seeding a zero for each listed world lets the summing loop, and readers using `at`, find
        // worlds without a single unlocked floor.
        totalFloorDict[world->worldID] = 0;
        activeFloorDict[world->worldID] = 0;
    }
    const auto floors = UserProfileController::instance().floorRecordSet->values();
    for (std::int32_t i = 0; i < floors->count(); ++i) {
        const auto floor = floors->get(i);
        if (!floor->unlocked) continue;
        // Without this check, the increment below would add an entry for a world outside the
        // table.
        if (!totalFloorDict.contains(floor->mapID)) continue;
        ++totalFloorDict[floor->mapID];
        // Active floors are a subset of the unlocked ones: 3 unlocked with 2 occupied gives total
        // 3, active 2 and idle 1.
        if (!floor->characterID.isEmpty()) ++activeFloorDict[floor->mapID];
    }
    totalFloorCount = 0;
    activeFloorCount = 0;
    for (const auto& world : worlds) {
        totalFloorCount += totalFloorDict.at(world->worldID);
        activeFloorCount += activeFloorDict.at(world->worldID);
    }
}

}  // namespace Brask::Quarvel
