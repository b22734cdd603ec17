/*
 * Runs a behaviour with three buttons through engine frames and checks which captions it records
 * as pressed. While the panel is enabled, a step makes it lay out its buttons, and the GUI keeps
 * that layout as the last pass. Taps made between steps are answered by the next pass. A press by
 * caption looks its button up in the last pass, so a step has to come before it.
 */
#include "platform/Gui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GuiBehaviour.h"
#include "platform/SceneObject.h"

namespace {

using namespace Platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two overlapping buttons and one the GUI places itself; counts presses.
class Panel final : public GuiBehaviour {
public:
    std::vector<std::string> pressed;

protected:
    // A and B share the strip from x = 50 to x = 100, and A is asked first, so a tap in the strip
    // shows which of the two takes it.
    void onGUI() override {
        if (GUI::button(Rect{0, 100, 100, 50}, "A", Gui::skinButtonStyle())) pressed.push_back("A");
        if (GUI::button(Rect{50, 100, 100, 50}, "B", Gui::skinButtonStyle())) pressed.push_back("B");
        if (GuiLayout::button("C")) pressed.push_back("C");
    }
};

std::vector<std::string> captions(const std::vector<GuiButton>& buttons) {
    std::vector<std::string> texts;
    for (const GuiButton& b : buttons) texts.push_back(b.caption);
    return texts;
}

class GuiTest : public ::testing::Test {
protected:
    Engine engine;
    std::shared_ptr<Panel> panel = SceneObject::create("panel")->addComponent<Panel>();
};

TEST_F(GuiTest, TheLastPassListsItsButtonsAndADisabledBehaviourLaysOutNone) {
    engine.step(0.1f);
    EXPECT_THAT(captions(engine.gui().lastPass()), ElementsAre("A", "B", "C"));
    EXPECT_EQ(engine.gui().lastPass()[1].rect, (Rect{50, 100, 100, 50}));

    panel->setEnabled(false);
    engine.step(0.1f);
    EXPECT_THAT(engine.gui().lastPass(), IsEmpty());
}

TEST_F(GuiTest, ATapPressesTheFirstButtonHoldingItsPointInTheNextPassOnly) {
    engine.step(0.1f);
    engine.gui().tap(75, 125);  // inside A and B
    engine.step(0.1f);
    EXPECT_THAT(panel->pressed, ElementsAre("A"));
    engine.step(0.1f);
    EXPECT_THAT(panel->pressed, ElementsAre("A"));

    engine.gui().tap(500, 500);  // on no button: dropped
    // Two frames, so that a tap kept for a later pass would show as well.
    engine.runFrames(2);
    EXPECT_THAT(panel->pressed, ElementsAre("A"));
}

TEST_F(GuiTest, PressByCaptionTapsTheMiddleOfTheLastPassButton) {
    EXPECT_FALSE(engine.gui().press("C"));  // no pass yet
    engine.step(0.1f);
    // B's middle is x = 50 + 100 / 2 = 100, exactly A's right edge: the edge must not count as
    // inside, or A would take this tap.
    EXPECT_TRUE(engine.gui().press("B"));  // its middle (100, 125) lies outside A
    // Made before the same step as B's press: both must arrive, so a second tap may not replace
    // the first.
    EXPECT_TRUE(engine.gui().press("C"));
    EXPECT_FALSE(engine.gui().press("D"));
    engine.step(0.1f);
    EXPECT_THAT(panel->pressed, ElementsAre("B", "C"));
}

// Uses no fixture, so this test creates no Engine; the calls must still return false.
TEST(GuiWithoutEngineTest, ButtonsAreNeverPressed) {
    EXPECT_FALSE(GUI::button(Rect{0, 0, 10, 10}, "A", Gui::skinButtonStyle()));
    EXPECT_FALSE(GuiLayout::button("A"));
}

}  // namespace
