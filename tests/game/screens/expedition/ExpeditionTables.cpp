/*
 * Loads the world map's sample tables first and then the expedition table, so one call prepares
 * both for a test.
 */
#include "tests/game/screens/expedition/ExpeditionTables.h"

#include "game/shell/data/rows/ExpeditionInfo.h"
#include "tests/game/mine/SampleMine.h"
#include "tests/game/screens/worldmap/WorldMapTables.h"

namespace ExpeditionTest {

void loadExpeditionTables() {
    WorldMapTest::loadWorldMapTables();
    MineTest::loadSampleTable<Brask::Quarvel::ExpeditionInfoManager>();
}

}  // namespace ExpeditionTest
