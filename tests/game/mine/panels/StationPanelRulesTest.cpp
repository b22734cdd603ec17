/*
 * Checks three display rules as plain functions and elements, without building a mine: the text
 * and arrow of the level button, the warehouse tier taken from the level's share of all levels,
 * and the bank sprite taken from fixed level bounds.
 */
#include <gtest/gtest.h>

#include "framework/foundation/EnumReflection.h"
#include "game/mine/LevelUpButtonElement.h"
#include "game/mine/bank/BankSprite.h"
#include "game/mine/warehouse/WarehouseSprite.h"
#include "tests/support/PanelKeys.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;
using namespace PanelTest;

TEST(StationPanelRulesTest, TheLevelButtonShowsMaxWhenMaxedAndItsArrowFlag) {
    const auto button = LevelUpButtonElement::create();
    EXPECT_FALSE(button->arrowEnabled());
    button->setCurrentLevel(799, false);
    EXPECT_EQ(button->get("level").as<std::string>(), "799");
    button->setCurrentLevel(800, true);
    EXPECT_EQ(button->get("level").as<std::string>(), "MAX");
    button->setArrowEnabled(true);
    EXPECT_TRUE(button->arrowEnabled());
    EXPECT_TRUE(animatorFlag(*button, "arrow"));
}

TEST(StationPanelRulesTest, TheWarehouseTierFollowsFifthsOfTheLevels) {
    struct Case {
        std::int32_t level;
        std::int32_t count;
        std::int32_t tier;
    };
    // With 100 levels each tier spans 20, and a bound belongs to the higher tier: 19 gives 0 and
    // 20 gives 1. The last level would come to 5 and is held at 4, and a count of 0 gives tier 0
    // instead of a division by zero.
    for (const auto& c : {Case{1, 100, 0}, Case{19, 100, 0}, Case{20, 100, 1}, Case{39, 100, 1}, Case{40, 100, 2},
                          Case{60, 100, 3}, Case{79, 100, 3}, Case{80, 100, 4}, Case{100, 100, 4},
                          Case{5, 0, 0}}) {
        EXPECT_EQ(warehouseSpriteTier(c.level, c.count), c.tier) << c.level << " of " << c.count;
    }
    // Tiers count from 0 and sprite names from 1, so tier 4 is the fifth controller and tier 0 the
    // first teleporter. The order of both enums has to match the tiers.
    EXPECT_EQ(LumEngine::enumName(static_cast<WarehouseSprite>(warehouseSpriteTier(80, 100))), "elevator_controller_5");
    EXPECT_EQ(LumEngine::enumName(static_cast<TeleporterSprite>(warehouseSpriteTier(1, 100))), "teleporter_1");
}

TEST(StationPanelRulesTest, TheBankTierChangesJustAboveEachBound) {
    struct Case {
        std::int32_t level;
        BankSprite sprite;
    };
    // Here a bound belongs to the lower sprite, unlike the warehouse rule: 100 is still bank_1 and
    // 101 is bank_2. The bounds are levels and not shares, so no level count is passed.
    for (const auto& c : {Case{1, BankSprite::bank_1}, Case{100, BankSprite::bank_1}, Case{101, BankSprite::bank_2},
                          Case{200, BankSprite::bank_2}, Case{201, BankSprite::bank_3}, Case{400, BankSprite::bank_3},
                          Case{401, BankSprite::bank_4}, Case{600, BankSprite::bank_4},
                          Case{601, BankSprite::bank_5}}) {
        EXPECT_EQ(bankSpriteFor(c.level), c.sprite) << c.level;
    }
}

}  // namespace
}  // namespace MineTest
