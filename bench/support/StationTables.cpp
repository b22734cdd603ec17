/*
 * Loads the sample rows of four tables, the levels and the managers of elevator and bank, through
 * one loadSampleTable call for each info manager type.
 */
#include "bench/support/StationMine.h"
#include "game/shell/data/rows/BankLevelInfo.h"
#include "game/shell/data/rows/BankManagerInfo.h"
#include "game/shell/data/rows/ElevatorLevelInfo.h"
#include "game/shell/data/rows/ElevatorManagerInfo.h"
#include "tests/game/mine/SampleMine.h"

namespace LumBench {

void loadStationTables() {
    using namespace Brask::Quarvel;
    MineTest::loadSampleTable<ElevatorLevelInfoManager>();
    MineTest::loadSampleTable<BankLevelInfoManager>();
    MineTest::loadSampleTable<ElevatorManagerInfoManager>();
    MineTest::loadSampleTable<BankManagerInfoManager>();
}

}  // namespace LumBench
