#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "game/profile/UserProfileController.h"
#include "game/shell/flow/DevStateMachine.h"
#include "tests/app/SampleMinePlay.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::AllOf;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

// A session with the online stand-ins on the sample save "mine", whose
// player has no name yet, started up to the mine.
class InvasionPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    InvasionPlayTest() : SampleMinePlay("invasion-play", "wait 5", true) {}

    // The map's door, the name asked and given; the loopback answers take a few frames.
    std::string enterNamed() {
        (void)played("tap map");
        (void)played("tap invasion");
        EXPECT_THAT(played("wait 1"), HasSubstr("popup: input_text_popup_panel\n"));
        (void)played("type InputField Annika");
        (void)played("tap confirmButton");
        return played("wait 1");
    }
};

TEST_F(InvasionPlayTest, TheDoorAsksForANameThenTheScreenListsTheEventAndItsViews) {
    std::string shown = enterNamed();
    EXPECT_THAT(shown, HasSubstr("state: Quarvel_Invasion\n"));
    // Without a stored name the help opened with the question.
    EXPECT_THAT(shown, HasSubstr("text: prepare:"));
    EXPECT_THAT(shown, ContainsRegex("invasion: wave 1, 0/11 cleared, ends in [0-6]d [0-9]+h\n"));
    EXPECT_EQ(UserProfileController::instance().statistics->content()->userName, "Annika");
    EXPECT_THAT(shown, Not(HasSubstr("popup:")));
    // The mine's own buttons stand in its world, which this screen's camera does not show.
    EXPECT_THAT(shown, Not(HasSubstr("elevatorManagerSkillBtn")));
    EXPECT_THAT(played("tap elevatorManagerSkillBtn"), HasSubstr("no button"));

    shown = played("tap cancel");
    EXPECT_THAT(shown, HasSubstr("text: score: \"wave 1\""));
    EXPECT_THAT(shown, HasSubstr("button: invasion_region_item#12"));
    EXPECT_THAT(shown, HasSubstr("text: Active: \"invaded\""));
    EXPECT_THAT(shown, HasSubstr("text: Inactive: \"no invasion\""));
    EXPECT_THAT(played("tap overviewMapButton"), HasSubstr("text: heading: \"every region\""));
    EXPECT_THAT(played("tap cancelBtn"), HasSubstr("text: score: \"wave 1\""));
    EXPECT_THAT(played("tap tutorialBtn"), HasSubstr("text: prepare:"));
    EXPECT_THAT(played("tap battleButton"), HasSubstr("text: battle:"));
    EXPECT_THAT(all, Not(HasSubstr("log:")));
}

TEST_F(InvasionPlayTest, BackFromAnyViewReturnsToTheWorldMap) {
    // The first back leaves from the help the name question opened.
    EXPECT_THAT(enterNamed(), HasSubstr("state: Quarvel_Invasion\n"));
    EXPECT_THAT(played("back"), HasSubstr("state: Quarvel_WorldMap\n"));
    for (const char* open : {"", "tap overviewMapButton", "tap tutorialBtn", "tap shopButton", "tap leaderboardButton"}) {
        SCOPED_TRACE(open);
        if (DevStateMachine::instance().currentState() != TzState::Quarvel_Invasion) {
            (void)played("tap invasion");
            (void)played("wait 1");
        }
        if (std::string(open) != "") (void)played(open);
        EXPECT_THAT(played("back"), HasSubstr("state: Quarvel_WorldMap\n"));
    }
    // A name once stored is not asked again.
    (void)played("tap invasion");
    EXPECT_THAT(played("wait 1"), AllOf(HasSubstr("state: Quarvel_Invasion\n"), Not(HasSubstr("popup:"))));
    EXPECT_THAT(all, Not(HasSubstr("log:")));
}

TEST_F(InvasionPlayTest, ARegionShowsItsNumbersItsFightButtonThePickerAndTheShopAndLeaderboardTheirLines) {
    (void)enterNamed();
    (void)played("tap cancel");
    std::string shown = played("tap invasion_region_item#1");
    EXPECT_THAT(shown, HasSubstr("text: regionName: \"Cinder Reach\""));
    EXPECT_THAT(shown, HasSubstr("text: defendersCount: \"defenders 0\""));
    EXPECT_THAT(shown, HasSubstr("text: monsterKilled: \"killed 0/30\""));
    EXPECT_THAT(shown, HasSubstr("text: monsterHealth: \"monster hp 6.00k\""));
    EXPECT_THAT(shown, HasSubstr("text: reward: \"reward 50 tokens\""));
    // No tower brings damage yet: no countdown.
    EXPECT_THAT(shown, Not(HasSubstr("text: countdown:")));

    shown = played("tap fightButton");
    EXPECT_THAT(shown, HasSubstr("panel: select_tower_popup_panel\n"));
    EXPECT_THAT(shown, HasSubstr("button: Ember Lv 1 DPS 22/select_tower_item\n"));
    (void)played("tap Frost Lv 1 DPS 47/select_tower_item");
    shown = played("tap battleBtn");
    EXPECT_THAT(shown, Not(HasSubstr("panel: select_tower_popup_panel\n")));
    EXPECT_THAT(shown, HasSubstr("text: defendersCount: \"defenders 1\""));
    EXPECT_THAT(shown, ContainsRegex("text: countdown: \"[0-9]+[dhms][0-9]+[hms]\"\n"));

    (void)played("tap region/cancel");
    (void)played("tap cancel");
    shown = played("tap shopButton");
    EXPECT_THAT(shown, HasSubstr("text: heading: \"token shop\""));
    // The token rows in the shop's own item rows, each with its price.
    for (const char* row : {"boost_iap_item", "chest_iap_item", "tower_iap_item"})
        EXPECT_THAT(shown, HasSubstr(std::string("button: ") + row + "/btn\n"));
    for (const char* cost : {"20", "40", "500"}) EXPECT_THAT(shown, HasSubstr(fmt::format("text: cost: \"{}\"\n", cost)));

    (void)played("tap cancel");
    shown = played("tap leaderboardButton");
    EXPECT_THAT(shown, HasSubstr("text: rank: \"you #???\""));
    EXPECT_THAT(shown, HasSubstr("text: name: \"Annika\""));
    EXPECT_THAT(shown, HasSubstr("text: message: \"no players yet\""));
    EXPECT_THAT(all, Not(HasSubstr("log:")));
}

}  // namespace
