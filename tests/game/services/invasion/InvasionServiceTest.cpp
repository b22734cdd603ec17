#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/modes/invasion/InvasionController.h"
#include "game/modes/invasion/InvasionInfo.h"
#include "game/modes/invasion/InvasionBackend.h"
#include "game/services/OnlineServices.h"
#include "game/services/invasion/InvasionService.h"
#include "game/services/time/ServerController.h"
#include "game/shell/flow/DevMain.h"
#include "platform/Object.h"
#include "platform/SceneObject.h"
#include "tests/game/services/invasion/InvasionFixture.h"

namespace {

using Brask::Quarvel::InvasionController;
using Brask::Quarvel::InvasionLeaderboardEntry;
using Brask::Quarvel::InvasionBackend;
using Brask::Quarvel::InvasionService;
using Brask::Quarvel::LeaderboardEntry;
using Brask::Quarvel::PlayFabHelper;
using Brask::Quarvel::InvasionProtocol;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Json = nlohmann::json;

class InvasionServiceTest : public ServicesTest::InvasionFixture {
protected:
    InvasionService& service() { return InvasionService::instance(); }

    // The sample tables as the backend's title data.
    void serveSampleTables() {
        // A file that cannot be opened gives an empty text here and no error, so a wrong data
        // folder shows up later, when the tables are counted.
        for (const std::string key : {"InvasionMultiplierInfo", "InvasionRegionInfo"}) {
            std::ifstream in(std::string(TOLVENAR_DATA) + "/backend/" + key + ".json");
            backend->setTitleData(key, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        }
    }

    // The leaderboard name of each script call the backend received, in order. A call without a
    // name gives an empty string, so it still counts.
    std::vector<std::string> statisticsSubmitted() const {
        std::vector<std::string> names;
        for (const auto& each : backend->sent())
            if (each.path == PlayFabHelper::EXECUTE_CLOUD_ENDPOINT)
                names.push_back(Json::parse(each.body)["FunctionParameter"].value("StatisticName", ""));
        return names;
    }
};

TEST_F(InvasionServiceTest, TheEventIsTheMakersWeekByTheClock) {
    const auto first = service().GetInvasionData();
    // The index starts at 0, so three full weeks after the epoch make index 3.
    ASSERT_TRUE(settle(first));
    // The fixed start (2022-09-28) lies in the fourth week after the stand-in's epoch.
    const std::int64_t start = Makers::kEpochUnixMs + 3 * Makers::kWeekMs;
    // Regions 0 to 2 keep their places. The other nine, 3 to 11, are turned by the index: they
    // start at 3 + 3 = 6, run up to 11 and wrap round to 3.
    EXPECT_EQ(first.value(), (InvasionProtocol::GetInvasionResponse{
                                 {0, 1, 2, 6, 7, 8, 9, 10, 11, 3, 4, 5}, start, start + Makers::kWeekMs, 3}));

    advanceClock(7 * 24 * 3600.0);
    const auto next = service().GetInvasionData();
    ASSERT_TRUE(settle(next));
    EXPECT_EQ(next.value().invasionIndex, 4);
    EXPECT_EQ(next.value().eventStartDate, start + Makers::kWeekMs);
    // One week on, the turning part starts at 3 + 4 = 7.
    EXPECT_THAT(next.value().list, ElementsAre(0, 1, 2, 7, 8, 9, 10, 11, 3, 4, 5, 6));

    const auto sent = makers->sent();
    // One request for each call: the service itself keeps no event for the next caller.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].path, "/dev/eventService/getInvasionData");
    EXPECT_EQ(sent[0].body, "");
}

TEST_F(InvasionServiceTest, AnEventAnswerFailingAWireCheckFailsTheCall) {
    // The last column is a part of the failure text, enough to tell which check refused the
    // answer. 2147483648 is one more than a 32-bit integer can hold.
    const struct {
        int status;
        std::string body;
        std::string failure;
    } cases[] = {
        {200, "<html>busy</html>", "is not JSON"},
        {200, "[1, 2]", "is not a JSON object"},
        {200, R"({"eventStartDate": 1, "eventEndDate": 2, "invasionIndex": 3})", "has no \"list\" array"},
        {200, R"({"list": 7, "eventStartDate": 1, "eventEndDate": 2, "invasionIndex": 3})", "has no \"list\" array"},
        {200, R"({"list": [0, "1"], "eventStartDate": 1, "eventEndDate": 2, "invasionIndex": 3})", "\"list\" entry"},
        {200, R"({"list": [0, 1.5], "eventStartDate": 1, "eventEndDate": 2, "invasionIndex": 3})", "\"list\" entry"},
        {200, R"({"list": [0], "eventStartDate": "1", "eventEndDate": 2, "invasionIndex": 3})",
         "\"eventStartDate\" that is not"},
        {200, R"({"list": [0], "eventStartDate": 1, "invasionIndex": 3})", "has no \"eventEndDate\""},
        {200, R"({"list": [0], "eventStartDate": 1, "eventEndDate": 2, "invasionIndex": 2147483648})",
         "\"invasionIndex\" that is not a 32-bit integer"},
        {200, R"({"list": [0], "eventStartDate": 1, "eventEndDate": 2, "invasionIndex": null})",
         "\"invasionIndex\" that is not"},
        {503, R"({"error": "down"})", "503"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.body);
        makersAnswer(each.status, each.body);
        const auto event = service().GetInvasionData();
        // Settled means that an answer or a failure has come; which of the two is checked next.
        ASSERT_TRUE(settle(event));
        ASSERT_TRUE(event.isFailure());
        EXPECT_THAT(failureOf(event), HasSubstr(each.failure));
    }
}

TEST_F(InvasionServiceTest, AnEventAnswerPastTheTimeOutOrWithoutTheTokenFails) {
    // The body has all four fields in their right types, so the delay of four seconds is what
    // fails the call.
    makersAnswer(200, R"({"list": [], "eventStartDate": 1, "eventEndDate": 2, "invasionIndex": 0})",
                 std::chrono::milliseconds(4000));
    const auto late = service().GetInvasionData();
    ASSERT_TRUE(settle(late));
    EXPECT_TRUE(late.isFailure());

    makers->setAnswer(std::string("/dev") + Makers::kInvasionPath, std::nullopt);
    Brask::Quarvel::ServiceEndpoint::configure({makers->development(), makers->production(), "someone-else"});
    const auto refused = service().GetInvasionData();
    ASSERT_TRUE(settle(refused));
    ASSERT_TRUE(refused.isFailure());
    EXPECT_THAT(failureOf(refused), HasSubstr("401"));
}

TEST_F(InvasionServiceTest, TheMakersTokenGoesOnlyToTheMakersAndTheTicketOnlyToTheBackend) {
    const auto event = service().GetInvasionData();
    // Sent while the event is still under way, so both servers are in use at once and a mixed-up
    // header would show.
    const auto wave = service().SubmitScore(1);
    ASSERT_TRUE(settle(event) && settle(wave));
    ASSERT_TRUE(event.isSuccess() && wave.isSuccess());

    for (const auto& each : makers->sent()) {
        EXPECT_EQ(each.authorization, ServicesTest::kMakersToken);
        EXPECT_EQ(each.xAuthorization, "");
    }
    // Without a request the loop below would pass having checked nothing.
    ASSERT_FALSE(backend->sent().empty());
    for (const auto& each : backend->sent()) {
        SCOPED_TRACE(each.path);
        EXPECT_NE(each.authorization, ServicesTest::kMakersToken);
        EXPECT_NE(each.xAuthorization, ServicesTest::kMakersToken);
        // The token must not travel in the body either.
        EXPECT_EQ(each.body.find(ServicesTest::kMakersToken), std::string::npos);
    }
}

TEST_F(InvasionServiceTest, TheScriptHoldsAtMostOneWaveMoreAndNeverPastTheEventIndexPlusOne) {
    // The event index is 3 at the fixed start: waves up to 4.
    const struct {
        std::int32_t submitted;
        std::int32_t held;
    } steps[] = {
        {3, 0},  // a first submission reaches 2 at most
        {2, 2}, {4, 2}, {3, 3}, {4, 4},
        {5, 4},  // past the index + 1
        {1, 1},  // a fallen wave is held as it is
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.submitted);
        const auto held = service().SubmitScore(step.submitted);
        ASSERT_TRUE(settle(held));
        ASSERT_TRUE(held.isSuccess()) << failureOf(held);
        EXPECT_EQ(held.value(), step.held);
        // Read from the backend as well, so the answer and what is kept cannot drift apart.
        EXPECT_EQ(backend->invasionWave("Test", ServicesTest::kPlayer), step.held);
    }
    // A week later the index is 4, and a wave of 2 after the held 1 stays within both limits.
    advanceClock(7 * 24 * 3600.0);
    const auto later = service().SubmitScore(2);
    ASSERT_TRUE(settle(later));
    EXPECT_EQ(later.value(), 2);
}

TEST_F(InvasionServiceTest, AScriptResultWithoutAScoreFrom0To255FailsTheSubmission) {
    // The score must be a whole number that fits in eight bits. 255 is the last one taken; text,
    // fractions, a missing score and an empty result fail the call and are not read as 0.
    const struct {
        Json result;
        bool accepted;
    } cases[] = {
        {Json{{"score", 0}}, true},      {Json{{"score", 255}}, true},   {Json{{"score", 256}}, false},
        {Json{{"score", -1}}, false},    {Json{{"score", "3"}}, false},  {Json{{"score", 2.5}}, false},
        {Json::object(), false},         {Json(), false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.result.dump());
        // The script refers to the case of this round, so a submission has to be settled before
        // the loop moves on.
        backend->setCloudScript(InvasionService::submitScoreFunctionName, [&each](const Json&) { return each.result; });
        const auto held = service().SubmitScore(3);
        ASSERT_TRUE(settle(held));
        EXPECT_EQ(held.isSuccess(), each.accepted);
        if (each.accepted) {
            EXPECT_EQ(held.value(), each.result["score"].get<int>());
        }
    }
}

TEST_F(InvasionServiceTest, LeaderboardLinesAreOrderedByPositionAndShowBits23To30) {
    // The wave sits in eight bits above the lowest 23. 8388607 is 2^23 - 1 and leaves them at 0,
    // and 8388608 is the first value to show 1.
    EXPECT_EQ(InvasionService::shownScore(8388607), 0);
    EXPECT_EQ(InvasionService::shownScore(8388608), 1);
    EXPECT_EQ(InvasionService::shownScore(2147483647), 255);
    // All bits are set in -1, and the sign bit is left out, so it shows 255 like the largest
    // positive value.
    EXPECT_EQ(InvasionService::shownScore(-1), 255);

    // Given out of order on purpose. The two lines at position 0 must keep the order in which the
    // server sent them.
    backend->setLeaderboard("Test", Json::array({{{"DisplayName", "c"}, {"Position", 2}, {"StatValue", 8388607}},
                                                 {{"DisplayName", "a"}, {"Position", 0}, {"StatValue", 2147483647}},
                                                 {{"DisplayName", "b"}, {"Position", 1}, {"StatValue", 8388608}},
                                                 {{"DisplayName", "a2"}, {"Position", 0}, {"StatValue", -1}}}));
    const auto top = service().GetLeaderboardPopulations(100);
    const auto own = service().GetPlayerRanking();
    ASSERT_TRUE(settle(top) && settle(own));
    std::vector<std::string> lines;
    for (const LeaderboardEntry& entry : top.value())
        lines.push_back(entry.DisplayName + " " + std::to_string(entry.Position) + " " + std::to_string(entry.StatValue));
    EXPECT_THAT(lines, ElementsAre("a 0 255", "a2 0 255", "b 1 1", "c 2 0"));
    // The player has submitted nothing and still gets a line, with wave 0.
    EXPECT_EQ(own.value().StatValue, 0);
}

TEST_F(InvasionServiceTest, TheLeaderboardRanksTheKeptWavesWithTheStoredNames) {
    // The wave is moved up by 23 bits, as the backend keeps it, and comes out as 5. No position is
    // given, so the backend has to rank the lines itself.
    backend->setLeaderboard("Test", Json::array({{{"DisplayName", "Rival"}, {"PlayFabId", "R"}, {"StatValue", 5 << 23}}}));
    const auto named = PlayFabHelper::UpdateUserName("Annika");
    const auto held = service().SubmitScore(2);
    // Name and wave must both have reached the backend before the leaderboard is read.
    ASSERT_TRUE(settle(named) && settle(held));
    const auto top = service().GetLeaderboardPopulations(100);
    const auto own = service().GetPlayerRanking();
    ASSERT_TRUE(settle(top) && settle(own));
    ASSERT_EQ(top.value().size(), 2u);
    EXPECT_EQ(top.value()[0].DisplayName, "Rival");
    EXPECT_EQ(top.value()[0].StatValue, 5);
    EXPECT_EQ(top.value()[1].DisplayName, "Annika");
    // Positions start at 0, so this is the second place.
    EXPECT_EQ(top.value()[1].Position, 1);
    EXPECT_EQ(top.value()[1].StatValue, 2);
    EXPECT_EQ(own.value().DisplayName, "Annika");
    EXPECT_EQ(own.value().Position, 1);
    EXPECT_EQ(own.value().StatValue, 2);
}

TEST_F(InvasionServiceTest, TheProductionModeUsesItsLeaderboardAndAddress) {
    EXPECT_EQ(InvasionService::leaderboardID(), "Test");
    writeSettings(R"({"serviceMode": "Production", "web": {"authorization": "5b0f8fad-d9cb-469f-a165-70867728950e",
                      "serviceHosts": ["127.0.0.1"], "allowPlainHttp": true, "timeoutSeconds": 1.5}})");
    const auto rootObject = Platform::SceneObject::create("DevMain");
    rootObject->addComponent<Brask::Quarvel::DevMain>();
    // The same call as at the start: the leaderboard follows the mode and is not fixed when the
    // service is made.
    EXPECT_EQ(InvasionService::leaderboardID(), "InvasionLeaderBoard");

    const auto event = service().GetInvasionData();
    const auto held = service().SubmitScore(1);
    // The read after the submission: both in flight could reach the server in either order.
    ASSERT_TRUE(settle(event) && settle(held));
    const auto top = service().GetLeaderboardPopulations(10);
    ASSERT_TRUE(settle(top));
    EXPECT_TRUE(event.isSuccess());
    EXPECT_EQ(makers->sent().back().path, "/prod/eventService/getInvasionData");
    EXPECT_THAT(statisticsSubmitted(), ElementsAre("InvasionLeaderBoard"));
    EXPECT_EQ(backend->invasionWave("InvasionLeaderBoard", ServicesTest::kPlayer), 1);
    // The player's line alone, read from the production leaderboard.
    EXPECT_EQ(top.value().size(), 1u);
    // Removed at once, so the object does not live on into the next test.
    Platform::destroyImmediate(rootObject);
}

TEST_F(InvasionServiceTest, TheOnlineServicesFillEveryInvasionSeamAndTakeThemBack) {
    Brask::Quarvel::OnlineServices::install();
    InvasionBackend& seams = InvasionBackend::instance();
    // Only one of the two tables asked for below exists. The missing one is left out of the result
    // and does not fail the call.
    backend->setTitleData("InvasionRegionInfo", "[]");
    backend->setLeaderboard("Test", Json::array({{{"DisplayName", "Rival"}, {"Position", 0}, {"StatValue", 3 << 23}}}));
    const auto event = seams.getInvasionData();
    const auto tables = seams.getTitleData({"InvasionRegionInfo", "InvasionMultiplierInfo"});
    const auto name = seams.updateUserName("Annika");
    const auto wave = seams.submitScore(1);
    // The name and the wave have to be in place before the leaderboard is read through the seams.
    ASSERT_TRUE(settle(event) && settle(tables) && settle(name) && settle(wave));
    const auto top = seams.getLeaderboardPopulations(100);
    const auto own = seams.getPlayerRanking();
    ASSERT_TRUE(settle(top) && settle(own));

    EXPECT_EQ(event.value().invasionIndex, 3);
    EXPECT_EQ(tables.value(), (std::map<std::string, std::string>{{"InvasionRegionInfo", "[]"}}));
    EXPECT_EQ(name.value(), "Annika");
    EXPECT_EQ(wave.value(), 1);
    // Rival's raw value 3 << 23 arrives as wave 3, so the lines have gone through the same
    // conversion as in the service.
    EXPECT_THAT(top.value(), ElementsAre(InvasionLeaderboardEntry{"Rival", 0, 3}, InvasionLeaderboardEntry{"Annika", 1, 1}));
    EXPECT_EQ(own.value(), (InvasionLeaderboardEntry{"Annika", 1, 1}));

    Brask::Quarvel::OnlineServices::uninstall();
    const auto none = seams.getInvasionData();
    // With the service taken back the seam fails by itself, with no request to settle first.
    ASSERT_TRUE(none.isFailure());
    EXPECT_THAT(failureOf(none), HasSubstr("There is no invasion service"));
}

TEST_F(InvasionServiceTest, TheDoorsRefreshOpensTheWeeksEventWithThreeHeavyAndEightSmallRegions) {
    Brask::Quarvel::OnlineServices::install();
    serveSampleTables();
    const auto synced = Brask::Quarvel::ServerController::instance().synchronizeServerTime();
    ASSERT_TRUE(settle(synced));
    ASSERT_TRUE(synced.isSuccess()) << failureOf(synced);
    const auto refreshed = InvasionController::instance().RefreshInvasionData();
    ASSERT_TRUE(settle(refreshed));
    ASSERT_TRUE(refreshed.isSuccess()) << failureOf(refreshed);
    // True says that a new event was taken over; the second refresh further down gives false.
    EXPECT_TRUE(refreshed.value());

    EXPECT_EQ(Brask::Quarvel::InvasionMultiplierInfoManager::instance().Count(), 5);
    // The table has twelve regions, but the event below opens eleven of them.
    EXPECT_EQ(Brask::Quarvel::InvasionRegionInfoManager::instance().Count(), 12);
    const Brask::Quarvel::InvasionRecord record = InvasionController::instance().invasionRecord();
    EXPECT_EQ(record.index, 3);
    EXPECT_EQ(record.score, 1);
    EXPECT_TRUE(InvasionController::instance().activeInvasion());
    std::vector<std::int32_t> keys;
    std::vector<std::int32_t> states;
    // The map gives the regions in the order they were added, so the keys can be compared with the
    // event's list.
    for (const auto& [index, region] : *InvasionController::instance().regionRecordMap()) {
        keys.push_back(index);
        states.push_back(region.state);
    }
    // The first eleven entries of the list for index 3. The twelfth, region 5, stays out this
    // week.
    EXPECT_THAT(keys, ElementsAre(0, 1, 2, 6, 7, 8, 9, 10, 11, 3, 4));
    // The three fixed regions are the heavy ones, with state 2; the eight after them are small,
    // with state 1.
    EXPECT_THAT(states, ElementsAre(2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1));
    // Wave 1: a heavy region holds 15 x 2 monsters of 1 000 x 6, a small one its own numbers.
    EXPECT_EQ(InvasionController::instance().regionRecordMap()->get(0).currentTotalMonsterHp, 180'000);
    // 13 monsters of 1 050 each, without the factors of a heavy region.
    EXPECT_EQ(InvasionController::instance().regionRecordMap()->get(6).currentTotalMonsterHp, 13 * 1'050);

    // The event still runs: the next refresh asks the makers nothing.
    const auto again = InvasionController::instance().RefreshInvasionData();
    ASSERT_TRUE(settle(again));
    EXPECT_FALSE(again.value());
    // Still the request of the first refresh.
    EXPECT_EQ(makers->sent().size(), 1u);
}

}  // namespace
