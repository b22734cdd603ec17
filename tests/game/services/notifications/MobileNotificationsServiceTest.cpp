/*
 * Checks which reminders are put on the device's notification list, when they fire, and that
 * cancelling or the player's option leaves that list empty. The service is called as on a pause,
 * then the local notifications singleton is read back. A dummy implementation is tested beside it,
 * which writes to the log and leaves the list alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/notifications/MobileNotificationsService.h"
#include "game/shell/preferences/PlayerPreferences.h"
#include "platform/sdk/LocalNotifications.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using Brask::Quarvel::MobileNotificationsService;
using Platform::Sdk::LocalNotifications;

class MobileNotificationsServiceTest : public ServicesTest::ServicesFixture {};

TEST_F(MobileNotificationsServiceTest, APauseSchedulesTheThreeRemindersOnTheGamesChannel) {
    MobileNotificationsService::instance().ScheduleOfflineNotification();
    const auto& notifications = LocalNotifications::instance();
    ASSERT_EQ(notifications.channels().size(), 1u);
    EXPECT_EQ(notifications.channels()[0].id, "Tolvenar_Android");
    EXPECT_EQ(notifications.channels()[0].name, "Idle Notification");
    EXPECT_EQ(notifications.channels()[0].description, "Return to Tolvenar");

    const auto& pending = notifications.pending();
    ASSERT_EQ(pending.size(), 3u);
    // Compared by position, so the order of scheduling matters too. The month reminder fires after
    // 28 days.
    const std::vector<std::pair<std::string, double>> expected{
        {"Notification_1DayOffline_Title", 1}, {"Notification_7DayOffline_Title", 7}, {"Notification_1MonthOffline_Title", 28}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Looks for the text key inside the title and so does not depend on any translation.
        EXPECT_THAT(pending[i].title, ::testing::HasSubstr(expected[i].first));
        // Exact equality needs a clock that stands still between the scheduling and this check.
        EXPECT_EQ(pending[i].fireTime - Platform::SystemClock::now(), Platform::TimeSpan::fromDays(expected[i].second));
        EXPECT_EQ(pending[i].channel, "Tolvenar_Android");
        EXPECT_EQ(pending[i].largeIcon, "large");
        EXPECT_EQ(pending[i].smallIcon, "small");
        // Must stop the test when there is no colour, since the next line reads through it.
        ASSERT_TRUE(pending[i].color);
        EXPECT_FLOAT_EQ(pending[i].color->g, 0.4628631f);
    }

    // The list was taken by reference, so it shows the cancellation without being fetched again.
    MobileNotificationsService::instance().CancelAllNotifications();
    EXPECT_TRUE(notifications.pending().empty()) << "a return within a day never sees one";
}

TEST_F(MobileNotificationsServiceTest, TurnedOffInTheOptionsNothingIsScheduled) {
    // The option is stored as an integer, and 0 turns reminders off. It has to be set before the
    // call that schedules.
    engine.device().preferences().setInt(Brask::Quarvel::PlayerPreferences::OPTION_NOTIFICATION, 0);
    MobileNotificationsService::instance().ScheduleOfflineNotification();
    EXPECT_TRUE(LocalNotifications::instance().pending().empty());
}

TEST_F(MobileNotificationsServiceTest, TheDummyOnlyLogsAndRefusesPermission) {
    Brask::Quarvel::Notification_Dummy dummy;
    dummy.SendNotification("Come back", "Your mine waits", Platform::TimeSpan::fromDays(1));
    // The log writes spans as days, hours, minutes and seconds: 25.5 hours becomes 1.01:30:00.
    dummy.SendRepeatNotification("Daily", "Reward", Platform::TimeSpan::fromHours(25.5));
    const auto permission = dummy.RequestPermission();
    // The request itself succeeds and its value is the refusal, so both are checked, success
    // first.
    ASSERT_TRUE(permission.isSuccess());
    EXPECT_FALSE(permission.value());
    EXPECT_TRUE(MobileNotificationsService::instance().RequestPermission().value());
    std::vector<std::string> lines;
    for (const auto& entry : log.entries()) lines.push_back(entry.message);
    // Other log lines may stand between or around these two.
    EXPECT_THAT(lines, ::testing::IsSupersetOf({"Schedule one-time Notification after 1.00:00:00 - Come back: Your mine waits",
                                                "Schedule 1.01:30:00 Notification - Daily: Reward"}));
    EXPECT_TRUE(LocalNotifications::instance().pending().empty());
}

}  // namespace
