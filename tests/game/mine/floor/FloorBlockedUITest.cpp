/*
 * Checks the rock that covers a floor, from the first tap through the countdown to the uncovered
 * floor, including the shortcuts by hard currency and by advertisement. The tests click buttons by
 * their binding paths and then compare the shown step, the balances and the saved record. The
 * record's startUnblockTime carries the progress: minValue before a removal, the start time during
 * it, maxValue once it is finished. Callbacks and advertisements can answer late, so several tests
 * keep an old one, change the situation and then let it fire.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/host/time/SynchronizedTime.h"
#include "framework/ui/timer/TimerFormatter.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "platform/DateTime.h"
#include "tests/game/mine/floor/FloorPurchaseFixture.h"
#include "tests/game/shell/ScriptedAdService.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;
using namespace PanelTest;
using Platform::DateTime;

constexpr std::int32_t kRock = 6;
constexpr double kRemoval = 3600.0;
const mpz_class kRemovalPrice(259'200);
constexpr std::int32_t kSpeedUpPrice = 25;

// Floors 1 to 5 bought: the rock of row 6 can be removed.
class FloorBlockedUITest : public FloorPurchaseFixture {
protected:
    FloorBlockedUITest() : FloorPurchaseFixture(5) {}

    FloorBlockedUI& rock() const { return blocked(kRock); }
    BlockedState step() const { return rock().floorBlockedState->currentState(); }
    // The cast is unchecked, so it holds only while the installed service is the scripted one.
    static ScriptedAdService& ads() { return static_cast<ScriptedAdService&>(*AdService::GetService()); }
    // Pays for the removal and starts it, in the mine screen.
    void startRemoval() {
        // The balance is set to exactly the price, so a successful start leaves 0. The ASSERT ends
        // this helper, not the test that called it.
        enterMine();
        setSoft(kRemovalPrice);
        click(rock(), "floorState.canRemoveBtn");
        ASSERT_EQ(step(), BlockedState::removeProcess);
    }
    // The world shown switched, and the mine built again for it.
    void showWorld(const std::string& mapID) {
        profile().SetMapID(mapID);
        restart();
    }
};

TEST_F(FloorBlockedUITest, TheNextRockShowsItsPricesAndTheRockBackgroundAndOnlyItCanBeRemoved) {
    // Row 6 is next because floors 1 to 5 are bought; rows 11 and 16 serve as rocks further down.
    EXPECT_EQ(shownFace(kRock), FloorType::blocked);
    EXPECT_EQ(step(), BlockedState::canRemove);
    EXPECT_EQ(text(rock(), "bg.spriteName"), "map_1_floor_rock_5_10_15");
    EXPECT_EQ(text(blocked(16), "bg.spriteName"), "map_1_floor_rock_20_25");
    EXPECT_EQ(text(blocked(11), "bg.spriteName"), "map_1_floor_rock_5_10_15");
    EXPECT_EQ(text(rock(), "floorState.canRemoveBtn.cost"), BigIntHelper::toDisplayString(kRemovalPrice));
    EXPECT_EQ(rock().get("floorState.speedUpBtn.cost").as<std::int32_t>(), kSpeedUpPrice);
    EXPECT_FALSE(rock().removeBarrierBtn->interactable());
    EXPECT_TRUE(rock().watchAdBtn->interactable());
    // Not the next floor: blocked, and no removal starts.
    EXPECT_EQ(blocked(11).floorBlockedState->currentState(), BlockedState::blocked);
    enterMine();
    setSoft(kRemovalPrice * 10);
    click(blocked(11), "floorState.canRemoveBtn");
    // The balance covered the price ten times over, so the refusal comes from the row's position
    // and not from a lack of money.
    EXPECT_EQ(record(11)->startUnblockTime, DateTime::minValue());
    EXPECT_EQ(soft(), kRemovalPrice * 10);
}

TEST_F(FloorBlockedUITest, TheFloorAboveBoughtMakesTheRockRemovable) {
    // The mine is cleared before the record is edited and then started again, so the face is built
    // from a floor 5 that is not bought.
    root->clear();
    profile().updateFloorRecord("1", 5, [](FloorRecord& floor) { floor.unlocked = false; });
    startMine();
    EXPECT_EQ(step(), BlockedState::blocked);
    // No restart follows: the rock has to react to the purchase of the floor above while it is
    // shown.
    profile().unlockFloor("1", 5);
    EXPECT_EQ(step(), BlockedState::canRemove);
}

TEST_F(FloorBlockedUITest, ARemovalStartedResumesAfterARestartAndShowsItsEndOnceThePausePassedIt) {
    startRemoval();
    EXPECT_EQ(soft(), 0);
    const DateTime started = record(kRock)->startUnblockTime;
    EXPECT_EQ(started, SynchronizedTime::now());
    EXPECT_TRUE(rock().unblockFloorTimer->active());
    EXPECT_DOUBLE_EQ(countdownOf(rock(), "floorState.unblockTime"), kRemoval);
    // A second tap starts nothing again and charges nothing.
    setSoft(kRemovalPrice);
    click(rock(), "floorState.canRemoveBtn");
    EXPECT_EQ(record(kRock)->startUnblockTime, started);
    EXPECT_EQ(soft(), kRemovalPrice);

    // The countdown is derived from the saved start, not from a saved remainder: 3600 - 1000 =
    // 2600 seconds are left after the restart.
    advanceClock(1000.0);
    restart();
    EXPECT_EQ(step(), BlockedState::removeProcess);
    EXPECT_NEAR(countdownOf(rock(), "floorState.unblockTime"), kRemoval - 1000.0, 1e-6);
    // The bar shows 1 - 900 / 3600 = 0.75.
    rock().OnTimerChange(900.0f);
    EXPECT_FLOAT_EQ(rock().get("floorState.unblockTimerBar.fillHorizontal").as<float>(), 0.75f);
    // Clearing before the end does nothing.
    click(rock(), "floorState.unlockFloorBtn");
    EXPECT_TRUE(record(kRock)->blocked);

    // Closed past the end: the floor shows as uncovered on the next start,
    // and the countdown's end marks the record finished.
    advanceClock(kRemoval);
    restart();
    EXPECT_EQ(step(), BlockedState::unlockFloor);
    EXPECT_EQ(text(rock(), "bg.spriteName"), "map_1_floor_bg_1-10");
    // Until this call the floor merely looks uncovered. The countdown's end writes maxValue, and
    // the next start then shows the same step without a running timer.
    timeUp(rock(), "floorState.unblockTime");
    EXPECT_EQ(record(kRock)->startUnblockTime, DateTime::maxValue());
    restart();
    EXPECT_EQ(step(), BlockedState::unlockFloor);
    EXPECT_FALSE(rock().unblockFloorTimer->active());

    click(rock(), "floorState.unlockFloorBtn");
    EXPECT_FALSE(record(kRock)->blocked);
    // Clearing the rock does not give the floor away: it turns into a locked floor, for sale since
    // floor 5 is bought.
    EXPECT_EQ(shownFace(kRock), FloorType::locked);
    EXPECT_EQ(locked(kRock).floorLockedState->currentState(), LockedState::nextFloor);
}

TEST_F(FloorBlockedUITest, TheSpeedUpPaysOnceAndALateTimeUpChangesNothing) {
    startRemoval();
    // One unit short of two payments: 49 - 25 leaves 24.
    setHard(mpz_class(kSpeedUpPrice * 2 - 1));
    EXPECT_TRUE(rock().speedUpBtn->interactable());
    // Taken while the countdown still runs, to be fired later as an end that arrives after the
    // speed-up.
    const auto lateEnd = LumHost::UI::unboxCallback(rock().get("floorState.unblockTime.timeUpCallback"));
    click(rock(), "floorState.speedUpBtn");
    EXPECT_EQ(hard(), kSpeedUpPrice - 1);
    EXPECT_FALSE(rock().speedUpBtn->interactable());
    EXPECT_EQ(record(kRock)->startUnblockTime, DateTime::maxValue());
    EXPECT_EQ(step(), BlockedState::unlockFloor);
    EXPECT_FALSE(rock().unblockFloorTimer->active());
    // The second tap could be paid, so an unchanged balance shows that a finished removal is not
    // charged again.
    setHard(mpz_class(kSpeedUpPrice));
    click(rock(), "floorState.speedUpBtn");
    EXPECT_EQ(hard(), kSpeedUpPrice);

    click(rock(), "floorState.unlockFloorBtn");
    ASSERT_FALSE(record(kRock)->blocked);
    // The countdown's end, reported after the rock was cleared, rewrites nothing.
    const auto before = record(kRock);
    lateEnd(LumEngine::Dynamic(), {});
    EXPECT_EQ(record(kRock), before);
}

TEST_F(FloorBlockedUITest, TheAdFinishesTheRemovalOnceAndAFailureOrAnEarlyCloseChangeNothing) {
    startRemoval();
    // The answers are used in this order, one for each tap.
    ads().script({AdAnswer::Failure, AdAnswer::NotWatched, AdAnswer::Watched});
    click(rock(), "floorState.watchAdBtn");
    // A failure opens a popup. Neither it nor the early close sets watchedVideo, so the button
    // stays usable for the next try.
    EXPECT_TRUE(ConfirmationPopupUIPanel::instance()->pending());
    EXPECT_EQ(step(), BlockedState::removeProcess);
    click(rock(), "floorState.watchAdBtn");
    EXPECT_EQ(step(), BlockedState::removeProcess);
    EXPECT_TRUE(rock().watchAdBtn->interactable());
    EXPECT_FALSE(record(kRock)->watchedVideo);

    click(rock(), "floorState.watchAdBtn");
    EXPECT_EQ(ads().placements(), (std::vector<std::string>(3, "Unlock Floor")));
    EXPECT_TRUE(record(kRock)->watchedVideo);
    EXPECT_FALSE(rock().watchAdBtn->interactable());
    EXPECT_EQ(record(kRock)->startUnblockTime, DateTime::maxValue());
    EXPECT_EQ(step(), BlockedState::unlockFloor);
    // Once per floor: another start asks no advertisement.
    click(rock(), "floorState.watchAdBtn");
    EXPECT_EQ(ads().placements().size(), 3u);
}

TEST_F(FloorBlockedUITest, AnAdAnsweredAfterTheRemovalEndedOtherwiseIsNotCounted) {
    startRemoval();
    click(rock(), "floorState.watchAdBtn");
    // No answer was scripted, so the advertisement stays open until finish() supplies one.
    ASSERT_EQ(ads().playing(), 1u);
    setHard(mpz_class(kSpeedUpPrice));
    click(rock(), "floorState.speedUpBtn");
    ASSERT_TRUE(ads().finish(AdAnswer::Watched));
    // The speed-up ended the removal first. Counting the advertisement as well would use up the
    // floor's single viewing for nothing.
    EXPECT_FALSE(record(kRock)->watchedVideo);
}

TEST_F(FloorBlockedUITest, AnAdAnsweredAfterAWorldSwitchFinishesTheFloorClickedNotTheOneShown) {
    startRemoval();
    click(rock(), "floorState.watchAdBtn");
    // The same face object now stands for row 6 of world 2, so the answer must go to the world
    // remembered at the click and not to the one on display.
    showWorld("2");
    const auto otherBefore = record(kRock, "2");
    ASSERT_TRUE(ads().finish(AdAnswer::Watched));
    EXPECT_TRUE(record(kRock, "1")->watchedVideo);
    EXPECT_EQ(record(kRock, "1")->startUnblockTime, DateTime::maxValue());
    EXPECT_EQ(record(kRock, "2"), otherBefore);
    // The face shows world 2's rock, whose row above is not bought.
    EXPECT_EQ(step(), BlockedState::blocked);
    EXPECT_TRUE(rock().watchAdBtn->interactable());
}

TEST_F(FloorBlockedUITest, SetUpForAnotherWorldTheOldCountdownStopsAndItsEndReachesNoRecord) {
    startRemoval();
    const DateTime started = record(kRock)->startUnblockTime;
    const auto oldEnd = LumHost::UI::unboxCallback(rock().get("floorState.unblockTime.timeUpCallback"));
    showWorld("2");
    EXPECT_FALSE(rock().unblockFloorTimer->active());
    EXPECT_FALSE(rock().timeLeft());
    // Reaches neither record: world 2 keeps minValue, and world 1 keeps its start time, so its
    // removal is still running there.
    oldEnd(LumEngine::Dynamic(), {});
    EXPECT_EQ(record(kRock, "2")->startUnblockTime, DateTime::minValue());
    EXPECT_EQ(record(kRock, "1")->startUnblockTime, started);
}

TEST_F(FloorBlockedUITest, ACountdownOfADayOrMoreShowsItsDays) {
    const struct {
        double seconds;
        const char* format;
        const char* shown;
    } cases[] = {
        {24 * 3600.0 + 1800.0, "DdHhMmSs", "1d0h30m0s"},
        {25 * 3600.0, "DdHhMmSs", "1d1h0m0s"},
        {23 * 3600.0 + 59 * 60.0, "HhMmSs", "23h59m0s"},
        {3600.0, "HhMmSs", "1h0m0s"},
        {59 * 60.0 + 1.0, "MmSs", "59m1s"},
        {59.0, "Ss", "59s"},
        {0.0, "Ss", "0s"},
    };
    for (const auto& each : cases) {
        const auto span = Platform::TimeSpan::fromSeconds(each.seconds);
        const std::string format = FloorBlockedUI::countdownFormat(span);
        EXPECT_EQ(format, each.format) << each.seconds;
        std::string shown;
        // Evaluates the parsed pieces in order and joins them, so the format is checked through
        // the real formatter and not just as a string.
        for (const auto& literal : LumHost::UI::TimerFormatter::parse(format)) shown += literal->evaluate(span);
        EXPECT_EQ(shown, each.shown) << each.seconds;
    }
}

}  // namespace
}  // namespace MineTest
