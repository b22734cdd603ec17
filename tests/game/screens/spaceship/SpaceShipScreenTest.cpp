/*
 * Drives the spaceship screen from first build to top level and checks what a build, a paid skip,
 * an ad skip and a completion do to the money, the room records and the views. A tap starts a
 * construction by writing its end time to the room's record; the test then moves the synchronized
 * clock and reports the countdown's end through timeUp, two separate steps, so that early, late
 * and repeated reports can be tried. Completion raises the level and with it the buff that the
 * tower, elevator and bank figures carry. Panels, notifiers, ads and popups are shared instances,
 * reset around the tests.
 */
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/ui/element/PopupUIStack.h"
#include "game/mine/adjusted/AdjustedBankLevelInfo.h"
#include "game/mine/adjusted/AdjustedElevatorLevelInfo.h"
#include "game/mine/adjusted/AdjustedTowerLevelInfo.h"
#include "game/screens/spaceship/RoomConstruction.h"
#include "game/screens/spaceship/SpaceShipState.h"
#include "game/screens/spaceship/SpaceShipUIPanel.h"
#include "game/screens/worldmap/WorldMapState.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/notifier/NotifyController.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "tests/game/mine/StationFixture.h"
#include "tests/game/screens/ScreenSingletons.h"
#include "tests/game/screens/worldmap/WorldMapTables.h"
#include "tests/game/shell/ScriptedAdService.h"
#include "tests/support/PanelKeys.h"

namespace ScreenTest {
namespace {

using namespace Brask::Quarvel;
using namespace PanelTest;

// The sample rooms: level 1 costs 5000 Soft and 10 minutes (skip 20 Hard),
// level 5 costs 50M Soft and 250 minutes (skip 100 Hard); room "4" raises
// tower damage by 10 % a level, room "1" cuts cool-downs by 5 % a level.
const mpz_class kFirstPrice(5000);
const mpz_class kFirstSkip(20);

// A new player in world "1" on the spaceship screen, reached from the map.
class SpaceShipScreenTest : public MineTest::StationFixture {
protected:
    // Resets come first so that nothing from an earlier test answers. The tables are loaded before
    // the states are installed and the world map is entered.
    SpaceShipScreenTest() {
        resetScreenSingletons();
        NotifyController::resetForTests();
        WorldMapTest::loadWorldMapTables();
        installWorldMapState();
        installSpaceShipState();
        initMachine();
        goTo(TzState::Quarvel_WorldMap);
    }
    // Dialogs and the ad service are dropped too: the ad test ends with its error dialog raised
    // and its script used up, and neither may reach the next test.
    ~SpaceShipScreenTest() override {
        LumHost::UI::PopupUIStack::resetForTests();
        ConfirmationPopupUIPanel::resetForTests();
        AdService::resetForTests();
        NotifyController::resetForTests();
        resetScreenSingletons();
    }

    static SpaceShipUIPanel& panel() { return *SpaceShipUIPanel::instance(); }
    static SpaceshipRoom& room(const std::string& id) {
        const auto found = panel().room(id);
        EXPECT_TRUE(found) << id;
        return *found;
    }
    static RecordPtr<SpaceShipRoomRecord> record(const std::string& id) { return profile().GetSpaceshipRoomRecord(id); }
    // The cast to a reference throws std::bad_cast if another ad service is installed, so a wrong
    // setup fails at once.
    static ScriptedAdService& ads() { return dynamic_cast<ScriptedAdService&>(*AdService::GetService()); }
    static mpz_class balance(CurrencyType type) { return profile().getCurrencyMoney(type); }
    static std::string money(const mpz_class& amount) { return BigIntHelper::toDisplayString(amount); }
    // Read from the record and the synchronized clock, not from the panel, so it can disagree with
    // the countdown shown. It is 0 exactly at the end time.
    static double secondsLeft(const std::string& id) {
        return SynchronizedTime::timeUntil(record(id)->endConstructionTime).totalSeconds();
    }
    // One frame runs after the state change, before a test reads or taps the panel.
    void open() {
        goTo(TzState::Quarvel_SpaceShip);
        frame();
    }
    // The room built to level `level`, each construction ended by the clock.
    void buildTo(const std::string& id, std::int32_t level) {
        // The list entry at index `level` describes the next level: at level 0 it is entry 0, the
        // 5000 Soft for level 1. Exactly that price is added and spent, so an idle room leaves the
        // balance as it found it. A room already at the target is left alone.
        while (record(id)->level < level) {
            profile().addMoney(CurrencyType::Soft, room(id).info().list.at(record(id)->level).buildCost);
            click(room(id), "normal.unlock_btn");
            advanceClock(secondsLeft(id));
            timeUp(room(id), "buildingTimer");
        }
    }
};

TEST_F(SpaceShipScreenTest, TheScreenListsEveryRoomUnbuiltAndFollowsBothBalances) {
    // Raised first, so that opening the screen has a dot to lower.
    NotifyController::instance().ActivateNotifier(NotifyController::SPACESHIP);
    profile().addMoney(CurrencyType::Soft, kFirstPrice - 1);
    profile().addMoney(CurrencyType::Hard, mpz_class(70));
    open();
    EXPECT_TRUE(panel().enabled());
    EXPECT_FALSE(NotifyController::instance().notifierMap().get(NotifyController::SPACESHIP));
    EXPECT_EQ(text(panel(), "soft_currency"), money(kFirstPrice - 1));
    EXPECT_EQ(text(panel(), "currency"), "70");

    // An ASSERT, because the loop below reads six rooms by index and must not run on a shorter
    // list.
    ASSERT_EQ(panel().rooms()->count(), 6);
    for (std::int32_t i = 0; i < 6; ++i) {
        const SpaceshipRoom& each = *panel().rooms()->get(i);
        SCOPED_TRACE(each.roomId);
        EXPECT_EQ(each.roomId, std::to_string(i + 1));  // table order
        EXPECT_EQ(text(each, "state"), "normal");
        EXPECT_EQ(text(each, "spriteName"), "room_lv0");
        EXPECT_EQ(text(each, "normal.state"), "lv0");
        EXPECT_EQ(text(each, "normal.multiplier"), "0");
        EXPECT_EQ(text(each, "normal.unlock_btn.UpgradeText"), "Unlock room");
        EXPECT_EQ(text(each, "normal.unlock_btn.UpgradeCostText"), money(kFirstPrice));
        EXPECT_EQ(text(each, "normal.unlock_btn.bg.state"), "grey");
        EXPECT_EQ(text(each, "buildingTimer.buildingCountdown"), "Not building");
        // An unbuilt room gives the neutral factor 1, so multiplying by it changes nothing.
        EXPECT_EQ(profile().SpaceshipRoomBuffMultiplier(i + 1), 1.0F);
    }
    // Soft alone moves the build buttons.
    profile().addMoney(CurrencyType::Hard, kFirstPrice);
    EXPECT_EQ(text(room("4"), "normal.unlock_btn.bg.state"), "grey");
    profile().addMoney(CurrencyType::Soft, mpz_class(1));
    EXPECT_EQ(text(room("4"), "normal.unlock_btn.bg.state"), "normal");
    EXPECT_EQ(text(panel(), "soft_currency"), money(kFirstPrice));

    click(panel(), "cancel");
    frame();
    EXPECT_EQ(DevStateMachine::instance().currentState(), TzState::Quarvel_WorldMap);
    EXPECT_FALSE(panel().enabled());
    EXPECT_TRUE(panel().get("disableUISkel").as<bool>());
}

TEST_F(SpaceShipScreenTest, ABuildIsPaidInSoftItselfAndStartsTheCountdown) {
    // The world's own currency is another: the room ignores it.
    profile().UpdateWorldRecord("1", [](WorldRecord& world) { world.activeCurrencyType = CurrencyType::InvasionToken; });
    // Ten times the price in the other currency: a room that paid with the world's currency would
    // succeed here, and the token balance would show it.
    profile().addMoney(CurrencyType::InvasionToken, kFirstPrice * 10);
    profile().addMoney(CurrencyType::Soft, kFirstPrice + 7);
    open();
    click(room("4"), "normal.unlock_btn");

    EXPECT_EQ(balance(CurrencyType::Soft), mpz_class(7));
    EXPECT_EQ(balance(CurrencyType::InvasionToken), kFirstPrice * 10);
    const auto built = record("4");
    EXPECT_TRUE(built->isBuilding);
    // The level rises on completion, not at the start; until then the record holds the duration
    // and the end time.
    EXPECT_EQ(built->level, 0);
    EXPECT_EQ(built->buildingRquiredDuration, Platform::TimeSpan::fromMinutes(10));
    // Exact equality needs a clock that stands still between the tap and this read.
    EXPECT_EQ(built->endConstructionTime, SynchronizedTime::now() + Platform::TimeSpan::fromMinutes(10));
    EXPECT_EQ(text(room("4"), "state"), "upgrading");
    EXPECT_EQ(countdownOf(room("4"), "buildingTimer"), 600.0);
    EXPECT_EQ(text(room("4"), "payToSkipButton.costText"), money(kFirstSkip));
    // The fill is the share of time left: 600 of 600 seconds gives 1.
    EXPECT_EQ(room("4").get("currentFill.fillPercent").as<float>(), 1.0F);

    // Nothing more while it builds, nor for a room Soft no longer pays.
    profile().addMoney(CurrencyType::Soft, kFirstPrice);
    click(room("4"), "normal.unlock_btn");
    click(room("3"), "normal.unlock_btn");
    // Of 5007 Soft the tap on room "4" takes nothing, as it is already building, and room "3"
    // takes 5000. The 7 left are then removed, so room "2" cannot start.
    EXPECT_EQ(balance(CurrencyType::Soft), kFirstPrice + 7 - kFirstPrice);
    EXPECT_TRUE(record("3")->isBuilding);
    profile().reduceMoney(CurrencyType::Soft, mpz_class(7));
    click(room("2"), "normal.unlock_btn");
    EXPECT_FALSE(record("2")->isBuilding);
}

TEST_F(SpaceShipScreenTest, ASkipTakesTwoHoursOffButNotPastNowAndKeepsTheFullDuration) {
    struct Case {
        std::int32_t level;  // the level under construction, less one
        double leftAfterSkip;
        float fillAfterSkip;
    };
    // A skip takes 120 minutes. Level 1 lasts 10, so the rest stops at 0; level 5 lasts 250, which
    // leaves 130 minutes, or 7800 seconds, and a fill of 130 / 250 = 0.52.
    for (const Case& c : std::vector<Case>{{0, 0.0, 0.0F}, {4, 130.0 * 60.0, 130.0F / 250.0F}}) {
        SCOPED_TRACE(c.level);
        buildTo("1", c.level);
        open();
        profile().addMoney(CurrencyType::Soft, room("1").info().list.at(static_cast<std::size_t>(c.level)).buildCost);
        click(room("1"), "normal.unlock_btn");
        const auto duration = record("1")->buildingRquiredDuration;
        const mpz_class price = room("1").info().list.at(static_cast<std::size_t>(c.level)).skipCost;

        // Short of Hard: nothing.
        profile().addMoney(CurrencyType::Hard, price - 1);
        click(room("1"), "payToSkipButton");
        EXPECT_EQ(text(room("1"), "payToSkipButton.state"), "grey");
        EXPECT_EQ(secondsLeft("1"), duration.totalSeconds());

        profile().addMoney(CurrencyType::Hard, mpz_class(1));
        EXPECT_EQ(text(room("1"), "payToSkipButton.state"), "normal");
        click(room("1"), "payToSkipButton");
        EXPECT_EQ(balance(CurrencyType::Hard), mpz_class(0));
        EXPECT_EQ(secondsLeft("1"), c.leftAfterSkip);
        // The full duration has to survive the skip, as the fill is measured against it. Cut to
        // 130 minutes, it would show 130 / 130, a full bar.
        EXPECT_EQ(record("1")->buildingRquiredDuration, duration);
        // Even with 0 seconds left the skip does not complete the room; the report of the
        // countdown's end does.
        EXPECT_TRUE(record("1")->isBuilding);
        EXPECT_EQ(countdownOf(room("1"), "buildingTimer"), c.leftAfterSkip);
        EXPECT_FLOAT_EQ(room("1").get("currentFill.fillPercent").as<float>(), c.fillAfterSkip);
        advanceClock(c.leftAfterSkip);
        timeUp(room("1"), "buildingTimer");
        EXPECT_EQ(record("1")->level, c.level + 1);
        // Back to the map, so that the second round opens the screen anew. Its buildTo carries on
        // from level 1 and builds up to 4.
        goTo(TzState::Quarvel_WorldMap);
        frame();
    }
}

TEST_F(SpaceShipScreenTest, ASkipTappedAfterTheEndCompletesTheRoomFree) {
    open();
    profile().addMoney(CurrencyType::Soft, kFirstPrice);
    click(room("1"), "normal.unlock_btn");
    profile().addMoney(CurrencyType::Hard, kFirstSkip);
    // The countdown has not reported its end yet.
    advanceClock(secondsLeft("1"));
    // The end time has been reached, so the tap takes the completion path before any payment: all
    // 20 Hard remain although they would cover the skip.
    click(room("1"), "payToSkipButton");
    EXPECT_EQ(balance(CurrencyType::Hard), kFirstSkip);
    EXPECT_EQ(record("1")->level, 1);
    EXPECT_FALSE(record("1")->isBuilding);
}

TEST_F(SpaceShipScreenTest, TheAdSkipActsOnlyOnAWatchedAdForARoomStillBuilding) {
    profile().addMoney(CurrencyType::Soft, kFirstPrice * 2);
    open();
    click(room("4"), "normal.unlock_btn");
    click(room("5"), "normal.unlock_btn");

    // The answers are used in order, one for each of the three taps on room "4".
    ads().script({AdAnswer::Failure, AdAnswer::NotWatched, AdAnswer::Watched});
    click(room("4"), "watchButton");
    EXPECT_TRUE(ConfirmationPopupUIPanel::instance()->pending());
    EXPECT_EQ(text(*ConfirmationPopupUIPanel::instance(), "message"),
              LumEngine::datastructure::LocalizationKey("Message_ErrorNoAds").localized());
    click(room("4"), "watchButton");
    // The failed ad raised the dialog and the unfinished one did nothing; neither moved the end
    // time.
    EXPECT_EQ(secondsLeft("4"), 600.0);
    click(room("4"), "watchButton");
    // The watched ad takes off as much as needed: the 600 seconds are less than a skip's two
    // hours, so the rest is 0 and not negative.
    EXPECT_EQ(secondsLeft("4"), 0.0);
    EXPECT_EQ(record("4")->level, 0);  // the countdown completes it
    timeUp(room("4"), "buildingTimer");
    EXPECT_EQ(record("4")->level, 1);
    // All three requests are recorded, the failed and the unwatched one included, under the same
    // placement.
    EXPECT_EQ(ads().placements(), std::vector<std::string>(3, "SpaceShip Room SpeedUp"));

    // An answer that arrives after the construction ended changes nothing.
    click(room("5"), "watchButton");
    advanceClock(600.0);
    timeUp(room("5"), "buildingTimer");
    // The ASSERT proves that an ad was still waiting. Its answer finds room "5" no longer building
    // and must neither level it again nor restart it.
    ASSERT_TRUE(ads().finish(AdAnswer::Watched));
    EXPECT_EQ(record("5")->level, 1);
    EXPECT_FALSE(record("5")->isBuilding);
    EXPECT_EQ(text(room("5"), "state"), "normal");
}

TEST_F(SpaceShipScreenTest, CompletionLevelsARoomOnceAndOnlyAfterItsEnd) {
    profile().addMoney(CurrencyType::Soft, kFirstPrice);
    open();
    click(room("4"), "normal.unlock_btn");

    // A countdown that ran ahead of the clock counts the rest again.
    advanceClock(599.0);
    timeUp(room("4"), "buildingTimer");
    EXPECT_EQ(record("4")->level, 0);
    EXPECT_TRUE(record("4")->isBuilding);
    EXPECT_EQ(countdownOf(room("4"), "buildingTimer"), 1.0);

    advanceClock(1.0);
    // Every view of the countdown reports its end.
    timeUp(room("4"), "buildingTimer");
    // The second report finds the room no longer building; without that check the level would go
    // to 2.
    timeUp(room("4"), "buildingTimer");
    EXPECT_EQ(record("4")->level, 1);
    EXPECT_FALSE(record("4")->isBuilding);
    EXPECT_EQ(text(room("4"), "state"), "normal");
    EXPECT_EQ(text(room("4"), "spriteName"), "room_4_lv_1");
    EXPECT_EQ(text(room("4"), "normal.state"), "lv1");
    EXPECT_EQ(text(room("4"), "normal.multiplier"), "10");
    EXPECT_EQ(text(room("4"), "normal.unlock_btn.UpgradeText"), "Upgrade room");
    EXPECT_EQ(text(room("4"), "normal.unlock_btn.UpgradeCostText"), money(mpz_class(50000)));
    // One level of room "4" is 10 %, so the factor is 1 + 0.10 = 1.1 and the view shows 10.
    EXPECT_FLOAT_EQ(profile().SpaceshipRoomBuffMultiplier(4), 1.1F);
    // Called without the panel, completion refuses an idle room too, so the guard does not depend
    // on the view.
    EXPECT_FALSE(RoomConstruction::complete(room("4").info()));
    EXPECT_EQ(record("4")->level, 1);
}

TEST_F(SpaceShipScreenTest, CompletionEmptiesTheCachesThatCarryItsBuff) {
    // Each probe returns BigIntFloat, so figures of different types can be compared in one loop.
    struct Case {
        std::string room;
        std::function<BigIntFloat()> probe;
    };
    const std::vector<Case> cases{
        {"2", [] { return AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(1, 1)->rewardMultiplier; }},
        {"4", [] { return AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(1, 1)->damageMultiplier; }},
        {"5", [] { return BigIntFloat(AdjustedElevatorLevelInfo::GetAdjustedElevatorLevelInfo(1, "1")->maxLoad); }},
        {"6", [] { return BigIntFloat(AdjustedBankLevelInfo::GetAdjustedBankLevelInfo(1, "1")->loadPerTransporter); }},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        const BigIntFloat before = c.probe();  // cached now
        buildTo(c.room, 1);
        // Had the completion left the cached figure in place, the probe would return the same
        // value and not a greater one. The rooms of the earlier rounds stay built, which is why
        // the baseline is read anew in each round.
        EXPECT_GT(c.probe(), before);
    }
}

TEST_F(SpaceShipScreenTest, AConstructionEndedWhileAwayCompletesWhenTheScreenShowsOrTheSaveLoads) {
    profile().addMoney(CurrencyType::Soft, kFirstPrice * 2);
    open();
    click(room("4"), "normal.unlock_btn");
    click(room("5"), "normal.unlock_btn");
    goTo(TzState::Quarvel_WorldMap);
    frame();
    // An hour passes with the screen closed, well beyond the 600 seconds of both rooms, and no
    // countdown reports an end.
    advanceClock(3600.0);

    // The load's step, with no screen shown.
    EXPECT_EQ(RoomConstruction::completeEnded(), 2);
    EXPECT_EQ(RoomConstruction::completeEnded(), 0);
    EXPECT_EQ(record("4")->level, 1);

    click(room("4"), "");  // to its build view
    // The two first builds spent all 10,000 Soft, so this tap starts nothing. The next one, with
    // 50,000 Soft, pays for level 2.
    click(room("4"), "normal.unlock_btn");
    profile().addMoney(CurrencyType::Soft, mpz_class(50000));
    click(room("4"), "normal.unlock_btn");
    advanceClock(40.0 * 60.0);
    // No timeUp here: showing the screen has to complete the ended construction by itself.
    open();
    EXPECT_EQ(record("4")->level, 2);
    EXPECT_EQ(text(room("4"), "state"), "normal");
    EXPECT_EQ(text(room("4"), "normal.state"), "lv2");
}

TEST_F(SpaceShipScreenTest, TappingABuiltRoomTogglesItsViewsButNotWhileItBuilds) {
    open();
    click(room("1"), "");
    EXPECT_EQ(room("1").roomLevel(), RoomLevel::lv0);  // unbuilt: always the build view
    buildTo("1", 2);
    // Two levels of room "1" at 5 % each show 10.
    EXPECT_EQ(text(room("1"), "normal.multiplier"), "10");
    EXPECT_EQ(room("1").roomLevel(), RoomLevel::lv2);
    click(room("1"), "");
    EXPECT_EQ(room("1").roomLevel(), RoomLevel::lv0);
    // The build view offers the next level: at level 2 that is the 500,000 Soft for level 3.
    EXPECT_EQ(text(room("1"), "normal.unlock_btn.UpgradeCostText"), money(mpz_class(500000)));
    click(room("1"), "");
    EXPECT_EQ(room("1").roomLevel(), RoomLevel::lv2);

    click(room("1"), "");
    profile().addMoney(CurrencyType::Soft, mpz_class(500000));
    click(room("1"), "normal.unlock_btn");
    // The room was switched to its build view before the construction began, and this tap must not
    // switch it back until the room is done.
    click(room("1"), "");
    EXPECT_EQ(room("1").roomLevel(), RoomLevel::lv0);
    EXPECT_EQ(text(room("1"), "spriteName"), "room_lv0");
}

TEST_F(SpaceShipScreenTest, TheTopLevelReadsMaxAndBuildsNoMore) {
    // Room "1" lists two levels only; the others keep five.
    auto& table = *SpaceshipInfoManager::instance();
    // The rows are copied out before initialize() empties the table, then added back one by one.
    std::vector<SpaceshipInfoManager::Row> rows(table.allValues().begin(), table.allValues().end());
    table.initialize();
    for (const auto& row : rows) {
        // The rows are shared as const, so the shortened list goes into a copy and the original
        // row stays as it was.
        SpaceshipRoomInfo copy = *row;
        if (copy.roomKey == "1") copy.list.resize(2);
        table.add(std::make_shared<const SpaceshipRoomInfo>(std::move(copy)));
    }
    open();
    for (const auto& [id, top] : std::vector<std::pair<std::string, std::int32_t>>{{"1", 2}, {"6", 5}}) {
        SCOPED_TRACE(id);
        buildTo(id, top);
        // At the top there is no next entry to take a skip price from, so the last one stays; it
        // is compared again after the refused tap.
        const mpz_class lastSkip = room(id).payToSkipCost();
        EXPECT_EQ(text(room(id), "normal.unlock_btn.UpgradeCostText"), "MAX");
        // 100,000,000 Soft is twice the 50,000,000 that level 5 costs, so the refusal below cannot
        // come from a short balance.
        profile().addMoney(CurrencyType::Soft, mpz_class("100000000"));
        const mpz_class soft = balance(CurrencyType::Soft);
        // This tap turns the built room to its build view, so the next one goes to the button that
        // a player could reach.
        click(room(id), "");
        click(room(id), "normal.unlock_btn");
        EXPECT_EQ(balance(CurrencyType::Soft), soft);
        EXPECT_FALSE(record(id)->isBuilding);
        EXPECT_EQ(record(id)->level, top);
        EXPECT_EQ(room(id).payToSkipCost(), lastSkip);
        // At level `top` the list has no entry left: index 2 of two rows for room "1", index 5 of
        // five for room "6".
        EXPECT_EQ(RoomConstruction::entryToBuild(room(id).info(), top), nullptr);
    }
    EXPECT_EQ(text(room("6"), "normal.multiplier"), "50");
}

}  // namespace
}  // namespace ScreenTest
