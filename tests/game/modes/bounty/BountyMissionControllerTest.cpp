/*
 * Drives the bounty mission controller without its screen and checks the offered list, ticket
 * refill, tower strength, saving, the ad paths and the reward check. A test queues the coming
 * rolls in script, sets counts through setLeft and the refill time through stamp, calls the
 * controller, then reads back offered(), left() and the log. Errors add up over a test, so an
 * expected size is a running total unless the log was cleared. Ads are answered by hand through
 * adAnswer, which lets a test change state between an offer and its answer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/profile/inventory/InventoryController.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "tests/game/modes/ModesSaveFolder.h"
#include "tests/game/modes/bounty/BountyFixture.h"

namespace BountyTest {
namespace {

using namespace Brask::Quarvel;
using Platform::TimeSpan;

class BountyMissionControllerTest : public BountyFixture {
protected:
    // Hands its base a callback that registers the bounty controller as a save owner, so that
    // saveAndReload carries the offered list along.
    struct SaveFolder : ModesTest::ModesSaveFolder {
        SaveFolder() : ModesSaveFolder("bounty-save", [] { BountyMissionController::registerSaveOwner(); }) {}
    };
};

TEST_F(BountyMissionControllerTest, ANewListOffersOneMissionPerRowInRowOrderAndARefreshRerollsEachPlace) {
    script = {2, 0, 1};
    controller().initBountyMissionList();
    EXPECT_EQ(offered(), (std::vector<Record>{{Difficulty::easy, 2}, {Difficulty::normal, 0}, {Difficulty::hard, 1}}));
    // One roll per difficulty, each asked with 3, which makes 0 to 2 the usable values in script.
    EXPECT_EQ(asked, (std::vector<std::int32_t>{3, 3, 3}));

    std::vector<std::int32_t> updated;
    const auto reg = controller().BountyMissionItemInfoCollection()->onUpdated().register_(
        [&updated](std::int32_t at, const Record&, const Record&) { updated.push_back(at); });
    // The same mission may come again: the place is still replaced.
    script = {2, 1, 1};
    controller().refreshBountyMissionList();
    EXPECT_EQ(offered(), (std::vector<Record>{{Difficulty::easy, 2}, {Difficulty::normal, 1}, {Difficulty::hard, 1}}));
    // Easy stays at 2 and hard at 1, and just normal goes from 0 to 1, yet all three positions are
    // reported.
    EXPECT_EQ(updated, (std::vector<std::int32_t>{0, 1, 2}));
}

TEST_F(BountyMissionControllerTest, ADifficultyWithoutMissionsOffersNothing) {
    // Normal keeps its row here but the row holds no mission, which is a different case from a
    // missing row.
    replaceBountyTable({{Difficulty::easy, 2}, {Difficulty::normal, 0}, {Difficulty::hard, 1}});
    controller().initBountyMissionList();
    // Nothing is scripted, so the rolls come out as 0. Hard moves up to position 1: a place in the
    // offered list is not a row number of the table.
    EXPECT_EQ(offered(), (std::vector<Record>{{Difficulty::easy, 0}, {Difficulty::hard, 0}}));
    EXPECT_EQ(log.errors().size(), 1U);
    // Building the list skips the empty row with one logged error, while rolling that difficulty
    // directly throws.
    EXPECT_THROW((void)controller().RollNewBountyMission(Difficulty::normal), LumEngine::InvalidOperationException);
}

TEST_F(BountyMissionControllerTest, TicketsRefillByWholeHoursOnTheSynchronisedClock) {
    struct Case {
        const char* name;
        std::int32_t tickets;
        std::optional<double> stampAgoSeconds;  // none: the lowest date
        std::int32_t ticketsAfter;
        std::optional<double> stampAfterAgoSeconds;  // none: unchanged
    };
    // 9000 s is two whole hours and 1800 s: 2 tickets become 4 and the stamp moves forward by the
    // two hours, to 1800 s ago. With one place free, five hours give one ticket and the stamp
    // becomes now, as it does for a full count. A missing stamp starts the hour at now and grants
    // nothing. A future stamp or less than an hour leaves both values alone.
    const std::vector<Case> cases{
        {"2 h 30 min below the maximum", 2, 9000.0, 4, 1800.0},
        {"one below with 5 h", 4, 18000.0, 5, 0.0},
        {"full", 5, 7200.0, 5, 0.0},
        {"a stamp in the future", 2, -3600.0, 2, std::nullopt},
        {"no stamp", 2, std::nullopt, 2, 0.0},
        {"40 min", 2, 2400.0, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        setLeft(Limit::BountyMission_tickets, c.tickets);
        stamp() =
            c.stampAgoSeconds ? now() - TimeSpan::fromSeconds(*c.stampAgoSeconds) : Platform::DateTime::minValue();
        // Kept for the cases that must leave the stamp untouched, since the call below may
        // overwrite it.
        const Platform::DateTime before = stamp();
        controller().CalculateCountDownReward();
        EXPECT_EQ(left(Limit::BountyMission_tickets), c.ticketsAfter) << c.name;
        const Platform::DateTime expected =
            c.stampAfterAgoSeconds ? now() - TimeSpan::fromSeconds(*c.stampAfterAgoSeconds) : before;
        EXPECT_EQ(stamp(), expected) << c.name;
    }
    // The first case's countdown keeps the half hour begun.
    setLeft(Limit::BountyMission_tickets, 2);
    stamp() = now() - TimeSpan::fromSeconds(9000.0);
    controller().CalculateCountDownReward();
    // 1800 s of the current hour have passed, and 3600 - 1800 leaves 1800 to wait.
    EXPECT_DOUBLE_EQ(controller().secondsToNextTicket(), 1800.0);
}

TEST_F(BountyMissionControllerTest, SpendingFromAFullCountStartsTheHourAndFromBelowLeavesTheStamp) {
    const Platform::DateTime old = now() - TimeSpan::fromHours(3);
    stamp() = old;
    EXPECT_TRUE(controller().SpendTicket());
    EXPECT_EQ(left(Limit::BountyMission_tickets), 4);
    // The count was full, so the three hours behind the old stamp earned nothing. Keeping that
    // stamp would let the next refill pay them out as tickets.
    EXPECT_EQ(stamp(), now());

    stamp() = old;
    EXPECT_TRUE(controller().SpendTicket());
    EXPECT_EQ(left(Limit::BountyMission_tickets), 3);
    // At 4 tickets an hour was already running, so the stamp stays and its progress is not lost.
    // Spending does not credit the elapsed hours either: the count is 3, with no refill added.
    EXPECT_EQ(stamp(), old);

    setLeft(Limit::BountyMission_tickets, 0);
    EXPECT_FALSE(controller().SpendTicket());
    EXPECT_EQ(left(Limit::BountyMission_tickets), 0);
    EXPECT_EQ(log.errors().size(), 1U);

    // Both calls add a ticket, 0 to 2, but just the second one uses up an ad of the day.
    controller().GiveBackTicket();
    controller().AddTicketFromAd();
    EXPECT_EQ(left(Limit::BountyMission_tickets), 2);
    EXPECT_EQ(left(Limit::BountyMission_ticketsAds), 2);
}

TEST_F(BountyMissionControllerTest, StrengthWeighsTheBestTowerAgainstTheAverageOfTheNextFour) {
    addTestTowerLevels();
    // Without a tower the strength is 1, the neutral factor, and not 0.
    EXPECT_EQ(controller().GetHighestLevelTowerMultiplier(kTestRarity), BigIntFloat(1));
    // One tower, at a level past the table's ten rows: it reads the last row (100);
    // the average is zero and the factor 1.
    (void)towerAt(12);
    EXPECT_EQ(controller().GetHighestLevelTowerMultiplier(kTestRarity), BigIntFloat(100));
    (void)towerAt(8);
    (void)towerAt(8);
    // The two towers of level 8 read 60 each. The best tower still reads 100, but the weaker ones
    // behind it pull the result down to 92.
    EXPECT_EQ(controller().GetHighestLevelTowerMultiplier(kTestRarity), BigIntFloat(92));
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(BountyMissionControllerTest, TheSaveKeepsTheOfferedListAndALoadBoundsWhatItReads) {
    // Must exist before the first load, because its construction registers the save owner.
    const SaveFolder folder;
    // No entry: a new list.
    SaveLoadHandler::LoadFromLocalData();
    EXPECT_EQ(offered().size(), 3U);

    script = {2, 1, 2};
    controller().refreshBountyMissionList();
    SaveFolder::saveAndReload();
    EXPECT_EQ(offered(), (std::vector<Record>{{Difficulty::easy, 2}, {Difficulty::normal, 1}, {Difficulty::hard, 2}}));
    EXPECT_TRUE(log.errors().empty());

    // The table shrank: the places that no longer fit are rolled again.
    replaceBountyTable({{Difficulty::easy, 3}, {Difficulty::normal, 1}, {Difficulty::hard, 2}});
    // Two rolls are enough. Easy's index 2 still fits a row of three and is kept; normal's 1 is
    // outside a row of one and hard's 2 outside a row of two, so they take 0 and 1 and log one
    // error each.
    script = {0, 1};
    SaveFolder::saveAndReload();
    EXPECT_EQ(offered(), (std::vector<Record>{{Difficulty::easy, 2}, {Difficulty::normal, 0}, {Difficulty::hard, 1}}));
    EXPECT_EQ(log.errors().size(), 2U);

    // A difficulty lost its row: the whole list is made anew.
    replaceBountyTable({{Difficulty::easy, 3}, {Difficulty::normal, 1}});
    log.clear();
    script = {1};
    SaveFolder::saveAndReload();
    // Easy's saved 2 would still fit its three missions, but it becomes the scripted 1: nothing of
    // the old list is kept. The loss is logged once for the list, not per place.
    EXPECT_EQ(offered(), (std::vector<Record>{{Difficulty::easy, 1}, {Difficulty::normal, 0}}));
    EXPECT_EQ(log.errors().size(), 1U);
}

TEST_F(BountyMissionControllerTest, ARefreshRequestUsesTheFreeRefreshFirstThenAnAd) {
    controller().initBountyMissionList();
    script = {1, 1, 1};
    controller().RequestRefreshBountyMission();
    EXPECT_EQ(offered()[0].index, 1);
    EXPECT_EQ(left(Limit::BountyMission_resetList), 0);
    EXPECT_TRUE(adOffers.empty());

    script = {2, 2, 2};
    controller().RequestRefreshBountyMission();
    EXPECT_EQ(adOffers, std::vector<Limit>{Limit::BountyMission_resetListAds});
    // A declined ad rolls nothing and costs nothing, so the scripted twos stay queued for the next
    // request.
    adAnswer->resolve(false);
    EXPECT_EQ(offered()[0].index, 1);
    EXPECT_EQ(left(Limit::BountyMission_resetListAds), 2);

    controller().RequestRefreshBountyMission();
    adAnswer->resolve(true);
    EXPECT_EQ(offered()[0].index, 2);
    EXPECT_EQ(left(Limit::BountyMission_resetListAds), 1);

    // The day's refresh ads ran out while the ad played: the watched answer refreshes nothing.
    script = {0, 0, 0};
    controller().RequestRefreshBountyMission();
    // Set after the offer was made, so the count has to be checked again when the answer arrives.
    setLeft(Limit::BountyMission_resetListAds, 0);
    adAnswer->resolve(true);
    EXPECT_EQ(offered()[0].index, 2);
    EXPECT_EQ(left(Limit::BountyMission_resetListAds), 0);
}

TEST_F(BountyMissionControllerTest, AnAdTicketComesOnlyWhileTheDaysTicketAdsLastAndTheCountIsBelowItsMaximum) {
    struct Case {
        const char* what;
        std::int32_t tickets;
        std::int32_t ads;
        bool granted;
    };
    const std::int32_t full = controller().maxTickets();
    // Each refused case closes one condition and leaves the other open, so either one alone must
    // be enough to refuse. A refusal changes neither count.
    for (const Case& c : {Case{"an ad left", 0, 3, true}, Case{"no ad left today", 0, 0, false},
                          Case{"tickets full", full, 3, false}}) {
        setLeft(Limit::BountyMission_tickets, c.tickets);
        setLeft(Limit::BountyMission_ticketsAds, c.ads);
        EXPECT_EQ(controller().AddTicketFromAd(), c.granted) << c.what;
        EXPECT_EQ(left(Limit::BountyMission_tickets), c.granted ? c.tickets + 1 : c.tickets) << c.what;
        EXPECT_EQ(left(Limit::BountyMission_ticketsAds), c.granted ? c.ads - 1 : c.ads) << c.what;
    }
}

TEST_F(BountyMissionControllerTest, ARewardListIsCheckedWhollyWithoutGranting) {
    EXPECT_TRUE(Controller::checkRewardList({"hardcurrency(Hard, 20)", "chest(NormalChest, 1)"}));
    EXPECT_TRUE(log.errors().empty());
    // The first list has a valid entry before the bad one, so a check that granted as it went
    // would leave 20 in the balance read at the end. The others fail on a zero amount, a refused
    // kind and a text that does not parse.
    for (const std::vector<std::string>& texts :
         {std::vector<std::string>{"hardcurrency(Hard, 20)", "chest(HugeChest, 1)"},
          std::vector<std::string>{"hardcurrency(Hard, 0)"}, std::vector<std::string>{"bundle(b, 1)"},
          std::vector<std::string>{"not a reward"}}) {
        log.clear();
        EXPECT_FALSE(Controller::checkRewardList(texts)) << texts.back();
        EXPECT_EQ(log.errors().size(), 1U) << texts.back();
    }
    EXPECT_EQ(profile().getHardCurrencyMoney(), 0);
}

}  // namespace
}  // namespace BountyTest
