/*
 * Checks the bank of a running mine: crediting deliveries to the player's soft money, the upgrade
 * cost multiplier, and what the level button shows. The root has to be made first, as the bank is
 * reached through it.
 */
#include <gtest/gtest.h>

#include "game/profile/boost/BoostInfo.h"
#include "game/mine/adjusted/AdjustedBankLevelInfo.h"
#include "game/mine/bank/BankUIPanel.h"
#include "tests/support/PanelKeys.h"
#include "tests/game/mine/StationFixture.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;
using namespace PanelTest;

class BankTest : public StationFixture {
protected:
    void SetUp() override {
        root = makeRoot();
        ASSERT_TRUE(bank());
    }
};

TEST_F(BankTest, ADeliveryIsCreditedTimesTheIncomeMultiplierInForceAtThatMoment) {
    EXPECT_EQ(bank()->loadMoney(1234), 1234);
    EXPECT_EQ(softMoney(), 1234);

    profile().ActivateBoost(*BoostInfoManager::get("2xboost2h"));
    profile().ActivateBoost(*BoostInfoManager::get("3xboost2h"));
    // The boosts add up to 2 + 3 = 5, so 1234 becomes 6170. Multiplied with each other they would
    // give 7404.
    EXPECT_EQ(bank()->loadMoney(1234), 6170);
    EXPECT_EQ(softMoney(), 1234 + 6170);

    // Carried while the boosts ran, unloaded after they ended: no boost.
    advanceClock(3 * 3600.0);
    EXPECT_EQ(bank()->loadMoney(1000), 1000);
    EXPECT_EQ(softMoney(), 1234 + 6170 + 1000);
}

TEST_F(BankTest, TheCostSkillReplacesTheMultiplierAndTheInitialisationResetsIt) {
    bank()->updateUpgradeCostMultipler(0.5f);
    EXPECT_FLOAT_EQ(bank()->upgradeCostMultipler(), 0.5f);
    bank()->updateUpgradeCostMultipler(1.0f);
    // 1.0 replaces the 0.5 set before; if the calls compounded, the result would still be 0.5.
    EXPECT_FLOAT_EQ(bank()->upgradeCostMultipler(), 1.0f);
    bank()->updateUpgradeCostMultipler(0.25f);
    bank()->initialize();
    EXPECT_FLOAT_EQ(bank()->upgradeCostMultipler(), 1.0f);
}

TEST_F(BankTest, ThePanelShowsTheBankLevelUpToMaxAndItsTier) {
    const std::int32_t count = AdjustedBankLevelInfo::MapBankLevelCount("1");
    // Makes sure that levels 11 and 12 exist and that 11 is not the last one, which would show as
    // MAX.
    ASSERT_GT(count, 11);
    setLevels(1, 11);
    bank()->initialize();
    const auto& panel = *bank()->uiPanel();
    EXPECT_EQ(text(panel, "btn_lv_bank.level"), "11");
    EXPECT_EQ(text(panel, "sprites.state"), "bank_1");

    // Upgrades are followed at once.
    setLevels(1, 12);
    EXPECT_EQ(text(panel, "btn_lv_bank.level"), "12");

    // At the last level the number gives way to MAX and the upgrade arrow goes off.
    setLevels(1, count);
    EXPECT_EQ(text(panel, "btn_lv_bank.level"), "MAX");
    EXPECT_FALSE(animatorFlag(panel, "btn_lv_bank.arrow"));
}

}  // namespace
}  // namespace MineTest
