/*
 * Checks what the warehouse and bank panels show as money, levels, managers and boosts change. The
 * fixture builds the mine once per test; the tests then change the profile or the stations, or
 * press a button, and read the resulting values from the panel by key. Timers are ended by hand
 * with timeUp, which is separate from advanceClock, so a test has to move the wall clock first
 * wherever the panel works out the remaining time anew. Tests that open other screens or show
 * boosts also install the battle states and start the state machine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/host/time/SynchronizedTime.h"
#include "game/mine/adjusted/AdjustedBankLevelInfo.h"
#include "game/mine/adjusted/AdjustedElevatorLevelInfo.h"
#include "game/mine/bank/BankUIPanel.h"
#include "game/mine/root/BattleStates.h"
#include "game/mine/warehouse/WarehouseUIPanel.h"
#include "game/profile/boost/BoostInfo.h"
#include "game/profile/purchase/PurchaseRecord.h"
#include "platform/TimeSpan.h"
#include "tests/support/PanelKeys.h"
#include "tests/game/mine/StationFixture.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;
using namespace PanelTest;

// The warehouse and bank panels on the sample mine of world "1", elevator
// and bank at level 11, no manager standing.
class StationPanelsTest : public StationFixture {
protected:
    void SetUp() override {
        setLevels(11, 11);
        buildMine(1);
        run(0.1);
    }

    static const WarehouseUIPanel& warehousePanel() { return *warehouse()->uiPanel(); }
    static const BankUIPanel& bankPanel() { return *bank()->uiPanel(); }
    // Takes away the whole balance and then adds the amount, so the result is exact whatever the
    // profile held before. The panels see this as ordinary changes of the currency.
    static void setSoftMoney(const mpz_class& amount) {
        profile().reduceActiveSoftCurrencyMoney(softMoney());
        profile().addActiveSoftCurrencyMoney(amount);
    }
    // Fetches the formatter that the panel stores beside its countdown and calls it with the given
    // seconds, so a test can check which format a duration gets without a running timer.
    static std::string formatOf(const LumEngine::observable::PropertyMap& model, const std::string& key,
                                double seconds) {
        const auto formatter =
            model.get(key + ".timeFormatter").as<std::shared_ptr<const LumHost::UI::CountdownTimer::Formatter>>();
        return (*formatter)(Platform::TimeSpan::fromMilliseconds(seconds * 1000.0));
    }
    // A displayed boost starting now.
    static void addBoost(std::int32_t multiplier, std::int32_t minutes) {
        BoostMultiplierRecord record;
        record.multiplier = multiplier;
        // The boost's end follows from this start and the duration, so a later advanceClock by
        // that many minutes ends it.
        record.startTime = SynchronizedTime::now();
        record.durationInMinutes = minutes;
        profile().boostMultiplierSeq->add(std::make_shared<const BoostMultiplierRecord>(record));
    }
};

TEST_F(StationPanelsTest, TheArrowsFollowTheActiveSoftCurrencyAndTheDiscount) {
    // Level 12 is the one after the level 11 set in SetUp, so these are the prices that the two
    // buttons compare with the balance.
    const mpz_class elevatorCost = AdjustedElevatorLevelInfo::GetAdjustedElevatorLevelInfo(12, "1")->softCurrencyCost;
    const mpz_class bankCost = AdjustedBankLevelInfo::GetAdjustedBankLevelInfo(12, "1")->softCurrencyCost;
    // A price above 1 keeps the balance of one less than the price above zero, and lets the half
    // price further down fit within it.
    ASSERT_GT(elevatorCost, 1);
    ASSERT_GT(bankCost, 1);

    setSoftMoney(elevatorCost - 1);
    EXPECT_FALSE(animatorFlag(warehousePanel(), "btn_lv_elevator.arrow"));
    // The arrow needs the full price and no more: one coin less leaves it off, the exact amount
    // turns it on.
    setSoftMoney(elevatorCost);
    EXPECT_TRUE(animatorFlag(warehousePanel(), "btn_lv_elevator.arrow"));

    setSoftMoney(bankCost - 1);
    EXPECT_FALSE(animatorFlag(bankPanel(), "btn_lv_bank.arrow"));
    // A change of the hard currency leaves both arrows as they are.
    profile().addMoney(CurrencyType::Hard, mpz_class(elevatorCost + bankCost));
    // The hard currency just added would cover either price, so an arrow that counted the wrong
    // currency would light up here.
    EXPECT_FALSE(animatorFlag(bankPanel(), "btn_lv_bank.arrow"));
    // The manager's discount lowers the price: the arrow comes on at once.
    bank()->updateUpgradeCostMultipler(0.5f);
    // The balance is still one short of the full price. At a price of 100, for example, 99 coins
    // do not reach it but do cover the halved 50.
    EXPECT_TRUE(animatorFlag(bankPanel(), "btn_lv_bank.arrow"));
    bank()->updateUpgradeCostMultipler(1.0f);
    EXPECT_FALSE(animatorFlag(bankPanel(), "btn_lv_bank.arrow"));

    // At the top level no money lights the arrow.
    setSoftMoney(mpz_class("1000000000000000000000000000000"));
    // The level count of map "1" is its top level. The levels change on the live mine, so the
    // buttons have to follow without a rebuild.
    setLevels(AdjustedElevatorLevelInfo::MapElevatorLevelCount("1"), AdjustedBankLevelInfo::MapBankLevelCount("1"));
    EXPECT_EQ(text(warehousePanel(), "btn_lv_elevator.level"), "MAX");
    EXPECT_FALSE(animatorFlag(warehousePanel(), "btn_lv_elevator.arrow"));
    EXPECT_EQ(text(bankPanel(), "btn_lv_bank.level"), "MAX");
    EXPECT_FALSE(animatorFlag(bankPanel(), "btn_lv_bank.arrow"));
}

TEST_F(StationPanelsTest, AnEmptyPostHidesTheSkillButtonAndTheSlotLeadsToTheInventory) {
    EXPECT_EQ(text(warehousePanel(), "ElevatorManagerPlaceholder.state"), "empty");
    EXPECT_FALSE(warehousePanel().get("btn_skill_elevator.enable").as<bool>());
    EXPECT_EQ(text(bankPanel(), "BankManagerPlaceholder.state"), "empty");
    EXPECT_FALSE(bankPanel().get("btn_skill_bank.enable").as<bool>());
    EXPECT_FALSE(bankPanel().get("fx_active_skill_1.enable").as<bool>());

    // The clicks change the state of the game, so the machine has to be running and in the battle
    // state before the first of them.
    installBattleStates();
    initMachine();
    goTo(TzState::Quarvel_Battle);
    click(warehousePanel(), "ElevatorManagerPlaceholder");
    EXPECT_EQ(current(), TzState::Quarvel_ElevatorManagerInventory);
    // Back to the battle state, so that the second click starts from the same place as the first.
    goTo(TzState::Quarvel_Battle);
    click(bankPanel(), "btn_lv_bank");
    EXPECT_EQ(current(), TzState::Quarvel_BankUpgrade);
}

TEST_F(StationPanelsTest, ARestoredSkillCountsItsTimeLeftThenTheWholeCooldown) {
    // ElevatorManager1: 90 s of skill, then 720 s of cool-down.
    const auto item = giveElevatorManager("ElevatorManager1");
    InventoryController::instance().invokeElevatorManagerSkill(item->itemID);
    profile().setElevatorManager("1", item->itemID);
    advanceClock(78.0);
    // SetUp has already built a mine with an empty post, so it is cleared and rebuilt for the new
    // record to take effect.
    root->clear();
    rebuild();
    run(0.1);

    // Taken after the rebuild, so that it refers to the panel which the rebuilt warehouse holds.
    const auto& panel = warehousePanel();
    EXPECT_EQ(text(panel, "ElevatorManagerPlaceholder.state"), "exist");
    EXPECT_TRUE(panel.get("btn_skill_elevator.enable").as<bool>());
    EXPECT_EQ(text(panel, "btn_skill_elevator.state"), "activated");
    EXPECT_EQ(text(panel, "btn_skill_elevator.skillButton.state"), "walkingSpeed");
    // 78 s of the 90 s skill have passed, which leaves 12.
    EXPECT_NEAR(countdownOf(panel, "btn_skill_elevator.timer"), 12.0, 1e-6);
    EXPECT_TRUE(panel.get("fx_active_skill_1.enable").as<bool>());

    // Ends the timer without moving the wall clock, and the panel goes on to the whole 720 s of
    // cool-down. The button stays "activated" in both phases; the effect, which goes off here,
    // tells them apart.
    timeUp(panel, "btn_skill_elevator.timer");
    EXPECT_EQ(text(panel, "btn_skill_elevator.state"), "activated");
    EXPECT_DOUBLE_EQ(countdownOf(panel, "btn_skill_elevator.timer"), 720.0);
    EXPECT_FALSE(panel.get("fx_active_skill_1.enable").as<bool>());

    timeUp(panel, "btn_skill_elevator.timer");
    EXPECT_EQ(text(panel, "btn_skill_elevator.state"), "skillButton");
}

TEST_F(StationPanelsTest, TheSkillButtonStartsAReadySkillOnceAndShowsItsWholeTime) {
    // BankManager3: 150 s of skill, 960 s of cool-down.
    bank()->setBankManager(giveBankManager("BankManager3"));
    run(0.1);
    const auto& panel = bankPanel();
    EXPECT_EQ(text(panel, "BankManagerPlaceholder.state"), "exist");
    EXPECT_EQ(text(panel, "btn_skill_bank.state"), "skillButton");

    click(panel, "btn_skill_bank.skillButton");
    const auto stamped = bank()->bankManagerCtrl()->manager()->lastSkillInvokedTime;
    // Exact equality works because the test's clock has not moved between the click and this
    // check.
    EXPECT_EQ(stamped, SynchronizedTime::now());
    EXPECT_EQ(text(panel, "btn_skill_bank.state"), "activated");
    EXPECT_DOUBLE_EQ(countdownOf(panel, "btn_skill_bank.timer"), 150.0);
    EXPECT_TRUE(panel.get("fx_active_skill_1.enable").as<bool>());

    // Pressed again while it runs: nothing is stamped again.
    advanceClock(10.0);
    // The clock was moved on by 10 s first, so a second stamp would differ from the first. Without
    // that step the check below would pass even if the click had stamped the item again.
    click(panel, "btn_skill_bank.skillButton");
    EXPECT_EQ(bank()->bankManagerCtrl()->manager()->lastSkillInvokedTime, stamped);
}

TEST_F(StationPanelsTest, TheBoostBadgesSortByEndAndOnlyTheFirstShowsItsMultiplier) {
    installBattleStates();
    initMachine();
    goTo(TzState::Quarvel_Battle);
    const auto& panel = bankPanel();
    EXPECT_EQ(text(panel, "minCountDown"), "hi");
    EXPECT_FALSE(panel.get("sprites.fx_boost.enable").as<bool>());
    EXPECT_FALSE(panel.get("boostCountDownText.enable").as<bool>());

    // The longer boost is added first, so the order of the badges has to come from the end times
    // and not from the order of adding.
    addBoost(3, 120);
    addBoost(2, 5);
    auto purchase = std::make_shared<PurchaseRecord>();
    purchase->incomeMultiplier = 2;
    profile().purchaseRecordSeq->setContent(purchase);

    const auto& icons = *bankPanel().boostIconSeq;
    ASSERT_EQ(icons.count(), 3);
    // The 5 min boost, the 2 h boost, then the bought multiplier that never ends.
    EXPECT_EQ(icons.get(0)->multiplier, 2);
    EXPECT_EQ(text(*icons.get(0), "multiplier"), "x2");
    EXPECT_EQ(icons.get(1)->multiplier, 3);
    EXPECT_EQ(text(*icons.get(1), "multiplier"), "");
    EXPECT_EQ(text(*icons.get(2), "multiplier"), "");
    EXPECT_EQ(text(*icons.get(2), "spriteName"), "buff_2");

    EXPECT_TRUE(panel.get("sprites.fx_boost.enable").as<bool>());
    EXPECT_TRUE(panel.get("boostCountDownText.enable").as<bool>());
    // The soonest end counts: 5 minutes, or 300 s. The bought multiplier has no end and takes no
    // part in the countdown.
    EXPECT_DOUBLE_EQ(countdownOf(panel, "boostCountDownText"), 300.0);
    EXPECT_EQ(formatOf(panel, "boostCountDownText", 300.0), "MmSs");

    // At its end the countdown moves on to the next boost.
    advanceClock(300.0);
    // The clock has to be past the first boost before the timer ends, because the panel then looks
    // for the next end. Of the 120 minutes 5 are gone, which leaves 115, and a time that long
    // switches the format to hours and minutes.
    timeUp(panel, "boostCountDownText");
    EXPECT_DOUBLE_EQ(countdownOf(panel, "boostCountDownText"), 115.0 * 60.0);
    EXPECT_EQ(formatOf(panel, "boostCountDownText", 115.0 * 60.0), "HhMm");
}

TEST_F(StationPanelsTest, AnEndedBoostStillListedDoesNotHideTheNextExpiry) {
    installBattleStates();
    initMachine();
    goTo(TzState::Quarvel_Battle);
    addBoost(2, 1);
    advanceClock(120.0);
    // The boost ended 60 s ago, but its record is still listed. The result is -1 for no running
    // boost, not the -60 that a plain difference would give.
    EXPECT_DOUBLE_EQ(BankUIPanel::getLeastBuffTime(), -1.0);

    addBoost(3, 60);
    const auto& panel = bankPanel();
    EXPECT_TRUE(panel.get("boostCountDownText.enable").as<bool>());
    // The ended record has the earlier end, yet it is passed over and the new boost shows its full
    // 60 minutes.
    EXPECT_DOUBLE_EQ(countdownOf(panel, "boostCountDownText"), 3600.0);

    // With only the ended one left the countdown hides; the glow stays while a record is held.
    advanceClock(3600.0);
    timeUp(panel, "boostCountDownText");
    EXPECT_FALSE(panel.get("boostCountDownText.enable").as<bool>());
    EXPECT_TRUE(panel.get("sprites.fx_boost.enable").as<bool>());
}

}  // namespace
}  // namespace MineTest
