/*
 * Fills the shared price managers for towers, bank managers and elevator managers from the sample
 * data, one loadSampleTable call per table, so that later price lookups find rows.
 */
#include "tests/game/screens/inventory/InventoryTables.h"

#include "game/shell/data/rows/BankManagerPurchaseInfo.h"
#include "game/shell/data/rows/ElevatorManagerPurchaseInfo.h"
#include "game/shell/data/rows/TowerPriceInfo.h"
#include "tests/game/mine/SampleMine.h"

namespace ScreenTest {

void loadInventoryTables() {
    using namespace Brask::Quarvel;
    MineTest::loadSampleTable<TowerPriceInfoManager>();
    MineTest::loadSampleTable<BankManagerPurchaseInfoManager>();
    MineTest::loadSampleTable<ElevatorManagerPurchaseInfoManager>();
}

}  // namespace ScreenTest
