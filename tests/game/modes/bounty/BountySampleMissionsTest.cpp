#include <gtest/gtest.h>

#include "game/shell/data/rows/BountyMissionInfo.h"
#include "tests/game/modes/bounty/BountyLaneFixture.h"

namespace BountyTest {
namespace {

// The sample missions against the towers of the sample save "mine" (tw01 to
// tw05, level 1): every easy mission is won within 120 s even by its three
// weakest towers, and the hard boss beats all five.
class BountySampleMissionsTest : public BountyLaneFixture {
protected:
    BountyCombatResult fight(const BountyMissionItemInfo& mission, const std::vector<std::string>& picked) {
        auto& pools = BountyMonsterControllerPool::instance();
        if (!pools.isAssetLoaded(mission.templateName))
            pools.initialize(mission.templateName,
                             engine.resources().load<Platform::SceneObject>("BountyMission/Monsters/" + mission.templateName),
                             1);
        start(mission, towers(picked));
        for (int frame = 0; frame < 120 * 30; ++frame) {
            if (combat->resultSeq()->content() != BountyCombatResult::none) break;
            engine.step(1.0f / 30.0f);
        }
        const auto result = combat->resultSeq()->content();
        combat->cleanUp();
        return result;
    }
};

TEST_F(BountySampleMissionsTest, TheSaveWinsEveryEasyMissionAndLosesTheHardBoss) {
    // The save's five towers, so the strength is theirs.
    static_cast<void>(towers({"tw04", "tw05"}));
    const auto& easy = BountyMissionInfoManager::instance()->get(BountyMissionDifficulty::easy)->list;
    for (const auto& mission : easy)
        EXPECT_EQ(fight(mission, {"tw01", "tw02", "tw03"}), BountyCombatResult::victory) << mission.templateName;
    const auto& hard = BountyMissionInfoManager::instance()->get(BountyMissionDifficulty::hard)->list;
    for (const auto& mission : hard) {
        if (mission.enemyType != EnemyType::boss) continue;
        EXPECT_EQ(fight(mission, {"tw01", "tw02", "tw03", "tw04", "tw05"}), BountyCombatResult::defeat)
            << mission.templateName;
    }
}

}  // namespace
}  // namespace BountyTest
