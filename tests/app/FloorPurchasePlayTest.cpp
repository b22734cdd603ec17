/*
 * Takes floor 6 from an untouched rock to a bought floor, checking the mine's status lines and the
 * buttons on offer after each tap. The states follow a fixed order: canRemove, removeProcess,
 * unlockFloor, nextFloor, then normal. The second test reaches unlockFloor by an advertisement
 * instead of the speed-up button.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/app/SampleMinePlay.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A session on the build's assets and the sample save "mine" (floors 1 to
// 5 bought, the rock of floor 6 untouched, 3 gacha tickets), started up to
// the mine.
class FloorPurchasePlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    FloorPurchasePlayTest() : SampleMinePlay("floor-purchase-play", "wait 10") {}
};

TEST_F(FloorPurchasePlayTest, TheRockIsRemovedFinishedClearedAndTheFloorBoughtForATicket) {
    ASSERT_THAT(started, HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_THAT(started, HasSubstr("  text: currency_3: \"3\"\n"));
    // Matching both lines together also shows that floor 7 is not for sale while the rock of floor
    // 6 stands.
    EXPECT_THAT(started, HasSubstr("mine: floor 6: blocked (canRemove)\nmine: floor 7: locked (furtherFloor)\n"));
    EXPECT_THAT(started, HasSubstr("  button: floor6/canRemoveBtn\n"));

    const std::string removing = play("tap floor6/canRemoveBtn");
    // The full hour is still left right after the tap. Both ways to shorten it are offered at this
    // point, and the remove button has gone.
    EXPECT_THAT(removing, HasSubstr("mine: floor 6: blocked (removeProcess, 1h0m0s left)\n"));
    EXPECT_THAT(removing, HasSubstr("  button: floor6/speedUpBtn\n  button: floor6/watchAdBtn\n"));
    EXPECT_THAT(removing, Not(HasSubstr("floor6/canRemoveBtn")));

    // Ends the wait at once, but the rock still needs its own tap to be cleared.
    const std::string finished = play("tap floor6/speedUpBtn");
    EXPECT_THAT(finished, HasSubstr("mine: floor 6: blocked (unlockFloor)\n"));
    EXPECT_THAT(finished, HasSubstr("  button: floor6/unlockFloorBtn\n"));

    const std::string cleared = play("tap floor6/unlockFloorBtn");
    // Clearing the rock does not give the floor: it turns from blocked to locked, and only now do
    // the two purchase buttons appear.
    EXPECT_THAT(cleared, HasSubstr("mine: floor 6: locked (nextFloor)\n"));
    EXPECT_THAT(cleared, HasSubstr("  button: floor6/btn_newshaft_soft\n  button: floor6/btn_newshaft_hard\n"));

    const std::string bought = play("tap floor6/btn_newshaft_soft");
    EXPECT_THAT(bought, HasSubstr("mine: floor 6: normal, no tower,"));
    // This counter stood at 3 at the start and reads 4 here, so the player ends up with one ticket
    // more, not one less.
    EXPECT_THAT(bought, HasSubstr("  text: currency_3: \"4\"\n"));
    // The rock of floor 11 is not next yet; floor 7 is for sale now.
    EXPECT_THAT(bought, HasSubstr("mine: floor 7: locked (nextFloor)\n"));
    EXPECT_THAT(bought, HasSubstr("mine: floor 11: blocked (blocked)\n"));
    // Its tower slot takes taps while the floor still unlocks.
    EXPECT_THAT(bought, HasSubstr("  button: floor6/TowerPlaceholder\n"));
    const std::string slot = play("tap floor6/TowerPlaceholder");
    EXPECT_THAT(slot, HasSubstr("state: Quarvel_TowerInventory\n"));
    // Each step's screen was kept in its own variable, so a single loop can check them all for log
    // lines.
    for (const auto& shown : {started, removing, finished, cleared, bought, slot})
        EXPECT_THAT(shown, Not(HasSubstr("log: ")));
}

TEST_F(FloorPurchasePlayTest, AWatchedAdvertisementFinishesTheRemovalOnceForThatFloor) {
    (void)play("tap floor6/canRemoveBtn");
    const std::string asked = play("tap floor6/watchAdBtn");
    // The tap only brings up the advertisement. The removal keeps running until "ad watch"
    // completes it.
    EXPECT_THAT(asked, HasSubstr("mine: floor 6: blocked (removeProcess, "));
    const std::string watched = play("ad watch");
    EXPECT_THAT(watched, HasSubstr("mine: floor 6: blocked (unlockFloor)\n"));
    EXPECT_THAT(watched, HasSubstr("  button: floor6/unlockFloorBtn\n"));
    EXPECT_THAT(watched, Not(HasSubstr("floor6/watchAdBtn")));
    EXPECT_THAT(watched, Not(HasSubstr("log: ")));
}

}  // namespace
