/*
 * Checks the invasion screen as a player meets it: entering and leaving, moving between views,
 * reward animations, token texts, the name question and the event countdown. Most tests start an
 * event, enter the screen, then click a button or change a record through the controller and read
 * the panel's published values. Backend answers come from the promise held by the fixture or from
 * a stub that fails at once, so no test waits for a server. The countdown tests set only the event
 * record and never enter the screen, because the panel follows that record by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/host/web/WebRequestException.h"
#include "game/modes/invasion/InvasionUserName.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/numbers/CurrencyType.h"
#include "tests/game/modes/ModesSaveFolder.h"
#include "tests/game/modes/invasion/InvasionScreenFixture.h"

namespace InvasionTest {
namespace {

using namespace Brask::Quarvel;
using Platform::TimeSpan;

using InvasionScreenTest = InvasionScreenFixture;

// A backend failure whose answer carries code.
LumHost::web::WebRequestException withCode(const char* message, std::int64_t code) {
    // The code has to sit under the key errorCode; the error table further down has a case with a
    // different key, which counts as having no code.
    return LumHost::web::WebRequestException(message, LumHost::web::WebRequestException::Data{{"errorCode", code}});
}

TEST_F(InvasionScreenTest, EnteringShowsTheOverviewOfEveryRegionRowAndRunsTheDamage) {
    startEvent();
    enter();
    EXPECT_EQ(current(), TzState::Quarvel_Invasion);
    EXPECT_TRUE(panel().enabled());
    EXPECT_EQ(view(), "overview");
    const auto& items = *panel().overview()->overviewList()->sequence();
    // Stops the test here on a wrong count, since the lines below read fixed positions up to 11.
    ASSERT_EQ(items.count(), kRegionRows);
    EXPECT_EQ(items.get(0)->get("state").as<std::string>(), "Active");
    EXPECT_TRUE(items.get(0)->bossIcon()->enabled());
    EXPECT_FALSE(items.get(3)->bossIcon()->enabled());
    // The twelfth row has no invasion this time.
    EXPECT_EQ(items.get(11)->get("state").as<std::string>(), "Inactive");
    EXPECT_EQ(panel().expanded()->expandedList()->sequence()->count(), kRegionRows);
    EXPECT_EQ(panel().get("dialog.state").as<std::string>(), "active");

    // The damage runs only while the screen is entered: 1.5 s after the entry, then every 10 s.
    const auto charged = [] { return controller().regionRecordMap()->get(1).lastUpdateTime; };
    advanceClock(30.0);
    // Two seconds reach past the 1.5 s first delay but not to the next step, so one step has to
    // account for the 30 s jump.
    run(2.0);
    EXPECT_EQ(charged(), now());
    goTo(TzState::Quarvel_WorldMap);
    EXPECT_FALSE(panel().enabled());
    const Platform::DateTime left = charged();
    advanceClock(30.0);
    // Twelve seconds is longer than the 10 s interval, so a timer still running after the exit
    // would have changed the stamp.
    run(12.0);
    EXPECT_EQ(charged(), left);
}

TEST_F(InvasionScreenTest, ButtonsMoveBetweenViewsAndBackGoesOneViewUp) {
    startEvent();
    enter();
    // One round trip: the button's key, the view it must open and the view that cancel must return
    // to.
    struct Move {
        const char* from;
        View open;
        const char* backTo;
    };
    const std::vector<Move> moves = {
        {"overviewMapButton", View::expanded, "overview"}, {"shopButton", View::shop, "overview"},
        {"leaderboardButton", View::leaderboard, "overview"}, {"tutorialBtn", View::tutorial, "overview"}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.from);
        // The map button belongs to the overview's own map and needs that prefix; the other
        // buttons are published on the panel itself.
        PanelTest::click(panel(), std::string(move.from) == "overviewMapButton" ? "overview.overviewMapButton" : move.from);
        EXPECT_EQ(panel().currentView(), move.open);
        PanelTest::click(panel(), "cancelBtn");
        EXPECT_EQ(view(), move.backTo);
    }
    // An item opens its region; back returns to the expanded list, then the overview.
    PanelTest::click(item(4), "");
    EXPECT_EQ(panel().currentView(), View::region);
    // The item was clicked in the overview, yet back leads to the expanded list first: the way up
    // follows the order of the views, not the path taken.
    panel().BackButton();
    EXPECT_EQ(panel().currentView(), View::expanded);
    panel().BackButton();
    EXPECT_EQ(panel().currentView(), View::overview);
    // The help's own back, and its pages.
    PanelTest::click(panel(), "tutorialBtn");
    PanelTest::click(panel(), "tutorial.rewardButton");
    EXPECT_EQ(panel().get("tutorial.state").as<std::string>(), "reward");
    PanelTest::click(panel(), "tutorial.cancel");
    EXPECT_EQ(panel().currentView(), View::overview);
    // From the overview back leaves the screen.
    PanelTest::click(panel(), "cancelBtn");
    EXPECT_EQ(current(), TzState::Quarvel_WorldMap);
}

TEST_F(InvasionScreenTest, TheBackKeyLeavesForTheWorldMapFromEveryView) {
    startEvent();
    for (const View shown : {View::overview, View::expanded, View::region, View::shop, View::tutorial,
                             View::leaderboard}) {
        SCOPED_TRACE(LumEngine::toText(shown));
        enter();
        // The view is set directly, so each one is reached without depending on its button.
        panel().GoToState(shown);
        // This goes through the state machine and not the panel's BackButton, so even the region
        // view leaves at once instead of stepping up to the expanded list.
        DevStateMachine::instance().backButton();
        EXPECT_EQ(current(), TzState::Quarvel_WorldMap);
    }
    // Every entry starts at the overview.
    enter();
    // The loop ended in the leaderboard, so seeing the overview here proves that entering resets
    // the view.
    EXPECT_EQ(panel().currentView(), View::overview);
}

TEST_F(InvasionScreenTest, RegionsClearedOutOfTheListsPlayInOrderWhenAListShowsNext) {
    startEvent();
    enter();
    // The shop shows no region list, so regions cleared from here on have to wait in the queue.
    panel().GoToState(View::shop);
    clear(5);
    clear(2);
    // Region 5 is already queued by its clear. Asking again must not add it twice, and the queue
    // keeps the order of clearing, 5 before 2, not the order of the indices.
    panel().EnqueueInvasionRewardAnimation(5);
    EXPECT_EQ(panel().animationQueue(), (std::deque<std::int32_t>{5, 2}));
    EXPECT_FALSE(played(item(5)));

    panel().GoToState(View::overview);
    // Showing a list view empties the queue in one go; region 3, which was not cleared, serves as
    // the counter-check.
    EXPECT_TRUE(panel().animationQueue().empty());
    EXPECT_TRUE(played(item(5)));
    EXPECT_TRUE(played(item(2)));
    EXPECT_FALSE(played(item(3)));
    EXPECT_EQ(item(5).get("state").as<std::string>(), "Cleared");
    EXPECT_FALSE(item(2).bossIcon()->enabled());

    // In a list view a cleared region plays at once.
    clear(7);
    EXPECT_TRUE(played(item(7)));
    EXPECT_TRUE(panel().animationQueue().empty());
}

TEST_F(InvasionScreenTest, TheMultiplierShowsThePurchasesThatDoubleTheTokens) {
    // The key is absent until the purchase record is first published, which is different from the
    // empty text shown for a player without purchases.
    EXPECT_FALSE(panel().containsKey("multiplier"));
    profile().ClearPurchaseRecord();
    EXPECT_EQ(PanelTest::text(panel(), "multiplier"), "");
    // Each purchase doubles the factor: none gives an empty text and not x1, the subscription
    // makes it x2 and the limited purchase on top makes it x4.
    profile().UpdateSubscriptionEndTime("double30invasiontoken", now() + TimeSpan::fromSeconds(30 * 24 * 3600.0));
    EXPECT_EQ(PanelTest::text(panel(), "multiplier"), "x2");
    profile().BuyLimitedPurchaseIAP("doubleinvasiontoken");
    EXPECT_EQ(PanelTest::text(panel(), "multiplier"), "x4");
}

TEST_F(InvasionScreenTest, TheTokenBalanceFollowsTheProfileAndOtherCurrenciesLeaveIt) {
    profile().addMoney(CurrencyType::InvasionToken, mpz_class(1500));
    // The expected text is built from the profile's balance and not from 1500, so the test holds
    // whatever the player starts with and however large numbers are shortened.
    const std::string shown = BigIntHelper::toDisplayString(profile().getCurrencyMoney(CurrencyType::InvasionToken));
    EXPECT_EQ(PanelTest::text(panel(), "invasionToken"), shown);
    profile().addMoney(CurrencyType::Hard, mpz_class(7));
    EXPECT_EQ(PanelTest::text(panel(), "invasionToken"), shown);
}

TEST_F(InvasionScreenTest, TheClearedCountFollowsTheRegionsThroughASettlement) {
    startEvent();
    enter();
    EXPECT_EQ(cleared(), 0);
    clear(0);
    clear(1);
    clear(9);
    EXPECT_EQ(cleared(), 3);
    // The reset takes the count from 3 back to 0 but keeps the twelve items, which all turn
    // Inactive, row 11 included.
    controller().ResetInvasion();
    EXPECT_EQ(cleared(), 0);
    for (std::int32_t i = 0; i < kRegionRows; ++i)
        EXPECT_EQ(item(i).get("state").as<std::string>(), "Inactive") << "region " << i;
    // The next event's regions come back in place.
    controller().GenerateNewInvasion();
    EXPECT_EQ(item(0).get("state").as<std::string>(), "Active");
    EXPECT_EQ(panel().get("overview.score").as<std::int32_t>(), controller().invasionRecord().score);
}

TEST_F(InvasionScreenTest, APanelMadeAfterTheEventCountsItsClearedRegions) {
    // Drops the panel made by the fixture. Neither startEvent nor clear touches the panel, so
    // cleared() makes the new one, which must count region 3 from the stored records because it
    // saw no update.
    InvasionUIPanel::resetForTests();
    startEvent();
    clear(3);
    EXPECT_EQ(cleared(), 1);
    EXPECT_EQ(item(3).get("state").as<std::string>(), "Cleared");
}

TEST_F(InvasionScreenTest, WithoutANameTheHelpAndTheNameQuestionOpenAndLeavingItLeavesTheScreen) {
    startEvent();
    // The name is emptied before entering, since the question opens on entry.
    setUserName("");
    enter();
    EXPECT_EQ(panel().currentView(), View::tutorial);
    auto& question = *InputTextPopupUIPanel::instance();
    ASSERT_TRUE(question.enabled());
    EXPECT_FALSE(question.cancelButton()->enabled());
    // Hiding the question without an answer counts as leaving: the screen closes and no name
    // reaches the backend.
    question.cleanUpAndHide();
    EXPECT_EQ(current(), TzState::Quarvel_WorldMap);
    EXPECT_TRUE(names.empty());
}

TEST_F(InvasionScreenTest, ANameRefusedByTheBackendIsAskedAgainAndAStoredOneIsSaved) {
    // The stored name's save goes to a folder of the test's own.
    const ModesTest::ModesSaveFolder folder("invasion-name", [] {});
    startEvent();
    setUserName("");
    enter();
    auto& question = *InputTextPopupUIPanel::instance();
    // A control character typed is neither sent nor stored.
    question.inputField()->setValue("Anni\x01" "ka");
    PanelTest::click(question, "confirmButton");
    // One request with the cleaned name was recorded, and the loading popup covers the time until
    // its answer.
    EXPECT_EQ(names, std::vector<std::string>{"Annika"});
    EXPECT_TRUE(LoadingPopupUIPanel::instance()->enabled());

    // Code 1058 means the name is taken. The refusal must first remove the loading popup, or it
    // would stay over the message.
    nameAnswer->reject(std::make_exception_ptr(withCode("Bad request", 1058)));
    EXPECT_FALSE(LoadingPopupUIPanel::instance()->enabled());
    auto& message = *ConfirmationPopupUIPanel::instance();
    ASSERT_TRUE(message.enabled());
    EXPECT_EQ(PanelTest::text(message, "message"),
              LumEngine::datastructure::LocalizationKey("Message_ErrorDuplicatedUsername").localized());
    // Closing the message brings the question back, so the player can try another name without
    // entering the screen again.
    PanelTest::click(message, "confirmButton");
    EXPECT_TRUE(question.enabled());

    question.inputField()->setValue("Annika2");
    PanelTest::click(question, "confirmButton");
    // The second confirm created a new promise, so this settles the second request; only now is
    // the name written to the profile.
    nameAnswer->resolve("Annika2");
    EXPECT_EQ(profile().statistics->content()->userName, "Annika2");
    EXPECT_EQ(current(), TzState::Quarvel_Invasion);
}

// Needs no fixture, because the message key depends on the exception alone.
TEST(InvasionUserNameErrorTest, TheMessageFollowsTheBackendsErrorCode) {
    using LumHost::web::WebRequestException;
    struct Case {
        const char* what;
        std::exception_ptr error;
        const char* key;
    };
    // The text is looked at before the code: 1234 with "Bad request" means an invalid name, but
    // the same code in a time-out gives the general error. Codes without a message of their own, a
    // missing code and exceptions of another type end in the general error too.
    const std::vector<Case> cases = {
        {"no network", std::make_exception_ptr(WebRequestException(std::string("No network connection"))),
         "Message_ServerErrorInternalError"},
        {"a time-out", std::make_exception_ptr(WebRequestException(std::string("Request timeout"))),
         "Message_ServerErrorInternalError"},
        {"a time-out with a code", std::make_exception_ptr(withCode("Request timeout after 30 s", 1234)),
         "Message_ServerErrorInternalError"},
        {"no code", std::make_exception_ptr(WebRequestException("Bad request", WebRequestException::Data{{"error", "x"}})),
         "Message_ServerErrorInternalError"},
        {"an invalid name", std::make_exception_ptr(withCode("Bad request", 1234)), "Message_ErrorInvalidUsername"},
        {"a name taken", std::make_exception_ptr(withCode("Bad request", 1058)), "Message_ErrorDuplicatedUsername"},
        {"another code", std::make_exception_ptr(withCode("Bad request", 1001)), "Message_ServerErrorInternalError"},
        {"not a web failure", std::make_exception_ptr(LumEngine::InvalidOperationException("broken")),
         "Message_ServerErrorInternalError"},
    };
    for (const auto& each : cases) EXPECT_EQ(userNameErrorKey(each.error), each.key) << each.what;
}

TEST_F(InvasionScreenTest, TheCountdownRunsToTheNextMomentOfTheEvent) {
    const Platform::DateTime start = now() + TimeSpan::fromSeconds(600);
    // Before the start the countdown aims at the start, 600 s away, and not at the end.
    setEvent(start, start + TimeSpan::fromSeconds(3600));
    EXPECT_NEAR(PanelTest::countdownOf(panel(), "dialog.invasionTimer"), 600.0, 1.0);
    EXPECT_EQ(panel().get("dialog.state").as<std::string>(), "inactive");
    setEvent(now() - TimeSpan::fromSeconds(600), now() + TimeSpan::fromSeconds(60));
    EXPECT_NEAR(PanelTest::countdownOf(panel(), "dialog.invasionTimer"), 60.0, 1.0);
    EXPECT_EQ(panel().get("dialog.state").as<std::string>(), "active");
    // After the end: to the end + 12 hours.
    setEvent(now() - TimeSpan::fromSeconds(7200), now() - TimeSpan::fromSeconds(3600));
    // The event ended 1 hour ago, so 11 of the 12 hours are left.
    EXPECT_NEAR(PanelTest::countdownOf(panel(), "dialog.invasionTimer"), 11 * 3600.0, 1.0);
}

TEST_F(InvasionScreenTest, ARefreshFindingAnEventLongOverRetriesWithBackOff) {
    // Ended a day ago: the end + 12 hours has passed too.
    setEvent(now() - TimeSpan::fromSeconds(48 * 3600.0), now() - TimeSpan::fromSeconds(24 * 3600.0));
    // The end plus 12 hours lies 12 hours back, so there is no moment left to count to and the
    // first retry delay of 60 s is used.
    EXPECT_DOUBLE_EQ(PanelTest::countdownOf(panel(), "dialog.invasionTimer"), 60.0);
    // The makers' service fails: each restart waits twice as long, at most 15 minutes.
    std::vector<double> waits;
    for (int i = 0; i < 6; ++i) {
        // Each time-up starts a refresh that fails, and the next countdown already carries the new
        // delay.
        PanelTest::timeUp(panel(), "dialog.invasionTimer");
        waits.push_back(PanelTest::countdownOf(panel(), "dialog.invasionTimer"));
    }
    // Doubling 480 would give 960, which the limit of 15 minutes cuts to 900.
    EXPECT_EQ(waits, (std::vector<double>{120.0, 240.0, 480.0, 900.0, 900.0, 900.0}));
    // A second binder's time-up of the same countdown starts no second refresh.
    std::int32_t asked = 0;
    InvasionBackend::instance().getInvasionData = [&asked] {
        ++asked;
        return LumEngine::concurrent::Future<InvasionProtocol::GetInvasionResponse>(
            LumEngine::concurrent::Futures::failure<InvasionProtocol::GetInvasionResponse>(std::string("offline")));
    };
    PanelTest::timeUp(panel(), "dialog.invasionTimer");
    EXPECT_EQ(asked, 1);
    // A running event starts the pace over.
    setEvent(now() - TimeSpan::fromSeconds(60), now() + TimeSpan::fromSeconds(3600));
    EXPECT_NEAR(PanelTest::countdownOf(panel(), "dialog.invasionTimer"), 3600.0, 1.0);
    // The next failure series must begin at the first delay again instead of going on from 900 s.
    EXPECT_DOUBLE_EQ(panel().retryDelay(), InvasionUIPanel::kFirstRetrySeconds);
}

}  // namespace
}  // namespace InvasionTest
