/*
 * Checks the values the skill button and the character slot button publish to the UI, read back by
 * key from the elements themselves. No engine or fixture is involved: each test creates a button,
 * changes it through its setters and looks up the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/mine/character/SetCharacterButtonElement.h"
#include "game/mine/character/SkillButtonElement.h"
#include "game/shell/data/rows/TowerInfo.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;
using LumEngine::Dynamic;

TEST(CharacterButtonsTest, TheSkillButtonPublishesItsStateItsIconAndItsCountdown) {
    const auto button = SkillButtonElement<TowerSkillType>::create();
    EXPECT_EQ(button->get("state"), Dynamic("skillButton"));
    button->setSkillBtnIcon(TowerSkillType::instantKill);
    EXPECT_EQ(button->get("skillButton.state"), Dynamic("instantKill"));
    button->setLeftClick([] {});
    EXPECT_TRUE(button->containsKey("skillButton.leftClickCallback"));
    button->setCurrentState(SkillButtonState::activated);
    EXPECT_EQ(button->get("state"), Dynamic("activated"));
    // The countdown is published as the plain number of seconds; turning it into text is left to
    // the formatter published beside it.
    button->startTimer(30.0);
    EXPECT_EQ(button->get("timer.countdown"), Dynamic(30.0));
    EXPECT_EQ(button->get("timer.countdownEnable"), Dynamic(true));
    EXPECT_TRUE(button->containsKey("timer.timeFormatter"));
}

// The limits are inclusive: 3600 s already shows hours while 3599 s does not, and 60 s shows
// minutes while 59 s does not. Zero still shows seconds.
TEST(CharacterButtonsTest, TheCountdownShowsHoursOnlyFromOneHourAndMinutesOnlyFromOneMinute) {
    const struct {
        double seconds;
        const char* format;
    } cases[] = {{3600.0, "HhMmSs"}, {3599.0, "MmSs"}, {60.0, "MmSs"}, {59.0, "Ss"}, {0.0, "Ss"}};
    for (const auto& c : cases) {
        // The span is made from milliseconds, so 59 s goes in as 59000.
        EXPECT_EQ(SkillButtonElement<TowerSkillType>::formatOf(Platform::TimeSpan::fromMilliseconds(c.seconds * 1000.0)),
                  c.format)
            << c.seconds;
    }
}

TEST(CharacterButtonsTest, TheSlotButtonCarriesWhetherACharacterStandsThere) {
    const auto button = SetCharacterButtonElement::create();
    EXPECT_EQ(button->currentState(), SetCharacterButtonState::empty);
    EXPECT_EQ(button->get("state"), Dynamic("empty"));
    button->setCurrentState(SetCharacterButtonState::exist);
    EXPECT_EQ(button->get("state"), Dynamic("exist"));
}

}  // namespace
}  // namespace MineTest
