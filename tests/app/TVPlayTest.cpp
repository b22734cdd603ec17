/*
 * Uses the developer panel's buttons, pressed by caption with the "gui" command, to drop a TV and
 * to add hard currency, then checks the game's panels and balance text. The sessions run in debug
 * mode, and the tests are skipped in builds that lack the panels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/DevPanelsWiring.h"
#include "tests/app/SampleMinePlay.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A developer's session on the sample save "mine" (Hard 1,000), started up
// to the mine.
class TVPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    TVPlayTest() : SampleMinePlay("tv-play", "wait 5", /*backend=*/false, /*store=*/false, /*debug=*/true) {}

    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (!Tolvenar::DevPanelsWiring::built()) GTEST_SKIP() << "built without the developer panels";
    }
};

TEST_F(TVPlayTest, TheDeveloperPanelDropsATVWhoseAdPaysTheFirstBoost) {
    ASSERT_THAT(started, HasSubstr("gui: D\n"));
    // The panel starts folded: its buttons are listed only after "D" is pressed.
    ASSERT_THAT(started, Not(HasSubstr("gui: Drop TV\n")));
    EXPECT_THAT(played("gui D"), HasSubstr("gui: Drop TV\n"));
    (void)played("gui Drop TV");
    EXPECT_THAT(played("wait 30"), HasSubstr("  button: tvBtn\n"));
    EXPECT_THAT(played("tap tvBtn"), HasSubstr("panel: tv_popup_panel\n"));
    (void)played("tap watchButton");
    const std::string paid = played("ad watch");
    EXPECT_THAT(paid, Not(HasSubstr("panel: tv_popup_panel\n")));
    EXPECT_THAT(paid, HasSubstr("panel: confirmation_receive_inventory_popup_panel\n"));
    EXPECT_THAT(paid, HasSubstr("  text: itemName: \"10x Boost 10m\"\n"));
    // The TV's button is gone once its ad has paid, so one drop cannot be tapped again.
    EXPECT_THAT(paid, Not(HasSubstr("button: tvBtn")));
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

TEST_F(TVPlayTest, PlusHardCurrencyRaisesTheHardAndAnUnknownCaptionListsTheButtons) {
    ASSERT_THAT(started, HasSubstr("  text: currency_2: \"1.00k\"\n"));
    (void)played("gui D");
    EXPECT_THAT(played("gui +Hard Currency"), HasSubstr("  text: currency_2: \"10.0ai\"\n"));
    EXPECT_THAT(play("gui Nothing"), HasSubstr("no GUI button \"Nothing\"; GUI buttons: \"+Soft Currency\""));
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

}  // namespace
