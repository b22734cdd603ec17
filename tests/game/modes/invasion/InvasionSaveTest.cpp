/*
 * Checks what an invasion keeps across a save and a reload, and how the shell's timer and the
 * connections between modules reach the controller. The inventory and the invasion are saved
 * together, because the inventory's tower map is rebuilt from the loaded regions. A loaded
 * invasion is incomplete until the next refresh brings its event back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/profile/inventory/InventoryController.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/shell/flow/GameForShell.h"
#include "tests/game/modes/ModesSaveFolder.h"
#include "tests/game/modes/invasion/InvasionFixture.h"

namespace InvasionTest {
namespace {

using namespace Brask::Quarvel;
using Platform::DateTime;

class InvasionSaveTest : public InvasionFixture {
protected:
    // The inventory's and the invasion's entries.
    struct SaveFolder : ModesTest::ModesSaveFolder {
        // The two owners are registered through a callback handed to the base, which limits the
        // saved entries to these two.
        SaveFolder()
            : ModesSaveFolder("invasion-save", [] {
                  InventoryController::registerSaveOwner();
                  InvasionController::registerSaveOwner();
              }) {}
        // The inventory rebuilds its tower map from the loaded regions.
        static void saveAndReload() {
            // The load has to finish first: rebuilding the map earlier would read the regions from
            // before it.
            ModesSaveFolder::saveAndReload();
            InventoryController::instance().initAfterLoad();
        }
    };
};

TEST_F(InvasionSaveTest, TheSaveKeepsTheRegionsAndTheWaveAndTheNextRefreshAsksForTheEvent) {
    const SaveFolder folder;
    const auto tower = giveTower("tw01");
    startEvent(2);
    makeTough(4);
    controller().RegionSelectTower(4, {tower});
    controller().UpdateInvasionRecord([](InvasionRecord& r) { r.score = 2; });
    advanceClock(30);
    // Thirty seconds of damage make health and stamp differ from a fresh region, so a region
    // generated anew could not pass for the saved one.
    controller().DealMonsterDamage(4);
    const RegionRecord worn = region(4);
    const InvasionRecord saved = record();

    SaveFolder::saveAndReload();
    const InvasionRecord read = record();
    EXPECT_EQ(read.index, 2);
    EXPECT_EQ(read.score, 2);
    EXPECT_EQ(read.currentInvasionEndDate, saved.currentInvasionEndDate);
    // The start date and the list are not saved. The maximum date puts the start out of reach, so
    // the invasion stays inactive until the event is fetched.
    EXPECT_EQ(read.currentInvasionStartDate, DateTime::maxValue());
    EXPECT_TRUE(read.list.empty());
    EXPECT_FALSE(controller().activeInvasion());
    ASSERT_EQ(regionKeys().size(), 11U);
    RegionRecord back = region(4);
    // The projection is not saved either and comes back as the minimum date. It is copied over
    // below so that the remaining fields can be compared as a whole.
    EXPECT_EQ(back.expectedClearTime, DateTime::minValue());
    back.expectedClearTime = worn.expectedClearTime;
    EXPECT_EQ(back, worn);
    // The inventory rebuilt its tower map from the loaded regions.
    EXPECT_EQ(InventoryController::instance().towerRegionDict,
              (std::map<Platform::Guid, std::int32_t>{{tower->itemID, 4}}));

    // Not valid: the event is asked for even though its end lies ahead.
    event = eventOf(2, -kHourMs, 7 * kDayMs);
    // The answer carries the saved index 2, so the event is not new: it restores dates and list
    // without settling or replacing the regions.
    EXPECT_FALSE(refresh());
    // One request came from starting the event and one from this refresh.
    EXPECT_EQ(eventAsked, 2);
    EXPECT_EQ(regionKeys().size(), 11U);
    EXPECT_TRUE(controller().activeInvasion());
}

TEST_F(InvasionSaveTest, ASaveWithoutTheEntryStartsFromTheDefaultRecord) {
    const SaveFolder folder;
    startEvent();
    // The stored data is wiped before loading, so the load finds no invasion entry. It must then
    // put back the defaults and not leave the running event in memory.
    SaveLoadHandler::ResetLocalData();
    SaveLoadHandler::LoadFromLocalData();
    EXPECT_EQ(record(), InvasionRecord{});
    EXPECT_TRUE(regionKeys().empty());
}

TEST_F(InvasionSaveTest, TheDamageScheduleStepsAfterOneAndAHalfSecondsThenEveryTenUntilCancelled) {
    const auto tower = giveTower("tw01");
    startEvent();
    makeTough(3);
    controller().RegionSelectTower(3, {tower});
    // The last update stamp reveals a step: it equals the present moment right after one and lags
    // behind once the clock moves.
    const auto stamp = [] { return region(3).lastUpdateTime; };
    const DateTime start = stamp();
    shellGame().restartInvasionDamage();
    // The clock and the timer move separately: this makes a step visible in the stamp, while run
    // lets the schedule's own time pass.
    advanceClock(60);
    run(1.0);
    EXPECT_EQ(stamp(), start);
    // Two seconds have run by now, past the first step at 1.5.
    run(1.0);
    EXPECT_EQ(stamp(), now());
    advanceClock(60);
    // This reaches 11 seconds, short of the second step at 1.5 + 10 = 11.5; the 1.5 seconds run
    // below carry it past.
    run(9.0);
    EXPECT_NE(stamp(), now());
    run(1.5);
    EXPECT_EQ(stamp(), now());

    shellGame().cancelInvasionDamage();
    advanceClock(60);
    // Thirty seconds would have held three steps, so an old stamp shows that the schedule is gone.
    run(30.0);
    EXPECT_NE(stamp(), now());
}

TEST_F(InvasionSaveTest, TheInstalledSeamsReachTheController) {
    event = eventOf(1, -kHourMs, kDayMs);
    const auto refreshed = GameForScreens::instance().refreshInvasionData();
    ASSERT_TRUE(refreshed.isSuccess()) << failureText(refreshed);
    EXPECT_EQ(regionKeys().size(), 11U);
    const auto tower = giveTower("tw01");
    controller().RegionSelectTower(7, {tower});
    // The inventory's view lists every region, including those without towers, which appear with
    // an empty list.
    const auto listed = InventoryNeighbours::instance().invasionRegionTowers();
    ASSERT_EQ(listed.size(), 11U);
    for (const auto& [index, towers] : listed) {
        EXPECT_EQ(towers, index == 7 ? std::vector<Platform::Guid>{tower->itemID} : std::vector<Platform::Guid>{});
    }
}

}  // namespace
}  // namespace InvasionTest
