/*
 * Checks the screen shown after an absence, where the doubled idle cash can be collected only once
 * an advertisement has been watched to its end. The test closes one advertisement early, watches a
 * second, then collects and compares the money.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <gmpxx.h>

#include "game/profile/UserProfileController.h"
#include "tests/app/SampleMinePlay.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The sample save "mine" back after ten minutes away, on its return screen.
class IdleReturnPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    // The fixture's base has already started the session when this body runs, so each test begins
    // on the return screen, with its text in returned.
    IdleReturnPlayTest() : SampleMinePlay("idle-return-play", "wait 10") { returned = played("away 600"); }

    static mpz_class money() { return Brask::Quarvel::UserProfileController::instance().getActiveSoftCurrencyMoney(); }

    std::string returned;
};

TEST_F(IdleReturnPlayTest, TheDoubleIsCollectedOnlyAfterAnAdThatTheScreenNames) {
    ASSERT_THAT(returned, HasSubstr("state: Quarvel_IdleCashGain\n"));
    EXPECT_THAT(returned, HasSubstr("  button: collect\n  button: doubleRewardBtn\n"));
    EXPECT_THAT(returned, Not(HasSubstr("doubleCollectBtn")));
    EXPECT_THAT(returned, Not(HasSubstr("ad: ")));
    // Tapping a button that is not shown gives a message and changes nothing here, which proves
    // the doubled reward cannot be taken early.
    EXPECT_THAT(played("tap doubleCollectBtn"), HasSubstr("no button \"doubleCollectBtn\""));

    const std::string showing = played("tap doubleRewardBtn");
    EXPECT_THAT(showing, HasSubstr("ad: Double Idle Cash (watch, close or fail)\n"));
    // Closed before its reward: the screen stays as it was.
    const std::string closed = played("ad close");
    EXPECT_THAT(closed, Not(HasSubstr("ad: ")));
    EXPECT_THAT(closed, HasSubstr("  button: doubleRewardBtn\n"));

    (void)played("tap doubleRewardBtn");
    const std::string watched = played("ad watch");
    EXPECT_THAT(watched, Not(HasSubstr("ad: ")));
    EXPECT_THAT(watched, HasSubstr("  button: doubleCollectBtn\n"));
    EXPECT_THAT(watched, Not(HasSubstr("  button: collect\n")));
    // Read after the advertisement and just before the tap, so the rise below belongs to
    // collecting. Only a gain is checked, not its size.
    const mpz_class before = money();
    EXPECT_THAT(played("tap doubleCollectBtn"), HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_GT(money(), before);
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

}  // namespace
