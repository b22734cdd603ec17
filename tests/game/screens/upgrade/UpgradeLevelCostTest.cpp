/*
 * Tests the rule that turns a level, a cap, a price multiplier and a balance into a step and its
 * cost, without any screen. Prices come from a small vector, so each expected sum can be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/screens/upgrade/UpgradeLevelCost.h"

namespace {

using Brask::Quarvel::LevelIncCost;
using Brask::Quarvel::UpgradeLevelCost;
using Brask::Quarvel::UpgradeType;

// Level k costs prices[k - 1].
UpgradeLevelCost rule(std::int32_t level, std::vector<long> prices, float multiplier) {
    const auto cap = static_cast<std::int32_t>(prices.size());
    // The cap is the number of prices, and the lambda keeps its own copy of them. Asking for a
    // level outside 1 to the cap throws from at(), so a rule that prices past the cap fails its
    // test.
    return {level, cap, multiplier, [prices](std::int32_t k) { return mpz_class(prices.at(static_cast<std::size_t>(k - 1))); }};
}

TEST(UpgradeLevelCostTest, BuysByTheTable) {
    struct Case {
        const char* what;
        UpgradeLevelCost rule;
        UpgradeType type;
        long money;
        LevelIncCost expected;
    };
    // Three levels below the cap, each 3, at half price.
    const auto lastThree = rule(7, {1, 1, 1, 1, 1, 1, 1, 3, 3, 3}, 0.5F);
    const std::vector<long> hundredAndSeven(107, 2);
    // Fixed steps and Max round differently. Three levels at 3 cost 9 × 0.5 = 4.5, truncated once
    // to 4; Max truncates each 1.5 to 1 and pays 3. The balance limits Max alone: x100 with no
    // money still reports 7 levels for 14.
    const Case cases[] = {
        {"x10 capped at three levels truncates 4.5 once", lastThree, UpgradeType::Upgrade10, 100, {3, 4}},
        {"Max truncates each 1.5", lastThree, UpgradeType::UpgradeMax, 100, {3, 3}},
        {"x1", lastThree, UpgradeType::Upgrade1, 100, {1, 1}},
        {"x1 does not look at the balance", lastThree, UpgradeType::Upgrade1, 0, {1, 1}},
        {"x100 with seven left buys seven", rule(100, hundredAndSeven, 1.0F), UpgradeType::Upgrade100, 0, {7, 14}},
        {"x100", rule(0, hundredAndSeven, 1.0F), UpgradeType::Upgrade100, 0, {100, 200}},
        {"Max short of the next level buys none", rule(0, {5, 5}, 1.0F), UpgradeType::UpgradeMax, 4, {0, 0}},
        {"Max spends an exact balance", rule(0, {5, 5, 5}, 1.0F), UpgradeType::UpgradeMax, 10, {2, 10}},
        {"Max stops at the cap", rule(0, {5, 5, 5}, 1.0F), UpgradeType::UpgradeMax, 1000, {3, 15}},
        {"at the cap nothing", rule(3, {5, 5, 5}, 1.0F), UpgradeType::Upgrade10, 1000, {0, 0}},
        {"at the cap Max nothing", rule(3, {5, 5, 5}, 1.0F), UpgradeType::UpgradeMax, 1000, {0, 0}},
        {"an unknown type nothing", rule(0, {5, 5, 5}, 1.0F), static_cast<UpgradeType>(7), 1000, {0, 0}},
    };
    for (const Case& c : cases) {
        const LevelIncCost got = c.rule.get(c.type, mpz_class(c.money));
        EXPECT_EQ(got.levelInc, c.expected.levelInc) << c.what;
        EXPECT_EQ(got.cost, c.expected.cost) << c.what;
    }
}

TEST(UpgradeLevelCostTest, TheMultiplierGoesThroughSixDecimals) {
    // 0.3 as a float is 0.30000001: six decimals keep 0.3, so 10 × 10 × 0.3 = 30.
    EXPECT_EQ(rule(0, std::vector<long>(10, 10), 0.3F).totalUpgradeCost(10), 30);
    // A large sum keeps every digit before the multiplier.
    const UpgradeLevelCost big{0, 2, 1.0F, [](std::int32_t) { return mpz_class("1000000000000000000000001"); }};
    // The sum has more digits than a double can hold, so passing through floating point would lose
    // the final 2.
    EXPECT_EQ(big.totalUpgradeCost(2), mpz_class("2000000000000000000000002"));
}

}  // namespace
