#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/host/web/WebRequestException.h"
#include "game/services/backend/PlayFabHelper.h"
#include "tests/game/services/ServicesFixture.h"

namespace PlayFabHelperFixture {

struct ScoreParam {
    std::int32_t score = 0;
};
// Registers score under its own name, which is how the cloud script below finds it in the
// parameter.
LUM_RECORD(ScoreParam, "ScoreParam", "Game", score)

}  // namespace PlayFabHelperFixture

namespace {

using PlayFabHelperFixture::ScoreParam;
using Brask::Quarvel::PlayFabHelper;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Json = nlohmann::json;

class PlayFabHelperTest : public ServicesTest::ServicesFixture {
protected:
    // The requests the stand-in got on path, in order.
    std::vector<Platform::Backend::BackendStandIn::Sent> sentTo(const std::string& path) const {
        // The matches are copied, so a test can keep the list while the backend goes on receiving
        // requests.
        std::vector<Platform::Backend::BackendStandIn::Sent> out;
        for (const auto& each : backend->sent())
            if (each.path == path) out.push_back(each);
        return out;
    }
    // The failed login's retry, 120 s of scheduler time later.
    void waitForRetry() { runFor(PlayFabHelper::kLoginRetrySeconds + 1.0); }
};

TEST_F(PlayFabHelperTest, TheLoginSendsNoAuthorizationAndLaterCallsCarryItsTicket) {
    backend->setTitleData("InvasionRegionInfo", "[1,2]");
    PlayFabHelper::makeLoginRequest("secret-one");
    // The login has not been awaited. The call holds back until the ticket is there, which is why
    // its request carries "T1" below.
    const auto data = PlayFabHelper::GetTitleData("InvasionRegionInfo");
    ASSERT_TRUE(settle(data));
    EXPECT_EQ(data.value(), "[1,2]");

    const auto login = sentTo(PlayFabHelper::LOGIN_ENDPOINT);
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0].xAuthorization, "");
    EXPECT_EQ(login[0].authorization, "");
    EXPECT_EQ(Json::parse(login[0].body), (Json{{"CreateAccount", true}, {"TitleId", "A1B2C"}, {"CustomId", "secret-one"}}));
    const auto call = sentTo(PlayFabHelper::GET_TITLE_DATA_ENDPOINT);
    ASSERT_EQ(call.size(), 1u);
    EXPECT_EQ(call[0].xAuthorization, "T1");
    EXPECT_EQ(call[0].authorization, "T1");
}

TEST_F(PlayFabHelperTest, LeaderboardsSendEveryFieldAndKeepTheServersOrder) {
    // The rows are given with position 1 ahead of position 0, so a client that sorted them would
    // be noticed.
    backend->setLeaderboard("InvasionScore", Json::array({{{"DisplayName", "b"}, {"Position", 1}, {"StatValue", 5}},
                                                          {{"DisplayName", "a"}, {"Position", 0}, {"StatValue", 9}}}));
    PlayFabHelper::makeLoginRequest("secret-one");
    const auto top = PlayFabHelper::GetLeaderboard("InvasionScore", 10);
    const auto own = PlayFabHelper::GetPlayerLeaderboardEntry("InvasionScore");
    // This board has no rows, and the missing entry is reported as a failure, not as an empty
    // entry. For "InvasionScore" the call returns the first row, "b".
    const auto none = PlayFabHelper::GetPlayerLeaderboardEntry("Nobody");
    ASSERT_TRUE(settle(top) && settle(own) && settle(none));

    ASSERT_EQ(top.value().size(), 2u);
    EXPECT_EQ(top.value()[0].DisplayName, "b");
    EXPECT_EQ(top.value()[1].Position, 0);
    EXPECT_EQ(own.value().DisplayName, "b");
    EXPECT_TRUE(none.isFailure());
    const auto sent = sentTo(PlayFabHelper::LEADERBOARD_ENDPOINT);
    // Three leaderboard calls were made but only one request is found here, because the calls for
    // the player's own entry go to another endpoint.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Json::parse(sent[0].body), (Json{{"MaxResultsCount", 10},
                                               {"StartPosition", 0},
                                               {"StatisticName", "InvasionScore"},
                                               {"UseSpecificVersion", false},
                                               {"Version", 0},
                                               {"ProfileConstraints", {{"ShowDisplayName", true}}}}));
}

TEST_F(PlayFabHelperTest, DisplayNameErrorsComeBackWithTheServicesErrorCode) {
    backend->reserveDisplayName("Taken");
    PlayFabHelper::makeLoginRequest("secret-one");
    const auto stored = PlayFabHelper::UpdateUserName("Miner");
    const auto tooShort = PlayFabHelper::UpdateUserName("ab");
    const auto taken = PlayFabHelper::UpdateUserName("Taken");
    ASSERT_TRUE(settle(stored) && settle(tooShort) && settle(taken));
    EXPECT_EQ(stored.value(), "Miner");
    // Use this only on a failed future, since std::rethrow_exception must not be given a null
    // pointer. An exception of another type is not caught here and fails the test.
    const auto codeOf = [](const auto& future) {
        try {
            std::rethrow_exception(future.exception());
        } catch (const LumHost::web::WebRequestException& error) {
            return Brask::Quarvel::Serialization::JsonUtil::getInt(error.data(), "errorCode");
        }
    };
    EXPECT_EQ(codeOf(tooShort), Platform::Backend::BackendStandIn::kInvalidDisplayName);
    EXPECT_EQ(codeOf(taken), Platform::Backend::BackendStandIn::kNameNotAvailable);
}

TEST_F(PlayFabHelperTest, ServerFaultsFailTheCallWithTheStatusAndBody) {
    Platform::Backend::BackendStandIn::Fault fault;
    fault.status = 503;
    fault.body = R"({"code":503,"status":"ServiceUnavailable"})";
    backend->setFault(PlayFabHelper::GET_TITLE_DATA_ENDPOINT, fault);
    // Status and body of this answer are those of a success; only the delay of 4000 ms makes the
    // call fail.
    backend->setFault(PlayFabHelper::UPDATE_STATISTIC_ENDPOINT,
                      Platform::Backend::BackendStandIn::Fault{200, "{}", std::chrono::milliseconds(4000)});
    // Both faults are set for single endpoints, so the login itself succeeds and the failures
    // belong to the two calls.
    PlayFabHelper::makeLoginRequest("secret-one");
    const auto data = PlayFabHelper::GetTitleData("Any");
    const auto late = PlayFabHelper::UpdateStatistic({{{"InvasionScore", 12, "1"}}});
    ASSERT_TRUE(settle(data) && settle(late));
    EXPECT_THAT(failureOf(data), HasSubstr("ServiceUnavailable"));
    EXPECT_TRUE(late.isFailure()) << "an answer past the time-out is none";
}

TEST_F(PlayFabHelperTest, AbsentTitleDataFailsAndCloudScriptsReturnTheirResult) {
    // The script doubles the score it finds in the parameter: 21 becomes 42. If the parameter did
    // not arrive, the default of 0 would give 0.
    backend->setCloudScript("submitInvasionScore", [](const Json& parameter) { return parameter.value("score", 0) * 2; });
    PlayFabHelper::makeLoginRequest("secret-one");
    const auto absent = PlayFabHelper::GetTitleData("Missing");
    const auto doubled = PlayFabHelper::ExecuteCloudScript<std::int32_t>("submitInvasionScore", ScoreParam{21}, true);
    const auto statistics = PlayFabHelper::UpdateStatistic({{{"InvasionScore", 12, "1"}}});
    ASSERT_TRUE(settle(absent) && settle(doubled) && settle(statistics));
    EXPECT_TRUE(absent.isFailure());
    EXPECT_EQ(doubled.value(), 42);
    EXPECT_TRUE(statistics.value());
    EXPECT_THAT(backend->statistics(), ElementsAre("InvasionScore=12"));
    const auto script = sentTo(PlayFabHelper::EXECUTE_CLOUD_ENDPOINT);
    ASSERT_EQ(script.size(), 1u);
    EXPECT_EQ(Json::parse(script[0].body)["RevisionSelection"], "Live");
}

TEST_F(PlayFabHelperTest, AFailedFirstLoginRefusesTheTimeUntilItsRetrySucceeds) {
    backend->setDown(true);
    PlayFabHelper::makeLoginRequest("secret-one");
    // This call is made while the first login attempt is under way, so it waits for the attempt
    // and fails with that attempt's error.
    const auto during = PlayFabHelper::GetTime();
    ASSERT_TRUE(settle(during));
    EXPECT_TRUE(during.isFailure());
    EXPECT_THAT(failureOf(during), ::testing::Not(HasSubstr("User Not Login"))) << "the attempt's own error";
    const auto after = PlayFabHelper::GetTime();
    // Completed without running anything: once the attempt has failed, the time is refused on the
    // spot and does not wait for the retry.
    ASSERT_TRUE(after.isCompleted());
    EXPECT_EQ(failureOf(after), "User Not Login");

    backend->setDown(false);
    waitForRetry();
    ASSERT_TRUE(runUntil([this] { return !backend->logins().empty(); }));
    // The server has the retry; until its answer is read, the time is still refused.
    ASSERT_TRUE(runUntil([this] {
        // A refused future never changes its result, so each round has to ask again until one
        // request gets through.
        const auto time = PlayFabHelper::GetTime();
        return settle(time) && !time.isFailure();
    }));
    ASSERT_FALSE(sentTo(PlayFabHelper::GET_TIME_ENDPOINT).empty());
    EXPECT_EQ(sentTo(PlayFabHelper::GET_TIME_ENDPOINT).back().xAuthorization, "T1");
}

TEST_F(PlayFabHelperTest, ARetryStopsOnceTheLoginIdChanged) {
    backend->setDown(true);
    PlayFabHelper::makeLoginRequest("secret-one");
    const auto first = PlayFabHelper::UpdateUserName("Miner");
    // Gives the first id's attempt time to fail before the id changes, so that a retry for it is
    // already scheduled when the second login starts.
    frames(50);
    PlayFabHelper::makeLoginRequest("secret-two");
    frames(50);
    // Both retries fail: the first id's retry chain ends there.
    waitForRetry();
    ASSERT_TRUE(settle(first));
    // The name update was waiting on the first id's login. It must end with an error when that
    // login is given up, or its caller would wait for ever.
    EXPECT_EQ(failureOf(first), "Rejected Login Due To Inconsistent Username");

    backend->setDown(false);
    waitForRetry();
    ASSERT_TRUE(runUntil([this] { return !backend->logins().empty(); }));
    // Two more retry periods give a leftover retry of the first id the time to show up. The list
    // must still hold the second id alone.
    runFor(PlayFabHelper::kLoginRetrySeconds * 2);
    EXPECT_THAT(backend->logins(), ElementsAre("secret-two"));
}

TEST_F(PlayFabHelperTest, ACallAfterAFailedLoginStartsANewOne) {
    backend->setDown(true);
    PlayFabHelper::makeLoginRequest("secret-one");
    const auto failed = PlayFabHelper::GetTime();
    ASSERT_TRUE(settle(failed));
    backend->setDown(false);
    // The login is now retrying, not failed: a call waits for its retry.
    const auto waiting = PlayFabHelper::GetTitleData("Any");
    // Fifty frames are not enough to reach the retry, so the waiting call must neither complete
    // nor cause a login of its own, even though the backend is up again.
    frames(50);
    EXPECT_FALSE(waiting.isCompleted());
    EXPECT_TRUE(backend->logins().empty());
    waitForRetry();
    ASSERT_TRUE(settle(waiting));
    // Exactly one login, with the id given at the start: the waiting call used the scheduled retry
    // and added no second login.
    EXPECT_THAT(backend->logins(), ElementsAre("secret-one"));
}

TEST_F(PlayFabHelperTest, WithoutALoginTheTimeIsRefusedAtOnce) {
    const auto time = PlayFabHelper::GetTime();
    // No login was ever requested, so there is nothing to wait for and the refusal must be there
    // before any frame has run.
    ASSERT_TRUE(time.isCompleted());
    EXPECT_EQ(failureOf(time), "User Not Login");
}

}  // namespace
