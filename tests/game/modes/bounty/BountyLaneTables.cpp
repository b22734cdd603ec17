/*
 * Loads the sample rarity factors and bounty missions into their managers for tests on the lane.
 */
#include "game/shell/data/rows/BountyMissionInfo.h"
#include "game/shell/data/rows/RarityDpsInfo.h"
#include "tests/game/modes/bounty/BountyLaneFixture.h"

namespace BountyTest {

void BountyLaneFixture::loadLaneTables() {
    MineTest::loadSampleTable<RarityDpsInfoManager>();
    MineTest::loadSampleTable<BountyMissionInfoManager>();
}

}  // namespace BountyTest
