/*
 * Walks the ad request popup through its life: inquire() opens an offer and returns a future, and
 * taps, the scripted ad service or an outside close settle it. What the popup shows depends on the
 * daily allowance: a count and a watch button while some is left, a countdown when it is used up.
 * The profile, the limit table and the popup are reached through static accessors, so the fixture
 * resets shared state before and after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/profile/UserProfileController.h"
#include "game/services/ads/RequestAdPopupUIPanel.h"
#include "game/shell/data/rows/DailyLimitInfo.h"
#include "tests/game/services/FailureText.h"
#include "tests/game/services/ServicesSingletons.h"
#include "tests/game/shell/ScriptedAdService.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using Brask::Quarvel::AdAnswer;
using Brask::Quarvel::DailyLimitType;
using Brask::Quarvel::RequestAdPopupUIPanel;
using Brask::Quarvel::ScriptedAdService;
using LumHost::UI::ActivePendingInactiveButtonState;
using ServicesTest::failureOf;

// The popup over a profile whose ad-boost allowance is five a day, with the
// tests' scripted advertisement service.
class RequestAdPopupUIPanelTest : public ShellTest::ShellFixture {
protected:
    // The old singletons are cleared before initMachine() sets up the new ones. The daily uses are
    // reset last, when the limit row of five is already in the table.
    RequestAdPopupUIPanelTest() {
        ServicesTest::resetServicesSingletons();
        Brask::Quarvel::UserProfileController::resetForTests();
        Brask::Quarvel::DailyLimitInfoManager::resetForTests();
        initMachine();
        Brask::Quarvel::DailyLimitInfoManager::instance()->add(std::make_shared<const Brask::Quarvel::DailyLimitInfo>(
            Brask::Quarvel::DailyLimitInfo{DailyLimitType::AdBoost_watchAd, 5}));
        profile().resetAllDailyLimit();
    }
    ~RequestAdPopupUIPanelTest() override {
        ServicesTest::resetServicesSingletons();
        Brask::Quarvel::UserProfileController::resetForTests();
        Brask::Quarvel::DailyLimitInfoManager::resetForTests();
    }

    static Brask::Quarvel::UserProfileController& profile() { return Brask::Quarvel::UserProfileController::instance(); }
    // The cast is to a reference, so it throws std::bad_cast if another kind of service is
    // installed, instead of handing a null pointer to the test.
    static ScriptedAdService& ads() { return dynamic_cast<ScriptedAdService&>(*Brask::Quarvel::AdService::GetService()); }
    static const std::shared_ptr<RequestAdPopupUIPanel>& popup() { return RequestAdPopupUIPanel::instance(); }
    static float fill(const std::shared_ptr<LumHost::UI::SpriteElement>& sprite) {
        return sprite->get(LumHost::UI::BinderProperty::fillPercentProperty).as<float>();
    }
    // Calls the callback stored under the button's model key without looking at the button's
    // state. That lets a test tap the watch button while it is inactive and check that the popup
    // itself refuses.
    static void click(const std::string& button) {
        LumHost::UI::unboxCallback(popup()->get(button + ".leftClickCallback"))(LumEngine::Dynamic(), {});
    }
    static std::string count() { return popup()->timer()->get("timerCountdown").as<std::string>(); }
};

TEST_F(RequestAdPopupUIPanelTest, AnOpenAllowanceShowsTheCountAndWaitsForAnAdvertisement) {
    for (int used = 0; used < 2; ++used) profile().useDailyLimit(DailyLimitType::AdBoost_watchAd);
    ads().setLoading(true);
    const auto answer = popup()->inquire(DailyLimitType::AdBoost_watchAd);
    EXPECT_TRUE(popup()->enabled());
    EXPECT_EQ(count(), "2 / 5");
    // Two of five are used, so the current fill is 2 / 5 = 0.4. The predicted fill counts the ad
    // on offer as well: 3 / 5 = 0.6.
    EXPECT_FLOAT_EQ(fill(popup()->currentFill()), 0.4f);
    EXPECT_FLOAT_EQ(fill(popup()->predictFill()), 0.6f);
    EXPECT_EQ(popup()->watchButton()->currentState(), ActivePendingInactiveButtonState::pending);
    EXPECT_EQ(popup()->get("description").as<std::string>(), "ERROR: RequestAdUI_AdBoost_watchAd_Description");

    // The button follows the loading state while the popup is open, and no frame is needed between
    // the change and the check.
    ads().setLoading(false);
    EXPECT_EQ(popup()->watchButton()->currentState(), ActivePendingInactiveButtonState::active);
    // One offer can be open at a time. The second request fails at once, and the first answer
    // stays open for the taps below.
    EXPECT_EQ(failureOf(popup()->inquire(DailyLimitType::AdBoost_watchAd)), "Duplicated Watch Ad Request");

    // Closed before the reward: the offer stays for another try.
    ads().script({AdAnswer::NotWatched, AdAnswer::Watched});
    click("watchButton");
    EXPECT_FALSE(answer.isCompleted());
    EXPECT_TRUE(popup()->enabled());
    click("watchButton");
    ASSERT_TRUE(answer.isSuccess());
    EXPECT_TRUE(answer.value());
    EXPECT_FALSE(popup()->enabled());
    // Two entries show that each tap asked for its own ad, with the limit type's name as the
    // placement.
    EXPECT_THAT(ads().placements(), ::testing::ElementsAre("AdBoost_watchAd", "AdBoost_watchAd"));
}

TEST_F(RequestAdPopupUIPanelTest, AUsedUpAllowanceCountsDownToMidnight) {
    // 18:00 of the next day: six hours left.
    advanceClock(1 * 3600 + 46 * 60 + 40 + 18 * 3600);
    for (int used = 0; used < 5; ++used) profile().useDailyLimit(DailyLimitType::AdBoost_watchAd);
    const auto answer = popup()->inquire(DailyLimitType::AdBoost_watchAd);
    EXPECT_FLOAT_EQ(fill(popup()->currentFill()), 0.0f);
    // With nothing left to watch, this fill shows the share of the day that remains: 6 of 24 hours
    // is 0.25. The current fill is 0 although all five uses are spent.
    EXPECT_FLOAT_EQ(fill(popup()->predictFill()), 0.25f);
    EXPECT_EQ(popup()->watchButton()->currentState(), ActivePendingInactiveButtonState::inactive);
    EXPECT_EQ(count(), "ERROR: No_Boost");
    EXPECT_DOUBLE_EQ(popup()->timer()->duration(), 6 * 3600.0);
    EXPECT_TRUE(popup()->timer()->active());

    // The inactive button offers no advertisement: nothing plays, nothing answers.
    click("watchButton");
    EXPECT_TRUE(ads().placements().empty());
    EXPECT_FALSE(answer.isCompleted());
}

TEST_F(RequestAdPopupUIPanelTest, AnAllowanceUsedUpWhileTheOfferIsOpenOffersNoAdvertisementAtTheTap) {
    for (int used = 0; used < 4; ++used) profile().useDailyLimit(DailyLimitType::AdBoost_watchAd);
    const auto answer = popup()->inquire(DailyLimitType::AdBoost_watchAd);
    EXPECT_EQ(popup()->watchButton()->currentState(), ActivePendingInactiveButtonState::active);
    // The last use is spent behind the open popup, whose button was set to active at four of five.
    // The tap therefore has to check the allowance again, and it also turns the button inactive.
    profile().useDailyLimit(DailyLimitType::AdBoost_watchAd);
    click("watchButton");
    EXPECT_TRUE(ads().placements().empty());
    EXPECT_FALSE(answer.isCompleted());
    EXPECT_EQ(popup()->watchButton()->currentState(), ActivePendingInactiveButtonState::inactive);
}

TEST_F(RequestAdPopupUIPanelTest, ClosedFromOutsideTheRequestFailsUnlessAnAdvertisementPlays) {
    const auto playing = popup()->inquire(DailyLimitType::AdBoost_watchAd);
    // No answer has been scripted, so the ad keeps playing until finish() is called.
    click("watchButton");
    popup()->cleanUpAndHide();
    EXPECT_FALSE(playing.isCompleted()) << "the advertisement still plays";
    // The popup is already hidden, yet the result of the ad still reaches the caller. Failing the
    // request at the close would lose a reward the player has watched for.
    ASSERT_TRUE(ads().finish(AdAnswer::Watched));
    ASSERT_TRUE(playing.isSuccess());
    EXPECT_TRUE(playing.value());

    const auto closed = popup()->inquire(DailyLimitType::AdBoost_watchAd);
    popup()->cleanUpAndHide();
    EXPECT_EQ(failureOf(closed), "force clean up");

    const auto cancelled = popup()->inquire(DailyLimitType::AdBoost_watchAd);
    // Cancelling is an answer, not an error: the future succeeds with false, whereas the close
    // from outside above fails it.
    click("cancelButton");
    ASSERT_TRUE(cancelled.isSuccess());
    EXPECT_FALSE(cancelled.value());
    EXPECT_FALSE(popup()->enabled());
}

TEST(RequestAdPopupTimerFormatTest, TheLargestUnitChoosesThePattern) {
    struct Case {
        double seconds;
        const char* pattern;
    };
    // The values lie on both sides of the unit limits: 90'000 s is 25 hours and needs days, 7'200
    // s is two hours, and 3'599 s and 59 s are one second short of an hour and of a minute.
    for (const Case& each : {Case{90'000, "DdHhMmSs"}, Case{7'200, "HhMmSs"}, Case{3'599, "MmSs"}, Case{59, "Ss"}})
        EXPECT_EQ(RequestAdPopupUIPanel::timerFormat(Platform::TimeSpan::fromSeconds(each.seconds)), each.pattern)
            << each.seconds;
}

}  // namespace
