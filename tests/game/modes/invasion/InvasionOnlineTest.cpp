/*
 * Exercises the invasion controller against faked online calls: fetching the two tables, applying
 * and settling events, submitting the reached wave and reading the leaderboard. The usual path is
 * a refresh that fetches the tables, then asks for the event, settles the old one and builds
 * regions from the new one. Tests steer it by changing the fixture's prepared answers and moving
 * its clock, then compare the stored record and region map. Tables, record and clock are shared
 * state, so tests that loop over several setups reset them and step the clock back by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/modes/invasion/InvasionInfo.h"
#include "game/profile/inventory/InventoryController.h"
#include "tests/game/modes/invasion/InvasionFixture.h"

namespace InvasionTest {
namespace {

using namespace Brask::Quarvel;
using Platform::DateTime;

class InvasionOnlineTest : public InvasionFixture {
protected:
    // Clears the first `count` regions in set order.
    static void clearRegions(std::int32_t count) {
        // Counts the by-value argument down to 0, so a count of 0 clears nothing and one above the
        // number of regions simply clears them all. Only the flag is set; the monsters' health
        // stays as it was.
        for (const std::int32_t index : regionKeys()) {
            if (count-- <= 0) break;
            controller().UpdateRegionRecord(index, [](RegionRecord& r) { r.cleared = true; });
        }
    }
    // The record's score is the wave the player is on. Writing it directly lets a test pick a wave
    // without settling an event first.
    static void setScore(std::int32_t score) {
        controller().UpdateInvasionRecord([score](InvasionRecord& r) { r.score = score; });
    }
    static DateTime localMs(std::int64_t ms) { return SynchronizedTime::parseUnixTimestampToLocalTime(ms); }
    // One wave row with the given small-region count factor and heavy-region health factor.
    static std::string waveRow(int number, const std::string& count = "1", const std::string& heavyHealth = "20") {
        // The raw strings use the delimiter j because the rewards contain a closing parenthesis
        // followed by a quote, which would end a plain raw string early. The count factor goes in
        // as a bare JSON number, while the heavy health factor is put inside quotes as text.
        return R"j({"wave":)j" + std::to_string(number) + R"j(,"monsterCountMultiplier":)j" + count +
               R"j(,"monsterHealthMultiplier":"10","normalReward":"currency(InvasionToken,50)",)j"
               R"j("heavyInvasionMonsterCountMultiplier":2,"heavyInvasionMonsterHealthMultiplier":")j" +
               heavyHealth + R"j(","heavyReward":"currency(InvasionToken,100)","monsterModel":"m"})j";
    }
};

TEST_F(InvasionOnlineTest, TheTablesAreFetchedOnceInOneCallAndFilledFromTheirTexts) {
    // A fetch yields true when it had to load the tables and false when they were already filled.
    // Both outcomes are successes, so success and value are checked apart.
    const auto first = controller().FetchInfo();
    ASSERT_TRUE(first.isSuccess()) << failureText(first);
    EXPECT_TRUE(first.value());
    // One inner list means one request, and its two names show that both tables travelled in it.
    EXPECT_EQ(titleAsked,
              (std::vector<std::vector<std::string>>{{"InvasionMultiplierInfo", "InvasionRegionInfo"}}));
    EXPECT_EQ(InvasionMultiplierInfoManager::instance().Count(), 3);
    EXPECT_EQ(InvasionRegionInfoManager::instance().Count(), 12);
    // The tables are filled now, so this call succeeds without a second request and the log of
    // requests stays at one.
    const auto again = controller().FetchInfo();
    ASSERT_TRUE(again.isSuccess());
    EXPECT_FALSE(again.value());
    EXPECT_EQ(titleAsked.size(), 1U);
}

TEST_F(InvasionOnlineTest, ABadTableFailsTheFetchAndFillsNeither) {
    // A valid row 0 that the cases below combine with bad partners, so that the named defect is
    // what makes the fetch fail.
    const std::string wave0 = waveRow(0);
    // Count and health are written as quoted text, which allows an empty string; the table reads
    // that as zero.
    const auto region = [](int index, const std::string& count = "1", const std::string& health = "1") {
        return R"({"regionIndex":)" + std::to_string(index) + R"(,"regionName":"R","monsterCount":")" + count +
               R"(","monsterBaseHealth":")" + health + R"(","maxAgent":1})";
    };
    using Data = std::map<std::string, std::string>;
    const auto tables = [](const std::string& waves, const std::string& regions) {
        return Data{{"InvasionMultiplierInfo", waves}, {"InvasionRegionInfo", regions}};
    };
    // Swaps the reward text into otherwise good wave rows, leaving the regions valid.
    const auto rewarding = [&](const std::string& reward) { return tables(wavesJson(reward), regionsJson()); };
    struct Case {
        const char* what;
        Data data;
    };
    // The defects are of three sorts: text that cannot be read, rows whose numbering does not run
    // 0, 1, 2 and so on, and values that parse but make no playable region or no payable reward.
    // Factor 0.05 belongs to the last sort: it is above zero, yet it leaves a region with no
    // monsters.
    const std::vector<Case> cases{
        {"a missing key", Data{{"InvasionMultiplierInfo", wavesJson()}}},
        {"garbage", tables("not json", regionsJson())},
        {"a wrong field", tables(wavesJson(), R"([{"regionIndex":"x"}])")},
        {"no wave", tables("[]", regionsJson())},
        {"no region", tables("[" + wave0 + "]", "[]")},
        {"regions out of order", tables(wavesJson(), "[" + region(1) + "," + region(0) + "]")},
        {"regions not from 0", tables(wavesJson(), "[" + region(1) + "]")},
        // The wave 1 reads the row 0: a table without it could not serve a new player.
        {"waves not from 0", tables("[" + waveRow(1) + "," + waveRow(2) + "]", regionsJson())},
        {"a gap in the waves", tables("[" + wave0 + "," + waveRow(2) + "]", regionsJson())},
        {"a wave named twice", tables("[" + wave0 + "," + wave0 + "]", regionsJson())},
        // Regions that could never be cleared.
        {"a wave without monsters", tables("[" + waveRow(0, "0") + "]", regionsJson())},
        {"a wave cutting the monsters to none", tables("[" + waveRow(0, "0.05") + "]", regionsJson())},
        {"a wave without health", tables("[" + waveRow(0, "1", "0") + "]", regionsJson())},
        {"a region without monsters", tables(wavesJson(), "[" + region(0, "0") + "]")},
        {"a region without health", tables(wavesJson(), "[" + region(0, "1", "") + "]")},
        {"an unknown reward kind", rewarding("bundle(b1,5)")},
        {"an unknown currency", rewarding("currency(Gold,5)")},
        {"an amount of 0", rewarding("currency(InvasionToken,0)")},
        {"an amount over a million", rewarding("currency(InvasionToken,1000001)")},
    };
    // The cases can share one controller because a failed fetch leaves both tables unfilled. Had
    // one table stayed filled after a failure, the checks on both managers would catch it, even
    // where only the other table was bad.
    for (const Case& c : cases) {
        titleData = c.data;
        const auto fetched = controller().FetchInfo();
        EXPECT_TRUE(fetched.isFailure()) << c.what;
        EXPECT_FALSE(InvasionMultiplierInfoManager::instance().isInitialized()) << c.what;
        EXPECT_FALSE(InvasionRegionInfoManager::instance().isInitialized()) << c.what;
    }
    // The largest amount is still a reward.
    titleData = rewarding("currency(InvasionToken,1000000)");
    // This also shows that the earlier failures do not block a later fetch: good texts fill the
    // tables at once.
    EXPECT_TRUE(controller().FetchInfo().isSuccess());
}

TEST_F(InvasionOnlineTest, AFailedCallFailsTheRefreshAndChangesNothing) {
    // The tables come first in a refresh, so their failure must end it before the event is
    // requested, which the zero count confirms.
    titleFailure = "Request timeout";
    EXPECT_TRUE(controller().RefreshInvasionData().isFailure());
    EXPECT_EQ(eventAsked, 0);
    titleFailure.reset();
    // Now the tables load and the second step fails. The record must still equal a default one,
    // with no regions built.
    eventFailure = "No network connection";
    EXPECT_TRUE(controller().RefreshInvasionData().isFailure());
    EXPECT_EQ(record(), InvasionRecord{});
    EXPECT_TRUE(regionKeys().empty());
}

// An event answer is checked as a whole before anything is settled or stored. A check made halfway
// would leave the old event settled with no new one in its place.
TEST_F(InvasionOnlineTest, ARejectedEventFailsTheRefreshAndLeavesRecordRegionsAndWaveAlone) {
    startEvent(3);
    clearRegions(2);
    setScore(3);
    // With 2 of 11 regions cleared, a settlement would lower wave 3 to 2. An unchanged record
    // therefore proves that no settlement ran, not merely that the new event was not stored.
    const InvasionRecord before = record();
    const std::vector<std::int32_t> regionsBefore = regionKeys();
    struct Case {
        const char* what;
        Response response;
    };
    // The offsets count from the fixture's start time, except in the last case, which gives raw
    // stamps: 300,000,000,000,000 ms lies about 9,500 years after the Unix epoch. Region 12 is the
    // first one missing, as the table holds 0 to 11.
    const std::vector<Case> cases{
        {"a negative index", eventOf(-1, 10 * kDayMs, 17 * kDayMs)},
        {"an end at the start", eventOf(4, 10 * kDayMs, 10 * kDayMs)},
        {"an end before the start", eventOf(4, 10 * kDayMs, 9 * kDayMs)},
        {"a region the table lacks", eventOf(4, 10 * kDayMs, 17 * kDayMs, {0, 1, 12})},
        {"a negative region", eventOf(4, 10 * kDayMs, 17 * kDayMs, {-1, 1, 2})},
        // The second entry would turn the heavy region 0 small.
        {"a region named twice", eventOf(4, 10 * kDayMs, 17 * kDayMs, {0, 1, 2, 3, 0})},
        {"dates past the clock", Response{{0}, 0, 300'000'000'000'000, 4}},
    };
    // The stored event is over, so each refresh asks for the event.
    advanceClock(8 * 24 * 3600.0);
    for (const Case& c : cases) {
        event = c.response;
        const auto done = controller().RefreshInvasionData();
        EXPECT_TRUE(done.isFailure()) << c.what;
        EXPECT_EQ(record(), before) << c.what;
        EXPECT_EQ(regionKeys(), regionsBefore) << c.what;
        // A rebuilt region would start uncleared, so the surviving flag shows that the regions
        // were not generated anew under the same keys.
        EXPECT_EQ(region(regionsBefore[0]).cleared, true) << c.what;
    }
    // Unused entries past the eleventh are not looked at.
    event = eventOf(4, 8 * kDayMs - kHourMs, 15 * kDayMs, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99});
    EXPECT_TRUE(refresh());
}

TEST_F(InvasionOnlineTest, RowsThatCannotServeTheWaveStoreNothingAndTheNextGoodAnswerApplies) {
    // The wave table lacks the first wave's row: refused with the tables, which stay empty.
    titleData["InvasionMultiplierInfo"] = "[" + waveRow(1) + "," + waveRow(2) + "]";
    EXPECT_TRUE(controller().RefreshInvasionData().isFailure());
    EXPECT_EQ(record(), InvasionRecord{});
    EXPECT_TRUE(regionKeys().empty());
    EXPECT_FALSE(InvasionMultiplierInfoManager::instance().isInitialized());
    // Only the answer is repaired; nothing is reset. The refresh has to recover from its own
    // failed attempt and go on to build the regions.
    titleData["InvasionMultiplierInfo"] = wavesJson();
    EXPECT_TRUE(refresh());
    EXPECT_EQ(regionKeys().size(), 11U);

    // A stored wave no row serves (a save's 0): the newer event is refused before anything changes.
    setScore(0);
    // Wave 1 reads row 0, so a wave of 0 would need row -1, which the table refuses. The state is
    // copied here to show that the refusal comes before the settlement and before the old regions
    // are dropped.
    const InvasionRecord before = record();
    const std::vector<std::int32_t> regionsBefore = regionKeys();
    advanceClock(8 * 24 * 3600.0);
    event = eventOf(2, 8 * kDayMs - kHourMs, 15 * kDayMs);
    const auto refused = controller().RefreshInvasionData();
    EXPECT_TRUE(refused.isFailure());
    EXPECT_EQ(record(), before);
    EXPECT_EQ(regionKeys(), regionsBefore);
}

// The wave goes up by one if every region is cleared. Otherwise it goes down by one if fewer than
// ten are cleared, and stays at exactly ten of eleven. The order matters for short lists: 5 of 5
// is below ten but still raises wave 2 to 3, while 4 of 5 lowers it to 1. The result stays between
// 1 and the number of wave rows, here 3.
TEST_F(InvasionOnlineTest, TheSettlementRaisesTheWaveWhenAllAreClearedBeforeLoweringIt) {
    struct Case {
        std::vector<std::int32_t> list;
        std::int32_t cleared;
        std::int32_t score;
        std::int32_t expected;
    };
    const std::vector<std::int32_t> eleven{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<Case> cases{
        {eleven, 11, 2, 3},  {eleven, 10, 2, 2}, {eleven, 9, 2, 1},  {eleven, 0, 3, 2},
        {eleven, 5, 1, 1},   {{0, 1, 2, 3, 4}, 5, 2, 3}, {{0, 1, 2, 3, 4}, 4, 2, 1},
        // Never past the wave rows.
        {eleven, 11, 3, 3},
    };
    for (const Case& c : cases) {
        // The reset drops the calls as well, so they are installed again. These fakes answer at
        // once, which lets a whole refresh finish inside one statement.
        resetAll();
        installInvasionSeams();
        InvasionBackend::instance().getTitleData = [this](const std::vector<std::string>&) {
            return answer(titleData, std::nullopt);
        };
        Response next = eventOf(5, -kHourMs, kDayMs, c.list);
        // Captured by reference, so assigning a new event to the variable further down changes
        // what the following refresh receives.
        InvasionBackend::instance().getInvasionData = [&next] { return answer(next, std::nullopt); };
        InvasionBackend::instance().submitScore = [](std::int32_t s) { return answer(s, std::nullopt); };
        InvasionBackend::instance().getLeaderboardPopulations = [](std::int32_t) {
            return answer(std::vector<Entry>{}, std::nullopt);
        };
        InvasionBackend::instance().getPlayerRanking = [] { return answer(Entry{}, std::nullopt); };
        EXPECT_TRUE(refresh());
        // Wave and flags are set after the first refresh, because that refresh applies event 5 and
        // builds the regions to be cleared.
        setScore(c.score);
        clearRegions(c.cleared);
        advanceClock(2 * 24 * 3600.0);
        // The first event ended after one day and the clock now stands at two, so event 6, begun
        // an hour ago, settles it. Its cap of 7 lies above the expected waves and cannot disturb
        // them.
        next = eventOf(6, 2 * kDayMs - kHourMs, 9 * kDayMs, c.list);
        EXPECT_TRUE(refresh());
        EXPECT_EQ(record().score, c.expected) << c.list.size() << " regions, " << c.cleared << " cleared";
        EXPECT_EQ(record().index, 6);
        // Event offsets are relative to the fixed start time, so the next case needs the clock
        // back where it was.
        advanceClock(-2 * 24 * 3600.0);
    }
}

TEST_F(InvasionOnlineTest, ApplyingAnEventCapsTheWaveAtTheIndexPlusOne) {
    startEvent(0);
    setScore(3);
    advanceClock(8 * 24 * 3600.0);
    event = eventOf(0, 8 * kDayMs, 15 * kDayMs);
    (void)refresh();
    // Index 0 allows wave 0 + 1 = 1 at most. A settlement with nothing cleared would only have
    // brought 3 down to 2, so the 1 can come from nothing but the cap.
    EXPECT_EQ(record().score, 1);
}

// The index, not the dates, decides whether an event is new. Index 4 again means no settlement and
// no new regions, although the old dates have run out.
TEST_F(InvasionOnlineTest, AnEventLaterButNotNewerIsNotSettledYetItsDataReplacesTheStored) {
    startEvent(4);
    clearRegions(11);
    const std::vector<std::int32_t> keys = regionKeys();
    advanceClock(8 * 24 * 3600.0);
    event = eventOf(4, 8 * kDayMs, 20 * kDayMs, {5, 6});
    // False reports that no new event began, even though the record was updated. The eleven
    // regions stay, and the list of 5 and 6 is stored without being built.
    EXPECT_FALSE(refresh());
    EXPECT_EQ(regionKeys(), keys);
    EXPECT_EQ(record().list, (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(record().currentInvasionEndDate, localMs(kNowMs + 20 * kDayMs));
}

TEST_F(InvasionOnlineTest, ARunningEventIsNotAskedForAgainAndAnEarlyOneGetsItsRegionsOnceActive) {
    event = eventOf(2, kHourMs, 7 * kDayMs);
    // The event is new and is stored, hence true, but it starts in an hour and regions are not
    // generated before the start.
    EXPECT_TRUE(refresh());
    EXPECT_EQ(eventAsked, 1);
    EXPECT_TRUE(regionKeys().empty());
    EXPECT_FALSE(controller().activeInvasion());
    // The stored end lies ahead, so the record is used as it is and no request goes out. Calling
    // again must not build the regions early either.
    EXPECT_FALSE(refresh());
    EXPECT_EQ(eventAsked, 1);
    EXPECT_TRUE(regionKeys().empty());

    advanceClock(2 * 3600.0);
    EXPECT_TRUE(controller().activeInvasion());
    // The regions now come from the list stored two hours ago, without a request. The result is
    // still false, since the event itself was already known.
    EXPECT_FALSE(refresh());
    EXPECT_EQ(eventAsked, 1);
    EXPECT_EQ(regionKeys().size(), 11U);
}

// The server's answer bounds the wave from held to held + 1. Wave 3 with 1 held drops to 2, wave 1
// with 4 held rises to 4, and wave 3 with 3 held stays.
TEST_F(InvasionOnlineTest, ClearingTheLastRegionSubmitsOnceAndPullsTheWaveIntoWhatTheServerHolds) {
    struct Case {
        std::int32_t score;
        std::int32_t held;
        std::int32_t expected;
    };
    for (const Case c : {Case{3, 3, 3}, Case{3, 1, 2}, Case{1, 4, 4}, Case{2, 2, 2}}) {
        resetAll();
        event = eventOf(3, -kHourMs, 7 * kDayMs);
        fakeOnlineCalls();
        EXPECT_TRUE(refresh());
        setScore(c.score);
        controller().RestartDamageSchedule();
        const std::vector<std::int32_t> keys = regionKeys();
        // All but the last region are marked by hand, which leaves exactly one for the damage step
        // to finish.
        for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
            controller().UpdateRegionRecord(keys[i], [](RegionRecord& r) { r.cleared = true; });
        }
        // One health point at one damage per second is used up well within the ten seconds that
        // pass next.
        controller().UpdateRegionRecord(keys.back(), [](RegionRecord& r) {
            r.currentTotalMonsterHp = 1;
            r.totalDps = BigIntFloat(1);
        });
        advanceClock(10);
        // The second step finds everything cleared already. It is there to show that the
        // submission is not sent again while the first is still unanswered.
        controller().AllRegionDealMonsterDamage();
        controller().AllRegionDealMonsterDamage();
        EXPECT_EQ(submitted, std::vector<std::int32_t>{c.score});
        // The client never assumes acceptance.
        EXPECT_EQ(record().score, c.score);
        EXPECT_TRUE(topAsked.empty());
        // Until this answer arrives neither the wave nor the leaderboard moves. Resolving it both
        // adjusts the wave and requests the top 100.
        submission->resolve(c.held);
        EXPECT_EQ(record().score, c.expected) << c.score << " held " << c.held;
        EXPECT_EQ(topAsked, std::vector<std::int32_t>{100});
        advanceClock(-10);
    }
}

TEST_F(InvasionOnlineTest, AFailedSubmissionChangesNothing) {
    startEvent();
    setScore(2);
    clearRegions(10);
    // The flags are set by hand, so no damage step runs and the check for a finished invasion is
    // called directly below.
    controller().UpdateRegionRecord(regionKeys().back(), [](RegionRecord& r) { r.cleared = true; });
    controller().CheckClearInvasion();
    ASSERT_EQ(submitted, std::vector<std::int32_t>{2});
    // Without an answer there is no held wave to adjust to, so the score stays and the
    // leaderboard, which follows an accepted submission, is not read.
    submission->reject("Request timeout");
    EXPECT_EQ(record().score, 2);
    EXPECT_TRUE(topAsked.empty());
}

TEST_F(InvasionOnlineTest, TheLeaderboardIsReadAtMostEveryTwentyMinutesUnlessForced) {
    controller().RefreshLeaderboard(false);
    // A read consists of two calls, the top list and the player's own entry, and each is answered
    // separately here.
    ASSERT_EQ(topAsked.size(), 1U);
    top->resolve({{"Annika", 0, 4}, {"Bo", 1, 300}});
    own->resolve({"Annika", 0, 4});
    const auto& lines = *controller().leaderboardSeq();
    ASSERT_EQ(lines.count(), 2);
    EXPECT_EQ(lines.get(0), Controller::LeaderboardLine("Annika", 4));
    // Scores shown in the list are capped at 255, so Bo's 300 appears as 255.
    EXPECT_EQ(lines.get(1), Controller::LeaderboardLine("Bo", 255));
    // The server counts places from 0 and the shown rank from 1, so position 0 becomes rank 1.
    EXPECT_EQ(controller().userRank()->content(), Controller::RankLine(1, 4));

    advanceClock(19 * 60.0);
    controller().RefreshLeaderboard(false);
    EXPECT_EQ(topAsked.size(), 1U);
    // Forcing skips the twenty-minute wait, so a second read goes out after only nineteen.
    controller().RefreshLeaderboard(true);
    EXPECT_EQ(topAsked.size(), 2U);
    // A failed read keeps the lists and the stamp, so the next call tries again.
    top->reject("No network connection");
    own->reject("No network connection");
    EXPECT_EQ(lines.count(), 2);
    EXPECT_EQ(controller().userRank()->content(), Controller::RankLine(1, 4));
    // This makes 21 minutes since the last good read but only 2 since the failed one. The read
    // goes out because a failure does not renew the stamp.
    advanceClock(2 * 60.0);
    controller().RefreshLeaderboard(false);
    EXPECT_EQ(topAsked.size(), 3U);
}

TEST_F(InvasionOnlineTest, WithoutTheServicesEveryCallFailsWithItsMessage) {
    // Removes the fakes, leaving the defaults, which answer with a failure instead of leaving the
    // caller waiting.
    InvasionBackend::resetForTests();
    const auto refreshed = controller().RefreshInvasionData();
    ASSERT_TRUE(refreshed.isFailure());
    EXPECT_EQ(failureText(refreshed), "There is no invasion service");
    auto& seams = InvasionBackend::instance();
    // The remaining calls are tried one by one, since the refresh above stops at its first failure
    // and does not reach them.
    EXPECT_TRUE(seams.getInvasionData().isFailure());
    EXPECT_TRUE(seams.submitScore(1).isFailure());
    EXPECT_TRUE(seams.getLeaderboardPopulations(100).isFailure());
    EXPECT_TRUE(seams.getPlayerRanking().isFailure());
    EXPECT_TRUE(seams.updateUserName("Annika").isFailure());
}

}  // namespace
}  // namespace InvasionTest
