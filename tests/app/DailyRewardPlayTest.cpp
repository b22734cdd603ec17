/*
 * Follows the standard daily reward track through a claim, the next day and a restart, reading the
 * popup's text after each step. The popup is opened by a direct call in openStandardTrack(), while
 * claiming, confirming and closing go through taps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/services/dailyreward/DailyRewardPopupUIPanel.h"
#include "tests/app/SampleMinePlay.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A session on the sample save "mine" (Hard 1,000), started up to the mine;
// the shop's button that opens the popup is not part of this test.
class DailyRewardPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    DailyRewardPlayTest() : SampleMinePlay("daily-reward-play", "wait 5") {}

    // The short wait lets the session run on after the call, and its output is the screen with the
    // popup open.
    std::string openStandardTrack() {
        Brask::Quarvel::DailyRewardPopupUIPanel::instance()->inquire(
            Brask::Quarvel::DailyRewardType::StandardDailyReward);
        return played("wait 0.1");
    }
};

TEST_F(DailyRewardPlayTest, TheStandardTrackGivesDayOneTodayAndDayTwoTomorrow) {
    ASSERT_THAT(started, HasSubstr("button: dailyRewardBtn\n"));
    const std::string open = openStandardTrack();
    EXPECT_THAT(open, HasSubstr("panel: daily_reward_popup_panel\n"));
    // The mark and the day label are matched together as neighbouring lines, which ties "today" to
    // Day 1 and not just to some card.
    EXPECT_THAT(open, HasSubstr("  text: current: \"today\"\n  text: dateLabel: \"Day 1\"\n"));
    EXPECT_THAT(open, HasSubstr("  text: dateLabel: \"Day 1\"\n  text: rewardLabel: \"x20 \"\n"));
    EXPECT_THAT(open, HasSubstr("  text: dateLabel: \"Day 3\"\n  text: rewardLabel: \"x1 x2\"\n"));  // a x2 boost
    EXPECT_THAT(open, Not(HasSubstr("super_cash")));  // the gems' picture is art
    EXPECT_THAT(open, HasSubstr("  button: active\n"));

    const std::string claimed = played("tap active");
    EXPECT_THAT(claimed, HasSubstr("  text: claimed: \"claimed\"\n  text: dateLabel: \"Day 1\"\n"));
    EXPECT_THAT(claimed, HasSubstr("  text: inactive: \"Collected today\"\n"));
    EXPECT_THAT(claimed, HasSubstr("  text: countdownText: \""));
    EXPECT_THAT(claimed, HasSubstr("panel: confirmation_receive_inventory_popup_panel\n"));
    // The mine's button was there before the claim and is gone once today's reward is taken.
    EXPECT_THAT(claimed, Not(HasSubstr("button: dailyRewardBtn")));
    // Day 1 gives 20, so 1,000 becomes 1,020, which the top bar shortens to 1.02k.
    EXPECT_THAT(played("tap confirmButton"), HasSubstr("  text: currency_2: \"1.02k\"\n"));
    EXPECT_THAT(played("tap cancel"), Not(HasSubstr("daily_reward_popup_panel")));

    (void)played("away 86400");
    // 86400 seconds are one full day. The return first shows a screen with a collect button, which
    // has to be left before the track is opened again.
    EXPECT_THAT(played("tap collect"), HasSubstr("state: Quarvel_Battle\n"));
    const std::string tomorrow = openStandardTrack();
    // Day 1 keeps its claimed mark while "today" moves on to Day 2.
    EXPECT_THAT(tomorrow, HasSubstr("  text: claimed: \"claimed\"\n  text: dateLabel: \"Day 1\"\n"));
    EXPECT_THAT(tomorrow, HasSubstr("  text: current: \"today\"\n  text: dateLabel: \"Day 2\"\n"));
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

TEST_F(DailyRewardPlayTest, AClaimIsKeptAcrossARestart) {
    (void)openStandardTrack();
    (void)played("tap active");
    (void)played("tap confirmButton");
    // Adding the restart's output to the collected text puts it under the final log check too.
    all += restart("wait 5");
    const std::string reopened = openStandardTrack();
    EXPECT_THAT(reopened, HasSubstr("  text: claimed: \"claimed\"\n  text: dateLabel: \"Day 1\"\n"));
    // No time was skipped, so the reloaded session must still count the day as collected and not
    // offer it again.
    EXPECT_THAT(reopened, HasSubstr("  text: inactive: \"Collected today\"\n"));
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

}  // namespace
