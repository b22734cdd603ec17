/*
 * Checks what the inventory screen lists and which buttons it offers, tab by tab. Expected rows
 * are worked out apart from the panel: the free towers are taken from the inventory, sorted with
 * TowerSortHelper and cut to the page length, then compared by item id with the panel's rows.
 * Paging is driven by calling the list's scroll callback, as a view would. Other tests cover the
 * key used for equipping and the tutorial's effect on the buttons.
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

constexpr const char* kTowerList = "ScrollState.mine_list.mine_list";

// Calls the list's scroll handler with the index of the next row wanted and the number of rows to
// add. Both are passed in this order, as the handler takes them by position.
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
    // Leaves out the towers on floors, as the tower tab does; otherwise the expected rows would
    // hold two towers more than the list can show.
    static std::vector<TowerItemPtr> freeTowers() {
        std::vector<TowerItemPtr> towers;
        for (const auto& tower : LumEngine::observable::Observable::asEnumerable(*InventoryController::instance().towerSeq))
            if (!tower->isBusy()) towers.push_back(tower);
        return towers;
    }
    // Stops at the end of the list, so a count beyond it gives a shorter result. Unique item ids
    // are compared rather than tower ids, since three towers share each of those and a swap among
    // them would go unseen.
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
};

TEST_F(InventoryScreenTest, TheTowerTabOpensSortedByRarityInPagesOfTwenty) {
    giveManyTowers();
    openTowerTab(2);
    ASSERT_EQ(current(), TzState::Quarvel_TowerInventory);
    EXPECT_TRUE(panel().enabled());
    EXPECT_EQ(text(panel(), "ScrollState.state"), "mine_list");
    EXPECT_EQ(panel().sorting(InventoryList::mine_list), Sorting::STARDOWN);
    const auto sorted = TowerSortHelper::sortList(freeTowers(), Sorting::STARDOWN);
    // Three rounds of ten ids are free, so the second page is not a full one.
    ASSERT_EQ(sorted.size(), 30U);
    EXPECT_EQ(rowIds(), itemIds(sorted, 20));
    // The handler honours the asked count, not the page length: 20 rows and 8 more make 28.
    scroll(panel(), kTowerList, 20, 8);
    EXPECT_EQ(rowIds(), itemIds(sorted, 28));
    // Asks for 20 rows where 2 are left; the list ends at 30 instead of running over. The next
    // call starts at the very end and adds none.
    scroll(panel(), kTowerList, 28, 20);
    EXPECT_EQ(rowIds(), itemIds(sorted, 30));
    scroll(panel(), kTowerList, 30, 20);
    EXPECT_EQ(panel().towerSeq->count(), 30);

    EXPECT_EQ(text(panel(), "starSort.state"), "Down");
    EXPECT_EQ(text(panel(), "lvSort.state"), "Off");
    EXPECT_TRUE(panel().get("lvSort.enable").as<bool>());
    EXPECT_TRUE(panel().get("dpsSort.enable").as<bool>());
    EXPECT_TRUE(panel().get("equipAllBtn.enable").as<bool>());
    // Towers are not hired on this tab, so the hire button is off.
    EXPECT_FALSE(panel().get("hireText.enable").as<bool>());
    // Floor 2 has no tower.
    EXPECT_EQ(text(panel(), "assignedTower.state"), "none");
    EXPECT_FALSE(panel().get("unequipBtn.enable").as<bool>());
    EXPECT_TRUE(panel().get("unequipAllBtn.enable").as<bool>());

    click(panel(), "cancel");
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    EXPECT_FALSE(panel().enabled());
    // Opening the tab for another floor must replace the assigned card: floor 1 holds tw03, so
    // there is now a tower to take off.
    openTowerTab(1);
    EXPECT_EQ(text(panel(), "assignedTower.state"), "mine");
    EXPECT_EQ(text(panel(), "assignedTower.mine.profile_pic.spriteName"), "tower_icon_tw03");
    EXPECT_TRUE(panel().get("unequipBtn.enable").as<bool>());
}

// The steps build on one another, as each click starts from the order the last one left. Clicking
// the active button flips it: lvSort goes down, up and down again. Moving to another button starts
// at that one's descending order.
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
        // Compares the button names as text, so exactly the clicked button shows its direction and
        // the other three read Off.
        for (const char* button : {"lvSort", "starSort", "idSort", "dpsSort"})
            EXPECT_EQ(text(panel(), std::string(button) + ".state"), button == std::string(step.button) ? step.state : "Off");
        // A new order also starts the list again at its first page of 20 rows.
        EXPECT_EQ(rowIds(), itemIds(TowerSortHelper::sortList(freeTowers(), step.order), 20));
    }
    // The manager tabs keep their own order; the level and DPS buttons are not theirs.
    goTo(TzState::Quarvel_BankManagerInventory);
    // The tower list was last left at DPSUP; the bank list still has its own starting order, so
    // the two are kept apart.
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

TEST_F(InventoryScreenTest, TheEquipKeyOfALevelWithoutARowIsZero) {
    // Built by hand and not held in the inventory: the key needs only the tower's id and level.
    // Level 99 has no row, which gives 0 and a logged error, not a crash; the fixture's level 1
    // tower gives a key above 0.
    TowerItem beyond(Platform::Guid(Platform::Guid::Bytes{7}), "tw01");
    beyond.level = 99;
    EXPECT_EQ(InventoryUIPanel::equipKey(beyond), 0);
    EXPECT_FALSE(log.errors().empty());
    EXPECT_GT(InventoryUIPanel::equipKey(*firstTower), 0);
}

TEST_F(InventoryScreenTest, DuringTheTutorialTheUnequipButtonsAreHidden) {
    // Set before the tab opens, because opening it is what sets the buttons here. Floor 1 has a
    // tower, so unequipBtn would be on without the tutorial.
    shellGame().tutorialActive = [] { return true; };
    openTowerTab(1);
    EXPECT_EQ(text(panel(), "assignedTower.state"), "mine");
    EXPECT_FALSE(panel().get("unequipBtn.enable").as<bool>());
    EXPECT_FALSE(panel().get("unequipAllBtn.enable").as<bool>());
}

}  // namespace
}  // namespace ScreenTest
