#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <fmt/format.h>

#include "app/PlaySession.h"
#include "framework/host/time/SynchronizedTime.h"
#include "game/modes/invasion/InvasionBackend.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/flow/DevMain.h"
#include "game/services/analytics/LoginIdentity.h"
#include "game/shell/ads/AdService.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/EngineLogCapture.h"
#include "tests/app/SessionSingletons.h"
#include "tests/app/WithoutTutorial.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

// A session with the backend stand-in on the build's assets, whose settings
// ship without the debug build (player events are sent then).
class OnlineSessionTest : public ::testing::Test {
protected:
    // The reset comes first so that the session starts from fresh singletons. The test's name and
    // the process id keep the directories of simultaneous runs apart, and remove_all clears what
    // an earlier run left.
    OnlineSessionTest() {
        AppTest::resetSessionSingletons();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() / fmt::format("online-session-{}-{}", info->name(), ::getpid());
        fs::remove_all(root_);
        fs::create_directories(root_);
        session_.emplace(AppTest::withoutTutorial(
            {root_ / "data", TOLVENAR_ASSETS, root_ / "cloud", Tolvenar::kFixedStartTicks, true}));
    }
    ~OnlineSessionTest() override {
        // The session is destroyed before the singletons are reset and before the directory that
        // holds its data is removed.
        session_.reset();
        AppTest::resetSessionSingletons();
        fs::remove_all(root_);
    }

    Platform::Backend::BackendStandIn& backend() { return *session_->backend(); }
    std::vector<std::string> eventNames() {
        std::vector<std::string> names;
        for (const auto& event : backend().events()) names.push_back(event.eventName);
        return names;
    }
    // Counts the login requests that reached the server, refused ones included, whereas logins()
    // holds just the accepted one in the retry test.
    int loginAttempts() {
        int count = 0;
        for (const auto& sent : backend().sent()) count += sent.path == "/Client/LoginWithCustomID" ? 1 : 0;
        return count;
    }

    fs::path root_;
    std::optional<Tolvenar::PlaySession> session_;
};

TEST_F(OnlineSessionTest, TheStartUpLogsInWithTheSecretTakesTheServersTimeAndTheAdEventsReachTheServer) {
    // The server runs an hour ahead of the device.
    const std::int64_t serverTicks = Tolvenar::kFixedStartTicks + 3600LL * Platform::DateTime::kTicksPerSecond;
    // Set before the first command, because the login happens during the start-up. The lambda can
    // name serverTicks without capturing it, as it is a constant integer known at compile time.
    backend().setClock([] { return serverTicks; });
    Platform::EngineLogCapture everything(Platform::Engine::current().log());
    EXPECT_THAT(session_->execute("wait 10"), HasSubstr("state: Quarvel_Battle\n"));

    const std::string& secret = Brask::Quarvel::LoginIdentity::secret();
    ASSERT_THAT(backend().logins(), ::testing::ElementsAre(secret));
    const auto statistics = Brask::Quarvel::UserProfileController::instance().statistics->content();
    EXPECT_NE(secret, statistics->userId().toString()) << "the login id is not the shown user id";
    EXPECT_TRUE(Brask::Quarvel::SynchronizedTime::initialized());
    // The offset is device time minus server time, so a server one hour ahead gives about -3600 s.
    // The server's clock stands still while the device's moves on: a login 5 s into the run would
    // give -3595 s, and the 20 s of slack covers the whole wait.
    EXPECT_NEAR(static_cast<double>(Brask::Quarvel::SynchronizedTime::offset().ticks()),
                -3600.0 * Platform::DateTime::kTicksPerSecond, 20.0 * Platform::DateTime::kTicksPerSecond);

    EXPECT_EQ(session_->execute("ad watch"), "no advertisement is shown\n");
    EXPECT_THAT(session_->execute("ad skip"), HasSubstr("bad command \"ad skip\""));
    // The call returns a handle before the ad is over; the "ad watch" command below finishes the
    // ad, and the result is then read from this same handle.
    const auto watched = Brask::Quarvel::AdService::GetService()->ShowRewardedAd("Double Idle Cash");
    EXPECT_EQ(session_->execute("ad watch").find("no advertisement"), std::string::npos);
    ASSERT_TRUE(watched.isSuccess());
    EXPECT_TRUE(watched.value());
    (void)session_->execute("wait 1");
    EXPECT_THAT(eventNames(), ::testing::UnorderedElementsAre("ad_start", "ad_end", "watched_ad_rewardedvideo"));
    for (const auto& sent : backend().sent()) {
        if (sent.path == "/Client/LoginWithCustomID") continue;
        EXPECT_EQ(sent.xAuthorization, "T1") << sent.path;
    }

    for (const auto& entry : everything.entries()) EXPECT_THAT(entry.message, Not(HasSubstr(secret)));

    // Leaving schedules the three reminders; the return cancels them.
    const std::string away = session_->execute("away 60");
    std::vector<std::string> reminders;
    std::istringstream lines(away);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("reminder: ")) reminders.push_back(line);
    // The checks below index entries 0 to 3, so any other count ends the test here. The second
    // reminder falls 6 days after the first, the third 27 days after it.
    ASSERT_EQ(reminders.size(), 4u) << away;
    for (const auto& [line, day] : {std::pair{0, "2022-09-29"}, std::pair{1, "2022-10-05"}, std::pair{2, "2022-10-26"}})
        EXPECT_THAT(reminders[static_cast<std::size_t>(line)], ::testing::AllOf(HasSubstr("reminder: set"), HasSubstr(day)));
    EXPECT_EQ(reminders[3], "reminder: all cancelled");
}

TEST_F(OnlineSessionTest, WithTheServerDownTheMineOpensAndTheLoginRetriesEvery120Seconds) {
    backend().setDown(true);
    EXPECT_THAT(session_->execute("wait 10"), HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_FALSE(Brask::Quarvel::SynchronizedTime::initialized());
    // Six minutes of game for a two-minute timer: quarter-second frames reach
    // the same moments in a sixteenth of the steps.
    session_->setFrameTime(0.25f);

    // Up again, but refusing logins: each attempt reaches it.
    backend().setFault("/Client/LoginWithCustomID", Platform::Backend::BackendStandIn::Fault{});
    backend().setDown(false);
    (void)session_->execute("wait 100");
    // Requests made while the server was down are not in the record. The first login failed within
    // the first 10 s, so its retry is due between 120 and 130 s: none has come at 110 s, one by
    // 130 s, the second by 250 s, and the accepted one by 371 s.
    EXPECT_EQ(loginAttempts(), 0);
    (void)session_->execute("wait 20");
    EXPECT_EQ(loginAttempts(), 1);
    (void)session_->execute("wait 120");
    EXPECT_EQ(loginAttempts(), 2);
    backend().setFault("/Client/LoginWithCustomID", std::nullopt);
    (void)session_->execute("wait 121");
    EXPECT_EQ(backend().logins().size(), 1u);
    EXPECT_THAT(session_->execute("wait 1"), Not(HasSubstr("exception")));
}

TEST_F(OnlineSessionTest, TheInvasionCallsReachTheMakersWithTheirTokenAndTheBackendServesTheSampleTables) {
    Platform::EngineLogCapture everything(Platform::Engine::current().log());
    EXPECT_THAT(session_->execute("wait 10"), HasSubstr("state: Quarvel_Battle\n"));
    Brask::Quarvel::InvasionBackend& seams = Brask::Quarvel::InvasionBackend::instance();
    const auto event = seams.getInvasionData();
    const auto tables = seams.getTitleData({"InvasionMultiplierInfo", "InvasionRegionInfo"});
    const auto wave = seams.submitScore(3);
    // The three calls need frames to finish, so the loop runs up to 20 seconds of game and stops
    // early once all have completed. Success is asserted afterwards, since the loop also ends when
    // time runs out.
    for (int i = 0; i < 20 && !(event.isCompleted() && tables.isCompleted() && wave.isCompleted()); ++i)
        (void)session_->execute("wait 1");
    ASSERT_TRUE(event.isSuccess());
    EXPECT_EQ(event.value().invasionIndex, session_->makers()->currentIndex());
    EXPECT_EQ(event.value().list.size(), 12u);
    ASSERT_TRUE(tables.isSuccess());
    for (const char* key : {"InvasionMultiplierInfo", "InvasionRegionInfo"}) {
        std::ifstream in(fs::path(TOLVENAR_ASSETS) / "backend" / (std::string(key) + ".json"));
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(tables.value().at(key), text);
    }
    // A first wave of 3 is more than the server takes.
    ASSERT_TRUE(wave.isSuccess());
    // The refused score comes back as a successful call with the value 0, not as a failed one.
    EXPECT_EQ(wave.value(), 0);

    const std::string token = Brask::Quarvel::DevMain::instance()->settings().makersService.token;
    ASSERT_FALSE(token.empty());
    // The start-up's referral count went there first.
    const auto sent = session_->makers()->sent();
    // Exactly two requests: getTitleData and submitScore add nothing to the makers' list, so of
    // the three calls only getInvasionData went there.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].path, "/dev/referralService/getReferralTotals");
    EXPECT_EQ(sent[1].path, "/dev/eventService/getInvasionData");
    for (const auto& each : sent) EXPECT_EQ(each.authorization, token);
    for (const auto& entry : everything.entries()) EXPECT_THAT(entry.message, Not(HasSubstr(token)));
}

}  // namespace
