/*
 * Carries out the inventory panel's actions and checks their results in the profile, the mine and
 * the currencies. The tests open a tab through the state machine, then click a card or a button,
 * or call the panel's sale method directly. Equipping leads back to the battle state, so the tab
 * has to be opened again before the next action there. Sales stop at a confirmation dialog, which
 * a test must answer before it looks at the money.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/mine/bank/BankController.h"
#include "game/screens/inventory/TowerSortHelper.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "tests/game/screens/inventory/InventoryFixture.h"

namespace ScreenTest {
namespace {

using namespace Brask::Quarvel;
using PanelTest::click;
using PanelTest::text;

class InventoryScreenActionsTest : public InventoryFixture {
protected:
    // Takes the whole balance away before adding, so the result is exactly the amount, whatever
    // the profile held before.
    static void setHard(const mpz_class& amount) {
        profile().reduceMoney(CurrencyType::Hard, money(CurrencyType::Hard));
        profile().addMoney(CurrencyType::Hard, amount);
    }
};

TEST_F(InventoryScreenActionsTest, ATowerCardEquipsTheFloorAndASaleWithAnAdPaysTwice) {
    const auto strong = giveTower("tw09");
    const auto sold = giveTower("tw05");
    openTowerTab(2);
    // Only the two towers given here are listed; the fixture's own two stand on floors 1 and 3.
    ASSERT_EQ(panel().towerSeq->count(), 2);
    ASSERT_EQ(panel().towerSeq->get(0)->itemID, strong->itemID);
    click(*panel().towerList()->elements().begin()->get(), "");
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    ASSERT_TRUE(root->getFloorController(2)->towerCtrl());
    EXPECT_EQ(root->getFloorController(2)->towerCtrl()->tower()->itemID, strong->itemID);

    openTowerTab(2);
    // The equipped tower has left the list, so the first card is now the one to be sold.
    ASSERT_EQ(panel().towerSeq->count(), 1);
    click(*panel().towerList()->elements().begin()->get(), "sellButton");
    answerWatch();
    // tw05 is of rarity 3: 20 hard currency, twice.
    EXPECT_EQ(money(CurrencyType::Hard), 40);
    EXPECT_FALSE(InventoryController::instance().getTowerItem(sold->itemID));
    EXPECT_EQ(panel().towerSeq->count(), 0);
    ASSERT_TRUE(ConfirmReceiveInventoryPopupUIPanel::instance()->shown());
    EXPECT_EQ(ConfirmReceiveInventoryPopupUIPanel::instance()->shown()->count, 40);

    // Unequip takes the floor's tower off.
    openTowerTab(2);
    click(panel(), "unequipBtn");
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    // The tower is gone from the floor only once the mine has run on, so the check waits a second
    // of game time.
    run(1.0);
    EXPECT_FALSE(root->getFloorController(2)->towerCtrl());
}

// The price doubles with each hire: 1000 - 100 = 900, then 900 - 200 = 700, and the next one costs
// 400.
TEST_F(InventoryScreenActionsTest, ABankManagerIsHiredAtTheBasePriceThenTwiceThatAndEquipped) {
    setHard(1000);
    goTo(TzState::Quarvel_BankManagerInventory);
    ASSERT_EQ(current(), TzState::Quarvel_BankManagerInventory);
    EXPECT_EQ(text(panel(), "ScrollState.state"), "bank_list");
    EXPECT_EQ(text(panel(), "assignedTower.state"), "none");
    EXPECT_EQ(text(panel(), "hireText.hireCost.cost"), "100");
    click(panel(), "hireText");
    EXPECT_EQ(money(CurrencyType::Hard), 900);
    EXPECT_EQ(text(panel(), "hireText.hireCost.cost"), "200");
    ASSERT_EQ(panel().bankManagerSeq->count(), 1);
    click(panel(), "hireText");
    EXPECT_EQ(money(CurrencyType::Hard), 700);
    EXPECT_EQ(text(panel(), "hireText.hireCost.cost"), "400");
    ASSERT_EQ(panel().bankManagerSeq->count(), 2);

    const BankManagerItemPtr chosen = panel().bankManagerSeq->get(0);
    click(*panel().bankManagerList()->elements().begin()->get(), "");
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    EXPECT_EQ(profile().getBankManager("1"), chosen->itemID);

    goTo(TzState::Quarvel_BankManagerInventory);
    EXPECT_EQ(text(panel(), "assignedTower.state"), "bank");
    EXPECT_TRUE(panel().get("unequipBtn.enable").as<bool>());
    // Of the two hired managers one is now at the bank, so the list holds just the other.
    EXPECT_EQ(panel().bankManagerSeq->count(), 1);
    EXPECT_NE(panel().bankManagerSeq->get(0)->itemID, chosen->itemID);
    // Equipping a manager does not bring the price down again.
    EXPECT_EQ(text(panel(), "hireText.hireCost.cost"), "400");
}

TEST_F(InventoryScreenActionsTest, AManagerSellsForHalfItsHirePriceAtItsOrderOrAllOfItAfterAnAd) {
    // Orders count from 0, so the fourth manager gets order 3, the one both cases sell.
    for (int i = 0; i < 4; ++i) static_cast<void>(giveBankManager("BankManager1"));
    // A reference to the inventory's own sequence, not a copy: after a sale and a new gift, its
    // last element is the new manager.
    const auto& managers = *InventoryController::instance().bankManagerSeq;
    goTo(TzState::Quarvel_BankManagerInventory);
    struct Case {
        const char* name;
        bool watch;
        std::int64_t paid;
    };
    // Order 3 of a hire of 100 doubling per hire: V = 800.
    for (const Case& c : {Case{"confirmed", false, 400}, Case{"watched", true, 800}}) {
        SCOPED_TRACE(c.name);
        const BankManagerItemPtr manager = managers.get(managers.count() - 1);
        ASSERT_EQ(manager->order, 3);
        // The payment is checked as a difference, since the first sale's money is still there in
        // the second case.
        const mpz_class before = money(CurrencyType::Soft);
        panel().SellManager(InventoryItemType::BankManager, manager->order, manager->itemID);
        ASSERT_TRUE(dialog().pending());
        if (c.watch)
            answerWatch();
        else
            click(*dialog().confirmButton(), "");
        EXPECT_EQ(money(CurrencyType::Soft) - before, c.paid);
        EXPECT_FALSE(InventoryController::instance().getBankManagerItem(manager->itemID));
        // Replaces the sold manager, so that the next case again finds one of order 3 at the end.
        static_cast<void>(giveBankManager("BankManager1"));
    }

    // The manager at the bank stays.
    const BankManagerItemPtr assigned = managers.get(0);
    bank()->setBankManager(assigned, false);
    ASSERT_TRUE(InventoryController::instance().getBankManagerItem(assigned->itemID)->isSetToBank());
    panel().SellManager(InventoryItemType::BankManager, assigned->order, assigned->itemID);
    // The refusal comes before any question is asked: no dialog is pending, and the manager is
    // still in the inventory.
    EXPECT_FALSE(dialog().pending());
    EXPECT_TRUE(InventoryController::instance().getBankManagerItem(assigned->itemID));
    EXPECT_TRUE(log.contains("A manager at a post is not sold"));

    // This sale path takes managers only; a tower is turned away with a log line, also without a
    // dialog.
    panel().SellManager(InventoryItemType::Tower, 0, firstTower->itemID);
    EXPECT_FALSE(dialog().pending());
    EXPECT_TRUE(log.contains("Selling Item Not Allowed: Tower"));
}

TEST_F(InventoryScreenActionsTest, EquipAllPutsTheBestTowersOnTheDeepestFreeFloorsAndFillsTheEmptyPosts) {
    // Frees floor 1, so floors 1 and 2 are empty while floor 3 keeps its tower. The tower taken
    // off joins the candidates.
    root->setTower(nullptr, 1);
    run(1.0);
    const auto best = giveTower("tw09");
    const auto second = giveTower("tw07");
    static_cast<void>(giveTower("tw02"));
    static_cast<void>(giveTower("tw05"));
    const auto manager = giveBankManager("BankManager1");
    openTowerTab(2);
    click(panel(), "equipAllBtn");
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    ASSERT_TRUE(root->getFloorController(2)->towerCtrl());
    ASSERT_TRUE(root->getFloorController(1)->towerCtrl());
    EXPECT_EQ(root->getFloorController(2)->towerCtrl()->tower()->itemID, best->itemID);
    EXPECT_EQ(root->getFloorController(1)->towerCtrl()->tower()->itemID, second->itemID);
    // Floor 3 is the deepest but was not free, so its tower stays although better ones were at
    // hand. The tab was opened for floor 2, yet floor 1 and the bank were filled as well.
    EXPECT_EQ(root->getFloorController(3)->towerCtrl()->tower()->itemID, thirdTower->itemID);
    EXPECT_EQ(profile().getBankManager("1"), manager->itemID);

    openTowerTab(2);
    click(panel(), "unequipAllBtn");
    run(1.0);
    // Unequipping clears all three floors, including the one that equipping had left alone, and
    // the bank's post too.
    for (std::int32_t floor = 1; floor <= 3; ++floor) EXPECT_FALSE(root->getFloorController(floor)->towerCtrl());
    EXPECT_FALSE(profile().isBankManagerExist("1"));
}

}  // namespace
}  // namespace ScreenTest
