/*
 * Fills the shared table managers that the bounty tests read, either from the sample game or with
 * small tables built here. The managers are singletons, so whatever is loaded or replaced stays
 * until it is reset.
 */
#include "tests/game/modes/bounty/BountyTables.h"

#include <memory>

#include "game/profile/UserProfileController.h"
#include "game/shell/data/rows/DailyLimitInfo.h"
#include "game/shell/data/rows/RarityDpsInfo.h"
#include "game/shell/data/rows/TowerLevelInfo.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "tests/game/mine/SampleMine.h"

namespace BountyTest {

using namespace Brask::Quarvel;

void loadBountyTables() {
    MineTest::loadSampleTable<LocalizationInfoManager>();
    LocalizationInfoManager::instance()->onLoadComplete();
    MineTest::loadSampleTable<DailyLimitInfoManager>();
    // Comes after the limits are loaded, because the day's counts are filled from that table.
    UserProfileController::instance().resetAllDailyLimit();
    MineTest::loadSampleTable<BountyMissionInfoManager>();
    MineTest::loadSampleTable<RarityDpsInfoManager>();
}

void replaceBountyTable(const std::vector<std::pair<BountyMissionDifficulty, std::int32_t>>& rows) {
    // Copied by value before the reset, which drops the rows it is taken from. The sample table
    // must therefore be loaded and its first row must not be empty.
    const BountyMissionItemInfo sample = BountyMissionInfoManager::instance()->allValues().front()->list.front();
    BountyMissionInfoManager::resetForTests();
    for (const auto& [difficulty, count] : rows) {
        BountyMissionInfo row;
        row.difficulty = difficulty;
        for (std::int32_t i = 0; i < count; ++i) {
            row.list.push_back(sample);
            // The copies differ just in their index, 0 to count - 1; a count of 0 leaves a row
            // without missions.
            row.list.back().index = i;
        }
        BountyMissionInfoManager::instance()->add(std::make_shared<const BountyMissionInfo>(row));
    }
}

void addTestTowerLevels() {
    TowerLevelInfo levels;
    levels.rarity = kTestRarity;
    for (std::int32_t level = 1; level <= 10; ++level) {
        TowerLevelInfoRow row;
        row.level = level;
        // Level 9 gives 9, less than the 60 of level 8, so the multipliers do not rise steadily.
        row.damageMultiplier = level == 8 ? 60 : level == 10 ? 100 : level;
        levels.list.push_back(row);
    }
    TowerLevelInfoManager::instance()->add(std::make_shared<const TowerLevelInfo>(levels));
}

}  // namespace BountyTest
