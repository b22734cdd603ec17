/*
 * Checks what using a boost or cash item does and how the inventory and overview panels show it.
 * Items go into the inventory and are used through the controller or a button click, which takes a
 * unit from the stack and then starts a boost or pays soft money. The panels are singletons that
 * follow the profile and inventory, so the fixture resets them after each test. Boost times run on
 * the test clock, which advanceClock moves on by seconds.
 */
#include <gtest/gtest.h>

#include "game/mine/boost/BoostCountdownFormat.h"
#include "game/mine/boost/BoostInventoryController.h"
#include "game/mine/boost/BoostInventoryUIPanel.h"
#include "game/mine/boost/BoostOverviewPopupUIPanel.h"
#include "tests/game/mine/idle/IdleFixture.h"

namespace IdleTest {
namespace {

using namespace Brask::Quarvel;

class BoostItemsAndPanelsTest : public IdleFixture {
protected:
    // Runs before the base fixture's destructor, so the panels are dropped while the fixture's own
    // state still exists.
    ~BoostItemsAndPanelsTest() override {
        BoostInventoryUIPanel::resetForTests();
        BoostOverviewPopupUIPanel::resetForTests();
    }

    // Finds a stack by its id, or gives nullptr if the inventory has none.
    static BoostInventoryItemPtr stack(const std::string& id) {
        for (std::int32_t i = 0; i < inventory().boostInventoryItemSeq->count(); ++i) {
            const auto item = inventory().boostInventoryItemSeq->get(i);
            if (item->id == id) return item;
        }
        return nullptr;
    }
    // -1 stands for no such stack, which keeps it apart from 0, a stack that is still there but
    // used up.
    static std::int32_t held(const std::string& id) { return stack(id) ? stack(id)->quantityHeld : -1; }
};

TEST_F(BoostItemsAndPanelsTest, UsingAnItemTakesOneUnitThenBoostsOrPays) {
    inventory().AddInventoryItem("2xboost2h", InventoryItemType::BoostItem, 2);
    inventory().AddInventoryItem("InstantCash30m", InventoryItemType::InstantCash, 1);
    // This is income per second, and 30 minutes of it are 12.5 x 1800 = 22500.
    idle().gameTotalIdleCash->setContent(BigIntFloat(12.5));

    BoostInventoryController::instance().UseItem(*stack("2xboost2h"));
    EXPECT_EQ(held("2xboost2h"), 1);
    ASSERT_EQ(profile().boostMultiplierSeq->count(), 1);
    EXPECT_EQ(profile().boostMultiplierSeq->get(0)->multiplier, 2);
    EXPECT_EQ(profile().boostMultiplierSeq->get(0)->durationInMinutes, 120);

    BoostInventoryController::instance().UseItem(*stack("InstantCash30m"));
    // The used-up stack stays in the inventory with 0 units, which is why it can be used again
    // just below without paying.
    EXPECT_EQ(held("InstantCash30m"), 0);
    EXPECT_EQ(soft(), 22500);
    // An empty stack gives nothing.
    BoostInventoryController::instance().UseItem(*stack("InstantCash30m"));
    EXPECT_EQ(soft(), 22500);

    // A stack whose id is not of its kind (data crossed boost and cash) grants nothing, so its unit stays held.
    inventory().AddInventoryItem("InstantCash10m", InventoryItemType::BoostItem, 1);
    inventory().AddInventoryItem("5xboost1m", InventoryItemType::InstantCash, 1);
    ASSERT_NE(stack("InstantCash10m"), nullptr);
    ASSERT_NE(stack("5xboost1m"), nullptr);
    BoostInventoryController::instance().UseItem(*stack("InstantCash10m"));
    BoostInventoryController::instance().UseItem(*stack("5xboost1m"));
    EXPECT_EQ(held("InstantCash10m"), 1);
    EXPECT_EQ(held("5xboost1m"), 1);
    EXPECT_EQ(profile().boostMultiplierSeq->count(), 1);
    EXPECT_EQ(soft(), 22500);
}

// Each limit belongs to the larger format: exactly one day, one hour and 60 seconds already take
// the longer form, while 23.99 hours and 59 seconds fall just below a limit.
TEST_F(BoostItemsAndPanelsTest, CountdownFormatsByTheTimeLeft) {
    using Platform::TimeSpan;
    EXPECT_EQ(boostCountdownFormat(TimeSpan::fromDays(1)), "DdHh");
    EXPECT_EQ(boostCountdownFormat(TimeSpan::fromHours(23.99)), "HhMm");
    EXPECT_EQ(boostCountdownFormat(TimeSpan::fromHours(1)), "HhMm");
    EXPECT_EQ(boostCountdownFormat(TimeSpan::fromSeconds(60)), "MmSs");
    EXPECT_EQ(boostCountdownFormat(TimeSpan::fromSeconds(59)), "Ss");
}

TEST_F(BoostItemsAndPanelsTest, TheInventoryListsHeldStacksAndTheRunningBoosts) {
    const auto& panel = BoostInventoryUIPanel::instance();
    EXPECT_EQ(panel->scrollContent()->currentState(), UsingActiveBoost::None);
    panel->ShowBoostInventory();
    inventory().AddInventoryItem("2xboost2h", InventoryItemType::BoostItem, 1);
    inventory().AddInventoryItem("InstantCash1d", InventoryItemType::InstantCash, 2);
    // Both items were added after the panel was shown, so the list has to follow the inventory
    // while it is open.
    ASSERT_EQ(panel->boostItemList()->sequence()->count(), 2);
    const auto boostRow = panel->boostItemList()->sequence()->get(0);
    EXPECT_EQ(text(*boostRow, "quantity"), "x1");
    EXPECT_EQ(text(*boostRow, "title"), "2h");
    EXPECT_EQ(text(*boostRow, "itemType.multiplier"), "x2");
    EXPECT_EQ(text(*boostRow, "itemType.state"), "BoostItem");
    EXPECT_EQ(text(*boostRow, "icon.spriteName"), "buff_8");
    const auto cashRow = panel->boostItemList()->sequence()->get(1);
    // A cash item has no factor, so its length takes the place where a boost shows "x2".
    EXPECT_EQ(text(*cashRow, "itemType.multiplier"), "1d");
    EXPECT_EQ(text(*cashRow, "icon.spriteName"), "buff_3");

    // The stack held one unit, so a single click empties it. The row leaves the upper list, and
    // the boost it started appears among the active ones.
    click(*boostRow, "useBtn");
    EXPECT_EQ(panel->boostItemList()->sequence()->count(), 1);  // the used-up stack is no longer listed
    EXPECT_EQ(panel->scrollContent()->currentState(), UsingActiveBoost::Activated);
    ASSERT_EQ(panel->activeBoostItemList()->sequence()->count(), 1);
    EXPECT_EQ(text(*panel->activeBoostItemList()->sequence()->get(0), "title"), "ACTIVATED");
}

TEST_F(BoostItemsAndPanelsTest, ARunningBoostShowsItsTimeLeftAndBar) {
    profile().ActivateBoost(*BoostInfoManager::get("2xboost2h"));
    advanceClock(90 * 60);
    const auto row = ActiveBoostItem::create(profile().boostMultiplierSeq->get(0), {});
    // 120 minutes less the 90 that have passed leave 30, or 1800 seconds. The bar shows the share
    // that is left, 30 / 120 = 0.25.
    EXPECT_DOUBLE_EQ(ActiveBoostItem::secondsLeft(*profile().boostMultiplierSeq->get(0)), 30 * 60);
    EXPECT_DOUBLE_EQ(row->activeBoostTimer()->duration(), 30 * 60);
    EXPECT_FLOAT_EQ(row->activeTimerBar()->get("fillPercent").as<float>(), 0.25F);
    EXPECT_EQ(text(*row, "multiplier"), "x2");
}

TEST_F(BoostItemsAndPanelsTest, TheOverviewListsOnlyBoostsRunningNow) {
    profile().ActivateBoost(*BoostInfoManager::get("2xboost1h"));
    profile().ActivateBoost(*BoostInfoManager::get("5xboost3h"));
    // After two hours the one-hour boost is over and the three-hour one has an hour to go, so a
    // single entry with factor 5 is left.
    advanceClock(2 * 3600);
    const auto& popup = BoostOverviewPopupUIPanel::instance();
    popup->showPanel();
    EXPECT_TRUE(popup->enabled());
    ASSERT_EQ(popup->activeBoostItemSeq->count(), 1);
    EXPECT_EQ(popup->activeBoostItemSeq->get(0)->multiplier, 5);
    // The overview shows the bare number, without the "x" used in the inventory panel.
    EXPECT_EQ(text(*popup->activeBoostItemList()->sequence()->get(0), "multiplier"), "5");
    EXPECT_FALSE(popup->get("Content.permBoost.enable").as<bool>());
    click(*popup, "cancel");
    EXPECT_FALSE(popup->enabled());
}

// The running boost gives the popup something to show, so the tutorial hook alone decides here.
// The hook is read on each call, so the same call works once the tutorial is over.
TEST_F(BoostItemsAndPanelsTest, TheOverviewDoesNotOpenDuringTheTutorial) {
    profile().ActivateBoost(*BoostInfoManager::get("2xboost1h"));
    const auto& popup = BoostOverviewPopupUIPanel::instance();
    shellGame().tutorialActive = [] { return true; };
    popup->showPanel();
    EXPECT_FALSE(popup->enabled());
    shellGame().tutorialActive = [] { return false; };
    popup->showPanel();
    EXPECT_TRUE(popup->enabled());
}

}  // namespace
}  // namespace IdleTest
