/*
 * Follows a TV from the timer that readies it, through the monster's drop and the popup's ad, to
 * the boost in the inventory. TVDropController keeps one record per world, and the tests move
 * these records by virtual time, by direct calls and by scripted ad answers. The random draws come
 * from a queue, so the boost is known in advance. The first boost paid ever is a fixed one,
 * tracked in the profile's statistics, so a test on a drawn boost has to pay that one first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "game/profile/inventory/BoostInventoryItem.h"
#include "game/profile/inventory/ItemIdGenerator.h"
#include "game/services/tv/TVDropController.h"
#include "game/services/tv/TVPopupUIPanel.h"
#include "tests/game/services/shop/ShopFixture.h"
#include "tests/game/shell/ScriptedAdService.h"
#include "tests/support/PanelKeys.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// World "1" unlocked and "10" locked, the TVs built as after a load, the
// draws scripted (0.5 when the script runs dry), the scheduler on virtual time.
class TVDropTest : public ServicesTest::ShopFixture {
protected:
    TVDropTest() {
        ShellTest::useScriptedAds();
        profile().SetWorldUnlocked("1");
        tv().setGenerator([this] {
            // 0.5 for both draws means the smallest boost, "5xboost1m", so a test that does not
            // care about the boost can leave the queue empty.
            if (draws.empty()) return 0.5;
            const double next = draws.front();
            draws.pop_front();
            return next;
        });
        // Comes last, so that the records are built with the world unlocked and the scripted draws
        // in place.
        tv().initAfterLoad();
    }
    ~TVDropTest() override { AdService::resetForTests(); }

    static TVDropController& tv() { return TVDropController::instance(); }
    static const std::shared_ptr<TVPopupUIPanel>& popup() { return TVPopupUIPanel::instance(); }
    // Casting to a reference throws if another ad service is installed, instead of giving a null
    // to trip over later.
    static ScriptedAdService& ads() { return dynamic_cast<ScriptedAdService&>(*AdService::GetService()); }
    // Returns a copy, so a record kept by a test does not follow later changes. The world has to
    // exist.
    static TVRecord record(const std::string& mapID) { return *tv().record(mapID); }
    // Scheduler (and clock) time on by seconds.
    void play(double seconds) {
        // Goes in steps of half a second and rounds up: 599 s make 1198 steps, and 0.7 s would run
        // a full second. The clock moves before the scheduler, so work run in a step already sees
        // the new time.
        for (double run = 0.0; run < seconds; run += 0.5) {
            advanceClock(0.5);
            engine.step(0.5f);
        }
    }
    // The ids of the boosts held, in inventory order.
    static std::vector<std::string> boosts() {
        std::vector<std::string> ids;
        const auto held = InventoryController::instance().boostInventoryItemSeq;
        for (std::int32_t i = 0; i < held->count(); ++i) ids.push_back(held->get(i)->id);
        return ids;
    }
    void dropTV(const std::string& mapID) {
        // Readies the worlds at once instead of playing 600 s, then drops the TV as a monster
        // would.
        tv().ReadyTV();
        tv().MonsterDropedTV(mapID);
    }

    // Taken from the front, two for each boost: first the multiplier, then the duration.
    std::deque<double> draws;
};

TEST_F(TVDropTest, ATVCycleReadiesUnlockedWorldsEvery600SecondsAndShowsTheTVFor8Minutes) {
    EXPECT_FALSE(tv().NextDropIsTV("1"));
    play(599.0);
    EXPECT_FALSE(tv().NextDropIsTV("1"));
    play(2.0);  // past 600 s whatever the fixed steps' rounding
    EXPECT_TRUE(tv().NextDropIsTV("1"));
    EXPECT_FALSE(tv().NextDropIsTV("10"));  // locked
    EXPECT_FALSE(tv().NextDropIsTV("2"));   // no such world

    // Taken just before the drop and with no time played between, so the end time can be compared
    // exactly.
    const Platform::DateTime dropped = now();
    tv().MonsterDropedTV("1");
    EXPECT_TRUE(record("1").hasTV);
    EXPECT_FALSE(record("1").tvReadyToDrop);
    EXPECT_EQ(record("1").endTime, dropped + Platform::TimeSpan::fromMinutes(8.0));
    EXPECT_FALSE(tv().NextDropIsTV("1"));

    play(600.0);  // a world showing its TV is not made ready again
    EXPECT_FALSE(record("1").tvReadyToDrop);
    // The 600 s run past the 8 minutes, yet the TV is still there: its end time alone does not
    // remove it.
    EXPECT_TRUE(record("1").hasTV);

    // The left bar's countdown ended: every TV goes, the 600 s start anew.
    play(300.0);
    tv().Reset();
    EXPECT_FALSE(record("1").hasTV);
    // 601 + 600 + 300 s have passed, so a 600 s timer left running would come round after 299 s
    // more. A quiet 599 s shows that Reset() started it again.
    play(599.0);
    EXPECT_FALSE(tv().NextDropIsTV("1"));
    play(2.0);  // past 600 s whatever the fixed steps' rounding
    EXPECT_TRUE(tv().NextDropIsTV("1"));
}

TEST_F(TVDropTest, ReturningAfter90SecondsClearsEveryTVWhileShorterAbsencesOnlyRestartAStoppedTimer) {
    dropTV("1");
    const std::string boost = record("1").boostRewardString;
    tv().CheckNewSession(Platform::TimeSpan::fromSeconds(89.0));
    EXPECT_TRUE(record("1").hasTV);
    EXPECT_TRUE(tv().timerRunning());

    // With the timer stopped, even a short absence has to start it again, without touching the TV.
    tv().StopTheTimer();
    tv().CheckNewSession(Platform::TimeSpan::fromSeconds(89.0));
    EXPECT_TRUE(tv().timerRunning());
    EXPECT_TRUE(record("1").hasTV);

    tv().ReadyTV();
    // 90 s counts as a long absence already; 89 s above did not.
    tv().CheckNewSession(Platform::TimeSpan::fromSeconds(90.0));
    EXPECT_FALSE(record("1").hasTV);
    EXPECT_FALSE(record("1").tvReadyToDrop);
    // The record is cleared but not drawn again, so its boost stays.
    EXPECT_EQ(record("1").boostRewardString, boost);
    play(599.0);
    EXPECT_FALSE(tv().NextDropIsTV("1"));
}

TEST_F(TVDropTest, TheBoostDrawSplitsAtItsBoundaries) {
    // The upper bounds belong to the lower range. u1 gives 5x up to 0.7, 10x up to 0.99 and 50x
    // above; u2 gives 1m up to 0.8 and 10m above. So 0.7 and 0.8 make "5xboost1m", and 0.7001 and
    // 0.8001 make "10xboost10m".
    const struct {
        double u1, u2;
        const char* boost;
    } cases[] = {{0.0, 0.0, "5xboost1m"},    {0.7, 0.8, "5xboost1m"},      {0.7001, 0.8001, "10xboost10m"},
                 {0.99, 0.5, "10xboost1m"}, {0.9901, 0.99, "50xboost10m"}, {0.9999, 0.8, "50xboost1m"}};
    for (const auto& c : cases) {
        draws = {c.u1, c.u2};
        // Draws anew on every drop, even while the world still shows the TV of the previous case.
        tv().MonsterDropedTV("1");
        EXPECT_EQ(record("1").boostRewardString, c.boost) << c.u1 << " " << c.u2;
    }
}

TEST_F(TVDropTest, TheFirstTVEverPays10xFor10MinutesAndTheDrawnBoostPaysFromTheSecondOn) {
    draws = {0.1, 0.1};  // "5xboost1m"
    dropTV("1");
    tv().WatchedAdandGiveBoost("1");
    // The drawn "5xboost1m" is passed over for the fixed first boost; the same draws pay out in
    // the second round.
    EXPECT_THAT(boosts(), ElementsAre("10xboost10m"));
    EXPECT_TRUE(profile().statistics->content()->tvFirstBoostUnlocked);
    EXPECT_FALSE(record("1").hasTV);
    EXPECT_FALSE(record("1").tvReadyToDrop);

    draws = {0.1, 0.1};
    dropTV("1");
    tv().WatchedAdandGiveBoost("1");
    EXPECT_THAT(boosts(), ElementsAre("10xboost10m", "5xboost1m"));
}

TEST_F(TVDropTest, ARefusedFirstBoostStaysOwedAndTheTVStays) {
    // The next item id is one the inventory already holds, so the boost's stack cannot be added.
    ItemIdGenerator::seedForTests(7);
    InventoryController::instance().itemSet->add(std::make_shared<const BoostInventoryItem>(
        ItemIdGenerator::newItemID(), "2xboost2h", InventoryItemType::BoostItem, 1));
    // The same seed again, so that the boost's new stack gets the id just used.
    ItemIdGenerator::seedForTests(7);
    dropTV("1");
    EXPECT_NO_THROW(tv().WatchedAdandGiveBoost("1"));
    EXPECT_THAT(boosts(), ElementsAre("2xboost2h"));
    // The flag is set only once the boost is in the inventory, so a refusal does not use up the
    // first boost.
    EXPECT_FALSE(profile().statistics->content()->tvFirstBoostUnlocked);
    EXPECT_TRUE(record("1").hasTV);
    EXPECT_TRUE(log.contains("The TV boost 10xboost10m was not given"));

    // Another seed gives an id that is free, and the same TV, which has stayed, now pays.
    ItemIdGenerator::seedForTests(8);
    tv().WatchedAdandGiveBoost("1");
    EXPECT_THAT(boosts(), ElementsAre("2xboost2h", "10xboost10m"));
    EXPECT_TRUE(profile().statistics->content()->tvFirstBoostUnlocked);
    EXPECT_FALSE(record("1").hasTV);
}

TEST_F(TVDropTest, TheWatchButtonPaysOnlyAWatchedAdAndANoAdAnswerTellsThePlayer) {
    dropTV("1");
    // One answer for each click below, in this order.
    ads().script({AdAnswer::Failure, AdAnswer::NotWatched, AdAnswer::Watched});
    popup()->showPanel();
    PanelTest::click(*popup(), "watchButton");
    // A failed ad is told to the player in a dialog, whereas one not watched to the end pays
    // nothing.
    EXPECT_TRUE(confirmation()->pending());
    EXPECT_FALSE(popup()->enabled());
    EXPECT_TRUE(record("1").hasTV);  // stays until its countdown ends

    PanelTest::click(*popup(), "watchButton");
    EXPECT_THAT(boosts(), IsEmpty());
    EXPECT_TRUE(record("1").hasTV);

    PanelTest::click(*popup(), "watchButton");
    EXPECT_THAT(boosts(), ElementsAre("10xboost10m"));
    EXPECT_FALSE(record("1").hasTV);
    EXPECT_THAT(ads().placements(), ElementsAre("TV Drop", "TV Drop", "TV Drop"));
}

TEST_F(TVDropTest, AnAdEndingAfterTheTVWentPaysNothing) {
    dropTV("1");
    popup()->OnWatchButtonClicked();
    // No answer is scripted, so the ad stays open until finish() and the test can act while it
    // plays.
    ASSERT_EQ(ads().playing(), 1u);
    tv().Reset();  // the countdown ended while the ad played
    EXPECT_TRUE(ads().finish(AdAnswer::Watched));
    EXPECT_THAT(boosts(), IsEmpty());
    // Nothing was paid, so the fixed first boost is still owed.
    EXPECT_FALSE(profile().statistics->content()->tvFirstBoostUnlocked);
}

TEST_F(TVDropTest, AnAdEndingAfterTheTravelToAnotherWorldPaysTheTappedWorldsTV) {
    profile().SetWorldUnlocked("10");
    dropTV("1");
    popup()->OnWatchButtonClicked();
    profile().mapIDSeq->setContent("10");
    // The new world gets a TV as well; paying by the current world instead of the tapped one would
    // take this one away.
    dropTV("10");
    EXPECT_TRUE(ads().finish(AdAnswer::Watched));
    EXPECT_FALSE(record("1").hasTV);
    EXPECT_TRUE(record("10").hasTV);
    EXPECT_THAT(boosts(), ElementsAre("10xboost10m"));
}

TEST_F(TVDropTest, CancelLeavesTheTVAndItsCountdown) {
    dropTV("1");
    const TVRecord before = record("1");
    popup()->showPanel();
    PanelTest::click(*popup(), "cancelButton");
    EXPECT_FALSE(popup()->enabled());
    // Compares whole records, the end time included, so the countdown has not been restarted
    // either.
    EXPECT_EQ(record("1"), before);
    EXPECT_EQ(ads().playing(), 0u);
}

TEST_F(TVDropTest, ALoadRebuildsOneIdleRecordPerWorld) {
    dropTV("1");
    tv().initAfterLoad();
    // The two worlds have one record each, with no leftovers from the earlier load.
    EXPECT_EQ(tv().tvMap()->count(), 2);
    EXPECT_FALSE(record("1").hasTV);
    EXPECT_FALSE(record("10").tvReadyToDrop);
    // Even the locked world has a boost in its record before a TV has dropped there.
    EXPECT_FALSE(record("10").boostRewardString.empty());
}

}  // namespace
