/*
 * Checks the damage per second of a tower, first as plain arithmetic and then for a table row at a
 * given level.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/mine/adjusted/AdjustedTowerLevelInfo.h"
#include "game/mine/towers/TowerDps.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "tests/game/mine/MineFixture.h"

namespace {

using Brask::Quarvel::BigIntFloat;
using Brask::Quarvel::TowerDps;

TEST(TowerDpsTest, DividesBySecondsPerHitOnlyWhenTheyAreAboveZero) {
    struct Case {
        int damage;
        float attackSpeed;
        const char* shown;
    };
    // attackSpeed is the time between hits, so 300 every 1.5 s gives 200 and 100 every 0.25 s
    // gives 400. Zero, negative and NaN values leave the damage as it is; NaN falls in with them
    // because it does not compare as greater than zero.
    for (const Case& c : {Case{300, 1.5F, "200"}, Case{100, 0.25F, "400"}, Case{300, 0.0F, "300"},
                          Case{300, -2.0F, "300"}, Case{300, std::numeric_limits<float>::quiet_NaN(), "300"}}) {
        EXPECT_EQ(TowerDps::perSecond(BigIntFloat(c.damage), c.attackSpeed).toString(), c.shown)
            << c.damage << " every " << c.attackSpeed << " s";
    }
    // What the float reciprocal would show: one short.
    EXPECT_EQ((BigIntFloat(300) * BigIntFloat(1.0F / 1.5F)).toString(), "199");
}

class TowerDpsLevelTest : public MineTest::MineFixture {};

TEST_F(TowerDpsLevelTest, ReadsTheDamageMultiplierOfTheRaritysAdjustedLevel) {
    using namespace Brask::Quarvel;
    const auto info = TowerInfoManager::instance()->get("tw03");
    ASSERT_TRUE(info);
    // The row is found by rarity and level, not by tower ID, so towers of one rarity share their
    // multipliers.
    const auto row = AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(info->rarity, 3);
    // The expected value divides without a guard, so the chosen tower needs an attack speed above
    // zero.
    EXPECT_EQ(TowerDps::atLevel(*info, 3),
              (BigIntFloat(info->attackDamage) * row->damageMultiplier) / BigIntFloat(info->attackSpeed));
    // Would fail if the level were ignored.
    EXPECT_GT(TowerDps::atLevel(*info, 3), TowerDps::atLevel(*info, 1));
}

}  // namespace
