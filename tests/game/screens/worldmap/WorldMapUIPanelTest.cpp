/*
 * Drives the world map panel through clicks and balance changes on the live profile, then checks
 * what the view shows, what the player's records hold and which game state is current. Purchases,
 * travel, doors and the red dot hang on shared state (profile, singletons, clock), so the order of
 * lines inside a test matters. The server clock and the event data are replaced by functions that
 * answer at once, which lets the checks follow a click directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Futures.h"
#include "framework/host/time/SynchronizedTime.h"
#include "game/profile/UserProfileController.h"
#include "game/screens/GameForScreens.h"
#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "platform/EngineLogCapture.h"
#include "platform/TimeSpan.h"
#include "tests/game/screens/worldmap/WorldMapFixture.h"

namespace WorldMapTest {
namespace {

using namespace Brask::Quarvel;
using namespace PanelTest;
using LumEngine::concurrent::Future;
using LumEngine::concurrent::Futures;

// Adds two readers to the shared fixture, so that the checks compare an element's own enabled flag
// and a door's current state.
class WorldMapUIPanelTest : public WorldMapFixture {
protected:
    static bool shown(const LumHost::UI::UIElement& element) { return element.enabled(); }
    static lockStatus door(const WorldMapUIPanel::LockButton& button) { return button.currentState(); }
};

TEST_F(WorldMapUIPanelTest, AWorldIsBoughtOnlyWithEnoughSoft) {
    const mpz_class price("1000000");
    // One below the price of 1,000,000: the view must offer the notEnoughMoney element, and the
    // click below must change neither balance nor record.
    setSoft(999'999);
    map().showPanel();
    EXPECT_TRUE(shown(*world(2).notEnoughMoney));
    EXPECT_FALSE(shown(*world(2).locked));
    EXPECT_EQ(text(map(), "map_2.notEnoughMoney.softCost"), BigIntHelper::toDisplayString(price));
    click(map(), "map_2.locked.lock");
    EXPECT_EQ(soft(), 999'999);
    EXPECT_FALSE(record("2")->unlocked);

    setSoft(1'000'000);
    EXPECT_TRUE(shown(*world(2).locked));
    EXPECT_FALSE(shown(*world(2).notEnoughMoney));
    click(map(), "map_2.locked.unlock");
    // The balance equalled the price, so equality is enough to buy and nothing is left over.
    EXPECT_EQ(soft(), 0);
    EXPECT_TRUE(record("2")->unlocked);
    EXPECT_TRUE(shown(*world(2).active));
    EXPECT_FALSE(shown(*world(2).locked));
    EXPECT_FALSE(shown(*world(2).notEnoughMoney));
    // Unlocked for good: the balance no longer moves the button.
    setSoft(5);
    EXPECT_TRUE(shown(*world(2).active));
}

TEST_F(WorldMapUIPanelTest, AWorldAlreadyBoughtIsNotChargedAgain) {
    // Enough for two purchases on purpose: a second charge would leave 500,000 instead of
    // 1,500,000, whereas a smaller balance would hide it behind the lack of money.
    setSoft(2'500'000);
    map().showPanel();
    // A double tap: the second click lands before the view shows the world as bought.
    world(2).OnClickLockButton();
    world(2).OnClickLockButton();
    EXPECT_EQ(soft(), 1'500'000);
    EXPECT_TRUE(record("2")->unlocked);
    click(map(), "map_2.locked.unlock");
    EXPECT_EQ(soft(), 1'500'000);
}

TEST_F(WorldMapUIPanelTest, TheSecondWorldsRedDotIsRaisedOncePerSave) {
    // Fetched only for what creating the panel sets up. The panel is not shown in this test, so
    // the red dot has to follow the balance without that.
    static_cast<void>(map());
    setSoft(10);
    // hasFlagKey tells a dot that was never raised (no key) from one that was raised and lowered
    // (key present, value false). The last two checks of this test rely on that difference.
    EXPECT_FALSE(hasFlagKey(NotifyController::WORLD_2));
    setSoft(1'000'000);
    EXPECT_TRUE(flag(NotifyController::WORLD_2));
    // Buying any world lowers it; affordable again, it stays down.
    setSoft(1'000'000'000);
    click(map(), "map_3.locked.lock");
    EXPECT_TRUE(record("3")->unlocked);
    EXPECT_FALSE(flag(NotifyController::WORLD_2));
    // World 2 is still unbought and 2,000,000 covers its price of 1,000,000, so only the key left
    // behind by the first raise keeps the dot down.
    setSoft(2'000'000);
    EXPECT_TRUE(hasFlagKey(NotifyController::WORLD_2));
    EXPECT_FALSE(flag(NotifyController::WORLD_2));
}

TEST_F(WorldMapUIPanelTest, TravelClosesTheIdleAccountThenSwitchesTheMine) {
    // Unlocked directly on the profile, without a purchase, so that the planet can be clicked at
    // once.
    profile().SetWorldUnlocked("2");
    saveIdleCash("1", 500);
    advanceClock(60);
    map().showPanel();
    ASSERT_TRUE(shown(*world(2).active));
    click(map(), "map_2.active.planet");
    EXPECT_EQ(current(), TzState::Quarvel_BattleCleanUp);
    EXPECT_EQ(RecordingCleanUpState::instance()->nextMapID, "2");
    // Leaving settles world 1's idle account: the saved 500 is cleared and the collection time
    // moves to now, so the same 60 seconds cannot be counted again on return.
    EXPECT_TRUE(record("1")->savedIdleCash.IsZero());
    EXPECT_EQ(record("1")->lastCollected, SynchronizedTime::now());
    EXPECT_FALSE(map().enabled());
}

TEST_F(WorldMapUIPanelTest, TheCurrentPlanetClosesTheCollectPanelFirstThenLeavesForTheMine) {
    // As the mine's idle account does on entry.
    saveIdleCash("1", 0);
    map().showPanel();
    EXPECT_EQ(text(map(), "map_1.active.idleCash"), "Current world");
    click(map(), "collectBtn");
    ASSERT_TRUE(collect().enabled());
    // The same click has two meanings, depending on the collect panel. While that is open, the
    // click closes it and the state stays on the map; only the next click enters the mine.
    click(map(), "map_1.active.planet");
    EXPECT_FALSE(collect().enabled());
    EXPECT_EQ(current(), TzState::Quarvel_WorldMap);
    click(map(), "map_1.active.planet");
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    EXPECT_FALSE(map().enabled());
}

TEST_F(WorldMapUIPanelTest, PrestigeKeepsTheMapUpAndClosesTheCollectPanel) {
    map().showPanel();
    click(map(), "collectBtn");
    click(map(), "prestigeBtn");
    EXPECT_EQ(current(), TzState::Quarvel_Prestige);
    // Unlike travel, prestige leaves the map enabled behind it and closes just the collect panel.
    EXPECT_TRUE(map().enabled());
    EXPECT_FALSE(collect().enabled());
}

TEST_F(WorldMapUIPanelTest, DoorsUnlockForGoodAtTheirSoftThresholds) {
    // One row per door. The member pointer names the statistics flag that keeps the door open. The
    // two larger thresholds are written as strings because they exceed 32 bits, which is all a
    // long holds on some platforms.
    struct Case {
        const char* name;
        WorldMapUIPanel::LockButton* button;
        bool StatisticsRecord::*flag;
        const char* notifier;
        const char* costKey;
        mpz_class threshold;
    } cases[] = {
        {"spaceship", map().spaceshipBtn.get(), &StatisticsRecord::spaceshipUnlocked, NotifyController::SPACESHIP,
         "spaceshipBtn.spaceshipUnlockCost", mpz_class(5000)},
        {"expedition", map().expeditionBtn.get(), &StatisticsRecord::expeditionUnlocked, NotifyController::EXPEDITION,
         "expeditionBtn.expeditionUnlockCost", mpz_class("180000000000")},
        {"bounty", map().bountyMissionBtn.get(), &StatisticsRecord::bountyMissionUnlocked,
         NotifyController::BOUNTY_MISSION, "bountyMissionBtn.bountyMissionUnlockCost", mpz_class("120000000000000")},
    };
    // The spaceship threshold is computed by the panel and not fixed here, so the 5000 in the
    // first row is confirmed before the loop depends on it.
    ASSERT_EQ(WorldMapUIPanel::spaceshipThreshold(), 5000);
    map().UpdateAfterLoad();
    // The rows must rise by threshold. Doors stay open, so with bounty first its
    // 120,000,000,000,000 would already have opened the expedition door, and the locked check for
    // that door would fail.
    for (const auto& c : cases) {
        setSoft(0);
        // One short of the threshold, for example 4,999 for the spaceship; at exactly 5,000
        // further down the door opens.
        setBalance(CurrencyType::Soft, c.threshold - 1);
        EXPECT_EQ(door(*c.button), lockStatus::locked) << c.name;
        EXPECT_EQ(text(map(), c.costKey), BigIntHelper::toDisplayString(c.threshold)) << c.name;
        // Hard money never opens a door, however much.
        setBalance(CurrencyType::Hard, c.threshold * 10);
        EXPECT_EQ(door(*c.button), lockStatus::locked) << c.name;
        setBalance(CurrencyType::Soft, c.threshold);
        EXPECT_EQ(door(*c.button), lockStatus::unlocked) << c.name;
        EXPECT_TRUE((*profile().statistics->content()).*c.flag) << c.name;
        EXPECT_TRUE(flag(c.notifier)) << c.name;
        // Dropping to zero shows that the door now rests on the stored flag and no longer on the
        // balance.
        setSoft(0);
        EXPECT_EQ(door(*c.button), lockStatus::unlocked) << c.name;
    }
    // A later load finds the flags and opens the doors whatever the balance.
    map().UpdateAfterLoad();
    for (const auto& c : cases) EXPECT_EQ(door(*c.button), lockStatus::unlocked) << c.name;
}

// World 1's active currency holds 200,000,000,000, above the expedition's 180,000,000,000, while
// soft is only 100. A comparison with the active currency would open the door and set its flag for
// good.
TEST_F(WorldMapUIPanelTest, AtLoadTheDoorsCompareSoftNotTheWorldsActiveCurrency) {
    profile().UpdateWorldRecord("1", [](WorldRecord& r) { r.activeCurrencyType = CurrencyType::InvasionToken; });
    setBalance(CurrencyType::InvasionToken, mpz_class("200000000000"));
    setSoft(100);
    map().UpdateAfterLoad();
    EXPECT_EQ(door(*map().expeditionBtn), lockStatus::locked);
    EXPECT_FALSE(profile().statistics->content()->expeditionUnlocked);
    EXPECT_EQ(door(*map().spaceshipBtn), lockStatus::locked);
}

TEST_F(WorldMapUIPanelTest, AnEmptySpaceshipTableOpensItsDoorAtOnce) {
    SpaceshipInfoManager::instance()->initialize();
    // With no rows the threshold is -1, which a balance of zero or more already passes, so the
    // door opens without any money being given.
    EXPECT_EQ(WorldMapUIPanel::spaceshipThreshold(), -1);
    map().UpdateAfterLoad();
    EXPECT_EQ(door(*map().spaceshipBtn), lockStatus::unlocked);
}

TEST_F(WorldMapUIPanelTest, TheExpeditionDoorFollowsTheActiveExpedition) {
    // Looks the state up afresh at each call, so the same lambda serves before and after each
    // change.
    const auto state = [] { return map().expeditionStateController->currentState(); };
    map().UpdateAfterLoad();
    EXPECT_EQ(state(), ExpeditionUIState::selectExpedition);

    // 26 hours is more than a day, so a countdown that dropped its days would show 2 hours instead
    // of 93,600 seconds.
    ExpeditionRecord running = ExpeditionRecord::offered(ExpeditionRarity{}, 26 * 3600, 1);
    running.start(SynchronizedTime::now());
    UserProfileController::instance().SetAllExpeditions({std::make_shared<const ExpeditionRecord>(running)});
    map().showPanel();
    EXPECT_EQ(state(), ExpeditionUIState::ongoingExpedition);
    EXPECT_DOUBLE_EQ(countdownOf(map(), "expeditionBtn.expeditionStateController.expeditionTimer"), 26 * 3600.0);
    // The clock has to reach the end before the timer's end is delivered; the panel's state is
    // read only after both.
    advanceClock(26 * 3600.0);
    timeUp(map(), "expeditionBtn.expeditionStateController.expeditionTimer");
    EXPECT_EQ(state(), ExpeditionUIState::endedExpedition);
}

TEST_F(WorldMapUIPanelTest, TheExpeditionCountdownKeepsItsDays) {
    using Platform::TimeSpan;
    // The format begins at the largest unit that is not zero: 30 hours is 1 day and 6 hours, so it
    // starts with days, while 2 hours starts with hours.
    struct Case {
        TimeSpan left;
        const char* format;
    } cases[] = {{TimeSpan::fromHours(30), "DdHhMmSs"},
                 {TimeSpan::fromHours(2), "HhMmSs"},
                 {TimeSpan::fromMinutes(5), "MmSs"},
                 {TimeSpan::fromSeconds(9), "Ss"}};
    for (const auto& c : cases) EXPECT_EQ(WorldMapUIPanel::expeditionCountdownFormat(c.left), c.format);
}

TEST_F(WorldMapUIPanelTest, TheInvasionDoorNeedsTheClockAndTheEventData) {
    std::vector<std::string> waits;
    const auto& wait = LoadingPopupUIPanel::instance();
    // Logs the message at each showing and "hidden" at each hiding. The panel is captured as a raw
    // pointer because the callback is stored in the panel itself, and an owning pointer would keep
    // it alive.
    wait->onEnable = [&waits, panel = wait.get()](bool shown) {
        waits.push_back(shown ? panel->get(LoadingPopupUIPanel::messageLabel).as<std::string>() : "hidden");
    };
    struct Case {
        const char* name;
        bool synced;
        bool refreshed;
        TzState lands;
    } cases[] = {
        {"no clock", false, true, TzState::Quarvel_WorldMap},
        {"no event data", true, false, TzState::Quarvel_WorldMap},
        {"both", true, true, TzState::Quarvel_Invasion},
    };
    for (const auto& c : cases) {
        // Back to the map with no popup pending and an empty log, so that one row's outcome cannot
        // pass for the next one's.
        goTo(TzState::Quarvel_WorldMap);
        ConfirmationPopupUIPanel::resetForTests();
        waits.clear();
        bool refreshAsked = false;
        shellGame().synchronizeServerTime = [&c] {
            return c.synced ? Future<bool>(Futures::success(true))
                            : Future<bool>(Futures::failure<bool>(std::string("offline")));
        };
        // The event's own answer does not matter once it came.
        GameForScreens::instance().refreshInvasionData = [&c, &refreshAsked] {
            // Records that the call was made. The event data must be asked for only once the clock
            // is synchronized, so the "no clock" row expects this to stay false.
            refreshAsked = true;
            return c.refreshed ? Future<bool>(Futures::success(false))
                               : Future<bool>(Futures::failure<bool>(std::string("no event")));
        };
        click(map(), "invasion");
        EXPECT_EQ(current(), c.lands) << c.name;
        // The wait popup comes up once and goes away again on failure as well as on success; left
        // open, it would still cover the map.
        EXPECT_EQ(waits, (std::vector<std::string>{"Connecting...", "hidden"})) << c.name;
        EXPECT_EQ(refreshAsked, c.synced) << c.name;
        const bool failed = c.lands != TzState::Quarvel_Invasion;
        EXPECT_EQ(ConfirmationPopupUIPanel::instance()->pending(), failed) << c.name;
    }
}

TEST_F(WorldMapUIPanelTest, AWorldWithoutItsRowHidesItsPlanetAndSaysSo) {
    // The capture starts before the buttons are created, so an error logged during creation would
    // be counted too. Exactly one is expected, although the cost is refreshed and the money is
    // checked.
    Platform::EngineLogCapture log{engine.log()};
    const auto missing = WorldButtons::create("9");
    EXPECT_FALSE(missing->RefreshCost());
    missing->checkIfMoneyIsEnough();
    EXPECT_FALSE(missing->enabled());
    EXPECT_EQ(log.errors().size(), 1U);
    EXPECT_TRUE(log.contains("\"9\""));
    // Plenty of money, so a click that charges nothing is explained by the absent row and not by
    // the balance.
    setSoft(1'000'000'000);
    missing->OnClickLockButton();
    EXPECT_EQ(soft(), 1'000'000'000);
}

}  // namespace
}  // namespace WorldMapTest
