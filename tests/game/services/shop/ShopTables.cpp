/*
 * Fills and empties the process-wide tables the shop tests read; loaded rows stay until
 * resetShopTables runs, so the two calls belong in pairs.
 */
#include "tests/game/services/shop/ShopTables.h"

#include "game/shell/data/rows/BundleInfo.h"
#include "game/shell/data/rows/DailyRewardInfo.h"
#include "game/shell/data/rows/IapInfo.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "tests/game/mine/SampleMine.h"

namespace ServicesTest {

using namespace Brask::Quarvel;

void loadShopTables() {
    MineTest::loadSampleTable<LocalizationInfoManager>();
    // Runs only once the rows are in. Bundles and daily rewards are loaded without such a step.
    LocalizationInfoManager::instance()->onLoadComplete();
    MineTest::loadSampleTable<IapInfoManager>();
    IapInfoManager::instance()->onLoadComplete();
    MineTest::loadSampleTable<BundleInfoManager>();
    MineTest::loadSampleTable<DailyRewardInfoManager>();
}

void resetShopTables() {
    LocalizationInfoManager::resetForTests();
    IapInfoManager::resetForTests();
    BundleInfoManager::resetForTests();
    DailyRewardInfoManager::resetForTests();
}

}  // namespace ServicesTest
