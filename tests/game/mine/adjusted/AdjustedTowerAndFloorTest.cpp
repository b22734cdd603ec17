/*
 * Checks the adjusted values for tower levels, floor rows and floor levels. Tower rows combine the
 * level's factors with rooms, prestige and the floor weapon; floor rows combine the table's values
 * with the world's multipliers and the referral factor. Factors are set before the adjusted row is
 * built, because tower rows are cached and a floor row takes its world when Initialize is called.
 * Kept factors may have a fraction, and the cut to an integer comes at the end, in the damage or
 * reward product.
 */
#include <gtest/gtest.h>

#include "framework/foundation/ToText.h"
#include "game/mine/adjusted/AdjustedMonsterRowInfo.h"
#include "game/shell/data/rows/MonsterRowInfo.h"
#include "tests/game/mine/adjusted/AdjustedFixture.h"
#include "tests/game/mine/weapons/WeaponRows.h"

namespace AdjustedTest {
namespace {

using namespace Brask::Quarvel;

class AdjustedTowerAndFloorTest : public AdjustedFixture {
protected:
    // Rarity 1 gets three levels whose damage factor equals the level, so expected damages can be
    // read off directly. The reward factor is split in the row into 3 and 0.5, which add up to
    // 3.5.
    AdjustedTowerAndFloorTest() {
        TowerLevelInfo rarity;
        rarity.rarity = 1;
        for (int level = 1; level <= 3; ++level) {
            TowerLevelInfoRow row;
            row.level = level;
            row.damageMultiplier = level;
            row.softCurrencyCost = 10 * level;
            row.rewardMultiplierInt = 3;
            row.rewardMultiplierFloat = 0.5F;
            rarity.list.push_back(row);
        }
        TowerLevelInfoManager::instance()->add(std::make_shared<const TowerLevelInfo>(rarity));
    }

    // A tower hit: the adjusted multiplier times the base damage times the
    // skill's multiplier, cut to an integer.
    static mpz_class hit(const AdjustedTowerLevelInfo& level, std::int32_t attackDamage, float skillMultiplier) {
        // The product is formed as BigIntFloat and cut once by the cast. Cutting 1.5 to 1 first
        // would give 1 x 10 x 1.25 = 12 in place of 18.
        return static_cast<mpz_class>(level.damageMultiplier * BigIntFloat(attackDamage) *
                                      BigIntFloat(skillMultiplier));
    }
};

TEST_F(AdjustedTowerAndFloorTest, TowerDamageAndRewardFactors) {
    // Room 4 scales the damage and room 2 the reward. Both are built before the first request, as
    // the row is cached from then on.
    buildRoom(4, 1.5F);
    buildRoom(2, 2.0F);
    const auto level = AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(1, 1);
    EXPECT_EQ(level->damageMultiplier, BigIntFloat(1.5));
    EXPECT_EQ(hit(*level, 10, 1.0F), 15);
    EXPECT_EQ(hit(*level, 10, 1.25F), 18);               // 18.75 cut
    EXPECT_EQ(level->rewardMultiplier, BigIntFloat(7));  // 2 x (3 + 0.5)
    EXPECT_EQ(level->softCurrencyCost(), 10);
    // Level 3 has factor 3, and 3 x 1.5 = 4.5 keeps its fraction, since the multiplier itself is
    // not cut.
    EXPECT_EQ(AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(1, 3)->damageMultiplier, BigIntFloat(4.5));
}

TEST_F(AdjustedTowerAndFloorTest, PrestigeAndTheFloorWeaponMultiplyTheDamage) {
    WorldPrestigeInfo prestige;
    prestige.prestigeLevel = 1;
    prestige.prestigeRewardMultiplier = 2;
    prestige.prestigeTowerDmgMultiplier = 3;
    // The row for prestige level 1 is added before the profile is raised to that level, so that it
    // can be found when the damage is computed.
    PrestigeInfoManager::instance()->add(std::make_shared<const WorldPrestigeInfo>(prestige));
    profile().IncreaseWorldPrestigeLevel();
    WeaponsTest::equipWeapon("floor", WeaponType::FloorWeapon, 91, 2.0F);
    for (const auto kind : {WeaponType::MineWeapon, WeaponType::ElevatorWeapon, WeaponType::BankWeapon})
        WeaponsTest::equipWeapon(LumEngine::toText(kind), kind, 92 + static_cast<std::int32_t>(kind), 5.0F);
    // Level factor 2 x prestige 3 x floor weapon 2. The prestige reward factor and the other three
    // weapons must stay out of it.
    EXPECT_EQ(AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(1, 2)->damageMultiplier, BigIntFloat(12));
}

// Level 4 of a three-level rarity throws, and so does a rarity that has no entry in the table.
TEST_F(AdjustedTowerAndFloorTest, TheLevelCapIsTheRaritysListLength) {
    EXPECT_EQ(AdjustedTowerLevelInfo::RarityCount(1), 3);
    const auto first = AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(1, 2);
    EXPECT_EQ(AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(1, 2), first);
    AdjustedTowerLevelInfo::ClearAllAdjustedTowerLevelInfo();
    EXPECT_NE(AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(1, 2), first);
    EXPECT_THROW(static_cast<void>(AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(1, 4)),
                 LumEngine::KeyNotFoundException);
    EXPECT_THROW(static_cast<void>(AdjustedTowerLevelInfo::RarityCount(6)), LumEngine::KeyNotFoundException);
}

TEST_F(AdjustedTowerAndFloorTest, AFloorRowTakesTheWorldsAndPlayersMultipliers) {
    MonsterRowInfo base;
    base.row = 4;
    base.softCurrencyCost = 10;
    base.hardCurrencyCost = 7;
    base.rowSoftCurrencyCostMultiplier = 2;
    base.monsterHealth = 40;
    base.monsterRewardIncreaseMultiplier = 2;
    base.monsterIncreaseMultiplier = 3;
    base.blockageSoftCurrencyCost = 5;
    MonsterRowInfoManager::instance()->add(std::make_shared<const MonsterRowInfo>(base));
    WorldInfo hard = worldRow;
    hard.worldID = "8";
    hard.rowSoftCurrencyCostMultiplier = 3;
    hard.monsterHealthMultiplier = 10;
    hard.rockBlockedLevelCostMultiplier = 4;
    hard.monsterCountMultiplier = 2;
    addWorld(hard);
    // The hook is replaced before Initialize, which works the factor into the reward multiplier: 2
    // x 1.25 = 2.5.
    AdjustedInputs::instance().referralMultiplier = [] { return 1.25F; };

    AdjustedMonsterRowInfo row(4);
    row.Initialize("8");
    // The row's own 2 x the world's 3. This combined 6 is also what scales the cost: 10 x 6 = 60.
    EXPECT_EQ(row.rowSoftCurrencyCostMultiplier, 6);
    EXPECT_EQ(row.softCurrencyCost, 60);
    // The hard currency cost is taken over as it stands in the table.
    EXPECT_EQ(row.hardCurrencyCost, 7);
    EXPECT_EQ(row.monsterHealth, 400);
    EXPECT_EQ(row.blockageSoftCurrencyCost, 20);
    EXPECT_EQ(row.monsterIncreaseMultiplier, 6);
    EXPECT_EQ(row.monsterRewardIncreaseMultiplier, BigIntFloat(2.5));

    // A kill: One x the row multiplier x drop 1 x tower 1 x the level's reward 3, cut.
    const BigIntFloat reward = BigIntFloat::One() * row.monsterRewardIncreaseMultiplier * BigIntFloat(1.0F) *
                               BigIntFloat(1.0F) * BigIntFloat(3);
    // 2.5 x 3 is 7.5, cut to 7.
    EXPECT_EQ(static_cast<mpz_class>(reward), 7);

    AdjustedMonsterRowInfo current(4);
    current.Initialize("");  // the current world, "7"
    // World "7" has factor 1, so the row's own 2 is left: 10 x 2. The referral factor does not
    // touch the cost.
    EXPECT_EQ(current.softCurrencyCost, 20);
    // A row missing from the table already fails in the constructor, before a world is chosen.
    EXPECT_THROW(AdjustedMonsterRowInfo(5), LumEngine::KeyNotFoundException);
}

TEST_F(AdjustedTowerAndFloorTest, FloorLevelsAreWrappedInTableOrder) {
    const auto& levels = AdjustedMonsterLevelInfo::AllValues();
    ASSERT_EQ(levels.size(), 5U);  // the profile fixture's five levels
    // The list is indexed from 0 while levels start at 1, so level n sits at index n - 1.
    EXPECT_EQ(levels[0]->level(), 1);
    EXPECT_EQ(levels[4]->level(), 5);
    // The same address means that the list is built once and handed out again.
    EXPECT_EQ(&AdjustedMonsterLevelInfo::AllValues(), &levels);
    EXPECT_EQ(AdjustedMonsterLevelInfo(3).level(), 3);
    EXPECT_THROW(AdjustedMonsterLevelInfo(9), LumEngine::KeyNotFoundException);
}

}  // namespace
}  // namespace AdjustedTest
