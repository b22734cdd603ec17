/*
 * Fills the shared localization and daily-limit tables from sample rows, then resets the daily
 * counters.
 */
#include "tests/game/screens/worldmap/WorldMapTables.h"

#include "game/profile/UserProfileController.h"
#include "game/shell/data/rows/DailyLimitInfo.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "tests/game/mine/SampleMine.h"

namespace WorldMapTest {

void loadWorldMapTables() {
    using namespace Brask::Quarvel;
    MineTest::loadSampleTable<LocalizationInfoManager>();
    // Called by hand once the rows are in, hence after the load.
    LocalizationInfoManager::instance()->onLoadComplete();
    MineTest::loadSampleTable<DailyLimitInfoManager>();
    UserProfileController::instance().resetAllDailyLimit();
}

}  // namespace WorldMapTest
