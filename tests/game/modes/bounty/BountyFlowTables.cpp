/*
 * Loads the sample texts, daily limits and rarity factors into their managers, then resets the
 * player's daily limits.
 */
#include "tests/game/modes/bounty/BountyFlowTables.h"

#include "game/profile/UserProfileController.h"
#include "game/shell/data/rows/DailyLimitInfo.h"
#include "game/shell/data/rows/RarityDpsInfo.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "tests/game/mine/SampleMine.h"

namespace BountyTest {

void loadBountyFlowTables() {
    using namespace Brask::Quarvel;
    MineTest::loadSampleTable<LocalizationInfoManager>();
    LocalizationInfoManager::instance()->onLoadComplete();
    MineTest::loadSampleTable<DailyLimitInfoManager>();
    MineTest::loadSampleTable<RarityDpsInfoManager>();
    // Runs after the daily limit table is loaded, so the reset finds its rows.
    UserProfileController::instance().resetAllDailyLimit();
}

}  // namespace BountyTest
