/*
 * Tests how the game's clock is set from the backend's time, together with the parser for the time
 * text and the choice of service address. The controller tests log in first, start a request and
 * let settle finish it before looking at the result or the clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "framework/foundation/LumException.h"
#include "framework/host/time/SynchronizedTime.h"
#include "game/services/backend/PlayFabHelper.h"
#include "game/services/time/IsoTimeText.h"
#include "game/services/time/ServerController.h"
#include "game/services/time/ServiceEndpoint.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using Brask::Quarvel::PlayFabHelper;
using Brask::Quarvel::ServerController;
using Brask::Quarvel::SynchronizedTime;
using Platform::DateTime;
using Platform::DateTimeKind;

class ServerControllerTest : public ServicesTest::ServicesFixture {};

TEST_F(ServerControllerTest, TheClockTakesTheServersTimeAndEveryCallAsksAgain) {
    // The server runs an hour ahead of the device.
    const std::int64_t serverTicks = kStartTicks + 3600LL * DateTime::kTicksPerSecond;
    // The lambda needs no capture, since serverTicks is a constant known at compile time.
    backend->setClock([] { return serverTicks; });
    PlayFabHelper::makeLoginRequest("secret-one");
    const auto first = ServerController::instance().synchronizeServerTime();
    ASSERT_TRUE(settle(first));
    ASSERT_TRUE(first.value());
    EXPECT_TRUE(SynchronizedTime::initialized());
    EXPECT_EQ(SynchronizedTime::now().toUniversalTime().ticks(), serverTicks);
    // The sync time is kept by the device's clock, so it equals the start time and not the
    // server's, which is an hour later.
    EXPECT_EQ(ServerController::instance().lastSyncTime().ticks(), kStartTicks);

    const auto second = ServerController::instance().synchronizeServerTime();
    ASSERT_TRUE(settle(second));
    int asked = 0;
    // Counts by path because the backend records other requests too, such as the login.
    for (const auto& sent : backend->sent()) asked += sent.path == PlayFabHelper::GET_TIME_ENDPOINT ? 1 : 0;
    EXPECT_EQ(asked, 2);
}

TEST_F(ServerControllerTest, AFailedOrUnreadableTimeLeavesTheClockAsItWas) {
    PlayFabHelper::makeLoginRequest("secret-one");
    // The reply is a well-formed success with status 200; only the time text cannot be read, so
    // the failure has to come from parsing.
    backend->setFault(PlayFabHelper::GET_TIME_ENDPOINT,
                      Platform::Backend::BackendStandIn::Fault{200, R"({"code":200,"status":"OK","data":{"Time":"soon"}})"});
    const auto unreadable = ServerController::instance().synchronizeServerTime();
    // settle being true means only that the request has finished; whether it failed is asked
    // separately.
    ASSERT_TRUE(settle(unreadable));
    EXPECT_TRUE(unreadable.isFailure());
    backend->setFault(PlayFabHelper::GET_TIME_ENDPOINT, Platform::Backend::BackendStandIn::Fault{});
    const auto failed = ServerController::instance().synchronizeServerTime();
    ASSERT_TRUE(settle(failed));
    EXPECT_TRUE(failed.isFailure());
    EXPECT_FALSE(SynchronizedTime::initialized());
    EXPECT_EQ(ServerController::instance().lastSyncTime(), DateTime::minValue());
}

TEST(IsoTimeTextTest, ReadsTheServicesFormsAsUtc) {
    const std::int64_t noon = DateTime::fromCalendar(2022, 10, 19, 12, 0, 0, 0, DateTimeKind::Utc).ticks();
    struct Case {
        const char* text;
        std::int64_t ticks;
    };
    // A quarter of a second is 2,500,000 ticks at 10,000,000 a second. Offsets are taken off:
    // 14:30 at +02:30 and 11:00 at -01:00 are both noon. A text without a zone counts as UTC.
    for (const Case& each : {Case{"2022-10-19T12:00:00Z", noon}, Case{"2022-10-19T12:00:00.250Z", noon + 2'500'000},
                             Case{"2022-10-19T14:30:00+02:30", noon}, Case{"2022-10-19T11:00:00-01:00", noon},
                             Case{"2022-10-19T12:00:00", noon}}) {
        const DateTime read = Brask::Quarvel::parseIsoUtc(each.text);
        EXPECT_EQ(read.ticks(), each.ticks) << each.text;
        EXPECT_EQ(read.kind(), DateTimeKind::Utc) << each.text;
    }
    // Covers impossible dates and offsets, trailing characters, and a blank in place of the T.
    for (const char* bad : {"", "soon", "2022-13-01T00:00:00Z", "2022-10-19T12:00:00Zjunk", "2022-10-19 12:00",
                            "2022-02-30T00:00:00Z", "2022-10-19T12:00:00+25:00"})
        EXPECT_THROW((void)Brask::Quarvel::parseIsoUtc(bad), LumEngine::InvalidArgumentException) << bad;
}

TEST(ServiceEndpointTest, GivesEachModesAddressAndRefusesAnyOther) {
    Brask::Quarvel::ServiceEndpoint::configure({"https://makers.example.com/dev", "https://makers.example.com/prod", ""});
    using Brask::Quarvel::ServiceMode;
    EXPECT_EQ(Brask::Quarvel::ServiceEndpoint::getEndpoint(ServiceMode::Development), "https://makers.example.com/dev");
    EXPECT_EQ(Brask::Quarvel::ServiceEndpoint::getEndpoint(ServiceMode::Production), "https://makers.example.com/prod");
    // Caught by hand and not with EXPECT_THROW, because the message is checked too; FAIL covers
    // the case where nothing is thrown.
    try {
        (void)Brask::Quarvel::ServiceEndpoint::getEndpoint(static_cast<ServiceMode>(2));
        FAIL() << "mode 2 was accepted";
    } catch (const LumEngine::NotSupportedException& error) {
        EXPECT_STREQ(error.what(), "Unsupported Service Mode: 2");
    }
}

}  // namespace
