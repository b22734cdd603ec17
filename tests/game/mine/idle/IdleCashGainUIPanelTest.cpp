/*
 * Drives the return screen through the game-flow machine and its buttons, from entering the state
 * to the payment. Entering shows the saved amount, its double and the time away, or leaves at once
 * for the mine when there is nothing positive to pay. The ad's answer changes which face the
 * screen shows, and the money arrives with a collect button. The tests move the clock or edit the
 * account before entering, because the screen takes its figures from there.
 */
#include <gtest/gtest.h>

#include "game/mine/idle/IdleCashGainState.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "tests/game/mine/idle/IdleFixture.h"
#include "tests/game/shell/ScriptedAdService.h"

namespace IdleTest {
namespace {

using namespace Brask::Quarvel;

// The return screen after an hour away (0.12 a second: 432).
class IdleCashGainUIPanelTest : public IdleFixture {
protected:
    // The rates are filled and the account is opened here, so clock time added by a test counts as
    // time away. Without the opening, the first saving would merely start the account and there
    // would be nothing to show.
    IdleCashGainUIPanelTest() {
        installIdleIncome();
        enterTheGame();
        idle().updateIdleCash();
        idle().SetWorldLastCollected("7");
    }
    // Runs before the base destructor, so the panels and the ad service are reset ahead of the
    // idle controller and the flow machine.
    ~IdleCashGainUIPanelTest() override {
        IdleCashGainUIPanel::resetForTests();
        ConfirmationTimeMismatchPopupUIPanel::resetForTests();
        AdService::resetForTests();
    }

    static void enterTheReturnScreen() { DevStateMachine::instance().goToState(TzState::Quarvel_IdleCashGain); }
    static const IdleCashGainUIPanel& panel() { return *IdleCashGainUIPanel::instance(); }
    // The cast is unchecked: the installed ad service must be a ScriptedAdService whenever this is
    // called.
    static ScriptedAdService& ads() { return static_cast<ScriptedAdService&>(*AdService::GetService()); }
    static TzState state() { return DevStateMachine::instance().currentState(); }
};

TEST_F(IdleCashGainUIPanelTest, ShowsTheAmountAndTimeAwayAndPaysOnCollect) {
    advanceClock(3600);
    enterTheReturnScreen();
    ASSERT_EQ(state(), TzState::Quarvel_IdleCashGain);
    EXPECT_TRUE(panel().enabled());
    // 3600 s x 0.12 = 432. The doubled amount is on show before any ad is watched, while the state
    // is still the normal one.
    EXPECT_EQ(text(panel(), "idleCashState.idleCashGain"), BigIntFloat(432).toString());
    EXPECT_EQ(text(panel(), "idleCashState.doubleIdleCash"), BigIntFloat(864).toString());
    EXPECT_EQ(text(panel(), "idleCashState.duration"), "1 h 0 m");
    EXPECT_EQ(text(panel(), "idleCashState.state"), "normalIdleCash");
    EXPECT_EQ(text(panel(), "idleCashState.doubleRewardBtn.state"), "active");

    click(panel(), "idleCashState.collect");
    EXPECT_EQ(soft(), 432);
    EXPECT_EQ(state(), TzState::Quarvel_Battle);
    EXPECT_FALSE(panel().enabled());
}

TEST_F(IdleCashGainUIPanelTest, TheDoubleButtonFollowsTheAdsAnswer) {
    advanceClock(3600);
    // The answers are used up in order, one per click. An ad not watched changes nothing, a
    // failure raises the confirmation popup, and a watched ad switches to the doubled face.
    ads().script({AdAnswer::NotWatched, AdAnswer::Failure, AdAnswer::Watched});
    enterTheReturnScreen();
    click(panel(), "idleCashState.doubleRewardBtn");
    EXPECT_EQ(panel().idleCashState()->currentState(), IdleCashPanelState::normalIdleCash);
    click(panel(), "idleCashState.doubleRewardBtn");
    EXPECT_TRUE(ConfirmationPopupUIPanel::instance()->pending());
    EXPECT_EQ(panel().idleCashState()->currentState(), IdleCashPanelState::normalIdleCash);
    click(panel(), "idleCashState.doubleRewardBtn");
    EXPECT_EQ(panel().idleCashState()->currentState(), IdleCashPanelState::doubleIdleCash);
    EXPECT_EQ(ads().placements(), (std::vector<std::string>(3, "Double Idle Cash")));

    // The doubled face has its own collect button. The balance of 864 is 2 x 432, so the steps
    // before it paid nothing.
    click(panel(), "idleCashState.doubleCollectBtn");
    EXPECT_EQ(soft(), 864);
    EXPECT_EQ(state(), TzState::Quarvel_Battle);
}

TEST_F(IdleCashGainUIPanelTest, NothingToPayGoesStraightBackToTheMine) {
    // No time has passed since the constructor opened the account, so the amount is zero. Zero
    // leaves quietly; the mismatch popup is for amounts below zero.
    enterTheReturnScreen();
    EXPECT_EQ(state(), TzState::Quarvel_Battle);
    EXPECT_FALSE(ConfirmationTimeMismatchPopupUIPanel::instance()->enabled());
}

TEST_F(IdleCashGainUIPanelTest, ANegativeAccountShowsTheTimeMismatchAndKeepsTheAccount) {
    profile().UpdateWorldRecord("7", [](WorldRecord& record) { record.savedIdleCash = BigIntFloat(-5); });
    enterTheReturnScreen();
    EXPECT_EQ(state(), TzState::Quarvel_Battle);
    EXPECT_TRUE(ConfirmationTimeMismatchPopupUIPanel::instance()->enabled());
    // Unlike CollectIdleCash, which closes a negative account, entering the screen leaves the -5
    // in place.
    EXPECT_EQ(world()->savedIdleCash, BigIntFloat(-5));
    EXPECT_EQ(soft(), 0);
    click(*ConfirmationTimeMismatchPopupUIPanel::instance(), "confirmButton");
    EXPECT_FALSE(ConfirmationTimeMismatchPopupUIPanel::instance()->enabled());
}

TEST_F(IdleCashGainUIPanelTest, TheTimeAwayIsShownInItsTwoLargestUnits) {
    using Platform::TimeSpan;
    // Minutes are the smallest leading unit, so under a minute the text still starts with "0 m".
    // 3599 s is 59 x 60 + 59, and 49 hours are 2 x 24 + 1.
    EXPECT_EQ(IdleCashGainUIPanel::durationText(TimeSpan::fromSeconds(59)), "0 m 59 s");
    EXPECT_EQ(IdleCashGainUIPanel::durationText(TimeSpan::fromSeconds(3599)), "59 m 59 s");
    EXPECT_EQ(IdleCashGainUIPanel::durationText(TimeSpan::fromSeconds(3 * 3600 + 120)), "3 h 2 m");
    EXPECT_EQ(IdleCashGainUIPanel::durationText(TimeSpan::fromHours(49)), "2 d 1 h");
}

}  // namespace
}  // namespace IdleTest
