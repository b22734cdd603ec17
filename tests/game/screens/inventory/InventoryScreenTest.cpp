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

constexpr const char* kTowerList = "ScrollState.mine_list.mine_list";
constexpr const char* kBankList = "ScrollState.bank_list.bank_list";

void scroll(const LumEngine::observable::PropertyMap& model, const std::string& list, std::int32_t next,
            std::int32_t count) {
    LumHost::UI::unboxCallback(model.get(list + ".scrollCallback"))(
        LumEngine::Dynamic(), {LumEngine::Dynamic(next), LumEngine::Dynamic(count)});
}

class InventoryScreenTest : public InventoryFixture {
protected:
    // Free towers of every gacha id, three rounds: 30 besides the two on floors.
    void giveManyTowers() {
        for (int round = 0; round < 3; ++round)
            for (const char* id : {"tw01", "tw02", "tw03", "tw04", "tw05", "tw06", "tw07", "tw08", "tw09", "tw10"})
                static_cast<void>(giveTower(id));
    }
    static std::vector<TowerItemPtr> freeTowers() {
        std::vector<TowerItemPtr> towers;
        for (const auto& tower : LumEngine::observable::Observable::asEnumerable(*InventoryController::instance().towerSeq))
            if (!tower->isBusy()) towers.push_back(tower);
        return towers;
    }
    static std::vector<std::string> itemIds(const std::vector<TowerItemPtr>& towers, std::size_t count) {
        std::vector<std::string> ids;
        for (std::size_t i = 0; i < count && i < towers.size(); ++i) ids.push_back(towers[i]->itemID.toString());
        return ids;
    }
    static std::vector<std::string> rowIds() {
        std::vector<std::string> ids;
        for (std::int32_t i = 0; i < panel().towerSeq->count(); ++i)
            ids.push_back(panel().towerSeq->get(i)->itemID.toString());
        return ids;
    }
    static void setHard(const mpz_class& amount) {
        profile().reduceMoney(CurrencyType::Hard, money(CurrencyType::Hard));
        profile().addMoney(CurrencyType::Hard, amount);
    }
};

TEST_F(InventoryScreenTest, TheTowerTabOpensSortedByRarityInPagesOfTwenty) {
    giveManyTowers();
    openTowerTab(2);
    ASSERT_EQ(current(), TzState::Quarvel_TowerInventory);
    EXPECT_TRUE(panel().enabled());
    EXPECT_EQ(text(panel(), "ScrollState.state"), "mine_list");
    EXPECT_EQ(panel().sorting(InventoryList::mine_list), Sorting::STARDOWN);
    const auto sorted = TowerSortHelper::sortList(freeTowers(), Sorting::STARDOWN);
    ASSERT_EQ(sorted.size(), 30U);
    EXPECT_EQ(rowIds(), itemIds(sorted, 20));
    scroll(panel(), kTowerList, 20, 8);
    EXPECT_EQ(rowIds(), itemIds(sorted, 28));
    scroll(panel(), kTowerList, 28, 20);
    EXPECT_EQ(rowIds(), itemIds(sorted, 30));
    scroll(panel(), kTowerList, 30, 20);
    EXPECT_EQ(panel().towerSeq->count(), 30);

    EXPECT_EQ(text(panel(), "starSort.state"), "Down");
    EXPECT_EQ(text(panel(), "lvSort.state"), "Off");
    EXPECT_TRUE(panel().get("lvSort.enable").as<bool>());
    EXPECT_TRUE(panel().get("dpsSort.enable").as<bool>());
    EXPECT_TRUE(panel().get("equipAllBtn.enable").as<bool>());
    EXPECT_FALSE(panel().get("hireText.enable").as<bool>());
    // Floor 2 has no tower.
    EXPECT_EQ(text(panel(), "assignedTower.state"), "none");
    EXPECT_FALSE(panel().get("unequipBtn.enable").as<bool>());
    EXPECT_TRUE(panel().get("unequipAllBtn.enable").as<bool>());

    click(panel(), "cancel");
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    EXPECT_FALSE(panel().enabled());
    openTowerTab(1);
    EXPECT_EQ(text(panel(), "assignedTower.state"), "mine");
    EXPECT_EQ(text(panel(), "assignedTower.mine.profile_pic.spriteName"), "tower_icon_tw03");
    EXPECT_TRUE(panel().get("unequipBtn.enable").as<bool>());
}

TEST_F(InventoryScreenTest, ASortButtonGivesItsDescendingOrderFirstAndTurnsTheOthersOff) {
    giveManyTowers();
    openTowerTab(2);
    struct Step {
        const char* button;
        Sorting order;
        const char* state;
    };
    const Step steps[] = {
        {"lvSort", Sorting::LVDOWN, "Down"},   {"lvSort", Sorting::LVUP, "Up"},
        {"lvSort", Sorting::LVDOWN, "Down"},   {"starSort", Sorting::STARDOWN, "Down"},
        {"starSort", Sorting::STARUP, "Up"},   {"idSort", Sorting::IDDOWN, "Down"},
        {"idSort", Sorting::IDUP, "Up"},       {"dpsSort", Sorting::DPSDOWN, "Down"},
        {"dpsSort", Sorting::DPSUP, "Up"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.button) + " " + step.state);
        click(panel(), step.button);
        EXPECT_EQ(panel().sorting(InventoryList::mine_list), step.order);
        for (const char* button : {"lvSort", "starSort", "idSort", "dpsSort"})
            EXPECT_EQ(text(panel(), std::string(button) + ".state"), button == std::string(step.button) ? step.state : "Off");
        EXPECT_EQ(rowIds(), itemIds(TowerSortHelper::sortList(freeTowers(), step.order), 20));
    }
    // The manager tabs keep their own order; the level and DPS buttons are not theirs.
    goTo(TzState::Quarvel_BankManagerInventory);
    EXPECT_EQ(panel().sorting(InventoryList::bank_list), Sorting::STARDOWN);
    EXPECT_EQ(text(panel(), "starSort.state"), "Down");
    EXPECT_EQ(text(panel(), "dpsSort.state"), "Off");
    EXPECT_FALSE(panel().get("lvSort.enable").as<bool>());
    EXPECT_FALSE(panel().get("dpsSort.enable").as<bool>());
    EXPECT_FALSE(panel().get("equipAllBtn.enable").as<bool>());
    EXPECT_FALSE(panel().get("unequipAllBtn.enable").as<bool>());
    EXPECT_TRUE(panel().get("hireText.enable").as<bool>());
    goTo(TzState::Quarvel_TowerInventory);
}

TEST_F(InventoryScreenTest, ATowerCardEquipsTheFloorAndASaleWithAnAdPaysTwice) {
    const auto strong = giveTower("tw09");
    const auto sold = giveTower("tw05");
    openTowerTab(2);
    ASSERT_EQ(panel().towerSeq->count(), 2);
    ASSERT_EQ(panel().towerSeq->get(0)->itemID, strong->itemID);
    click(*panel().towerList()->elements().begin()->get(), "");
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    ASSERT_TRUE(root->getFloorController(2)->towerCtrl());
    EXPECT_EQ(root->getFloorController(2)->towerCtrl()->tower()->itemID, strong->itemID);

    openTowerTab(2);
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
    run(1.0);
    EXPECT_FALSE(root->getFloorController(2)->towerCtrl());
}

TEST_F(InventoryScreenTest, ABankManagerIsHiredAtTheBasePriceThenTwiceThatAndEquipped) {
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
    EXPECT_EQ(panel().bankManagerSeq->count(), 1);
    EXPECT_NE(panel().bankManagerSeq->get(0)->itemID, chosen->itemID);
    EXPECT_EQ(text(panel(), "hireText.hireCost.cost"), "400");
}

TEST_F(InventoryScreenTest, AManagerSellsForHalfItsHirePriceAtItsOrderOrAllOfItAfterAnAd) {
    for (int i = 0; i < 4; ++i) static_cast<void>(giveBankManager("BankManager1"));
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
        const mpz_class before = money(CurrencyType::Soft);
        panel().SellManager(InventoryItemType::BankManager, manager->order, manager->itemID);
        ASSERT_TRUE(dialog().pending());
        if (c.watch)
            answerWatch();
        else
            click(*dialog().confirmButton(), "");
        EXPECT_EQ(money(CurrencyType::Soft) - before, c.paid);
        EXPECT_FALSE(InventoryController::instance().getBankManagerItem(manager->itemID));
        static_cast<void>(giveBankManager("BankManager1"));
    }

    // The manager at the bank stays.
    const BankManagerItemPtr assigned = managers.get(0);
    bank()->setBankManager(assigned, false);
    ASSERT_TRUE(InventoryController::instance().getBankManagerItem(assigned->itemID)->isSetToBank());
    panel().SellManager(InventoryItemType::BankManager, assigned->order, assigned->itemID);
    EXPECT_FALSE(dialog().pending());
    EXPECT_TRUE(InventoryController::instance().getBankManagerItem(assigned->itemID));
    EXPECT_TRUE(log.contains("A manager at a post is not sold"));

    panel().SellManager(InventoryItemType::Tower, 0, firstTower->itemID);
    EXPECT_FALSE(dialog().pending());
    EXPECT_TRUE(log.contains("Selling Item Not Allowed: Tower"));
}

TEST_F(InventoryScreenTest, EquipAllPutsTheBestTowersOnTheDeepestFreeFloorsAndFillsTheEmptyPosts) {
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
    EXPECT_EQ(root->getFloorController(3)->towerCtrl()->tower()->itemID, thirdTower->itemID);
    EXPECT_EQ(profile().getBankManager("1"), manager->itemID);

    openTowerTab(2);
    click(panel(), "unequipAllBtn");
    run(1.0);
    for (std::int32_t floor = 1; floor <= 3; ++floor) EXPECT_FALSE(root->getFloorController(floor)->towerCtrl());
    EXPECT_FALSE(profile().isBankManagerExist("1"));
}

TEST_F(InventoryScreenTest, TheEquipKeyOfALevelWithoutARowIsZero) {
    TowerItem beyond(Platform::Guid(Platform::Guid::Bytes{7}), "tw01");
    beyond.level = 99;
    EXPECT_EQ(InventoryUIPanel::equipKey(beyond), 0);
    EXPECT_FALSE(log.errors().empty());
    EXPECT_GT(InventoryUIPanel::equipKey(*firstTower), 0);
}

TEST_F(InventoryScreenTest, DuringTheTutorialTheUnequipButtonsAreHidden) {
    later().tutorialActive = [] { return true; };
    openTowerTab(1);
    EXPECT_EQ(text(panel(), "assignedTower.state"), "mine");
    EXPECT_FALSE(panel().get("unequipBtn.enable").as<bool>());
    EXPECT_FALSE(panel().get("unequipAllBtn.enable").as<bool>());
}

}  // namespace
}  // namespace ScreenTest
