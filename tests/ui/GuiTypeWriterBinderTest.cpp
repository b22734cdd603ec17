#include <gtest/gtest.h>

#include "framework/ui/scope/LumScope.h"
#include "framework/ui/text/GuiTypeWriterBinder.h"
#include "framework/ui/text/TypeWriterElement.h"
#include "tests/ui/UiFixture.h"

namespace {

using LumEngine::Dynamic;
using LumHost::UI::GuiTypeWriterBinder;
using LumHost::UI::LumScope;
using LumHost::UI::TypeWriterElement;
using Lines = std::vector<std::string>;

class GuiTypeWriterBinderTest : public UiTest::UiFixture {
protected:
    GuiTypeWriterBinderTest() {
        scope->setProperty(model);
        text = object->addComponent<Platform::Text>();
    }

    // Starts the binder (one frame) with the given settings, at 32
    // characters a second (a tick binary floating point holds exactly).
    void startBinder(bool followSpeed = false, bool followDuration = false) {
        object->setActive(false);  // so the settings are in place when it wakes
        binder = object->addComponent<GuiTypeWriterBinder>();
        binder->charsPerSecond = 32;
        binder->canChangeSpeed = followSpeed;
        binder->canChangeDuration = followDuration;
        object->setActive(true);
        frame();
    }

    // What the widget shows after each of frames frames of length dt.
    Lines reveal(int frames, float dt) {
        Lines shown;
        for (int i = 0; i < frames; ++i) {
            engine.step(dt);
            shown.push_back(text->text);
        }
        return shown;
    }

    std::shared_ptr<Platform::SceneObject> panel = Platform::SceneObject::create("Panel");
    std::shared_ptr<LumScope> scope = panel->addComponent<LumScope>();
    std::shared_ptr<TypeWriterElement> model = TypeWriterElement::create();
    std::shared_ptr<Platform::SceneObject> object = child(panel, "dialog");
    std::shared_ptr<Platform::Text> text;
    std::shared_ptr<GuiTypeWriterBinder> binder;
};

TEST_F(GuiTypeWriterBinderTest, RevealsACharacterEveryTickAndPausesFourTimesAfterAFullStop) {
    startBinder();
    model->setText("Hi. Yo");
    EXPECT_EQ(text->text, "");
    // The first character is due at once, each next one a tick later; the
    // one after the '.' four ticks later.
    const float tick = 1.0f / 32.0f;
    EXPECT_EQ(reveal(9, tick), (Lines{"Hi", "Hi.", "Hi.", "Hi.", "Hi.", "Hi. ", "Hi. Y", "Hi. Yo", "Hi. Yo"}));
}

TEST_F(GuiTypeWriterBinderTest, RunsAtFortyCharactersASecondUnlessSet) {
    EXPECT_EQ(GuiTypeWriterBinder().charsPerSecond, 40);
}

TEST_F(GuiTypeWriterBinderTest, ALongFrameRevealsSeveralCharacters) {
    startBinder();
    model->setText("abcdef");
    EXPECT_EQ(reveal(1, 0.1f), Lines{"abcd"});  // due at 0, 31.25, 62.5 and 93.75 ms
}

TEST_F(GuiTypeWriterBinderTest, InstantTextIsShownWholeAtOnce) {
    startBinder();
    model->setText("slow text");
    model->setInstantText("now");
    EXPECT_EQ(text->text, "now");
    EXPECT_EQ(binder->cursor(), 3);
    EXPECT_EQ(reveal(1, 0.5f), Lines{"now"});
}

TEST_F(GuiTypeWriterBinderTest, ADurationSetsTheSpeedFromTheTextHeldThen) {
    startBinder(false, true);
    model->setText("123456789");
    model->setDuration(2.0f);
    EXPECT_EQ(binder->charsPerSecond, 5);
}

TEST_F(GuiTypeWriterBinderTest, ASpeedOrDurationOfZeroOrLessShowsTheWholeText) {
    struct Case {
        const char* name;
        std::function<void(TypeWriterElement&)> set;
    };
    const std::vector<Case> cases = {
        {"speed 0", [](TypeWriterElement& m) { m.setSpeed(0); }},
        {"negative speed", [](TypeWriterElement& m) { m.setSpeed(-3); }},
        {"duration 0", [](TypeWriterElement& m) { m.setDuration(0.0f); }},
        {"negative duration", [](TypeWriterElement& m) { m.setDuration(-1.0f); }},
    };
    startBinder(true, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->setText("whole at once");
        c.set(*model);
        EXPECT_EQ(reveal(1, 0.001f), Lines{"whole at once"});
        model->setSpeed(32);
    }
}

TEST_F(GuiTypeWriterBinderTest, SpeedIsFollowedOnlyWhenAsked) {
    startBinder();
    model->setSpeed(1);
    EXPECT_EQ(binder->charsPerSecond, 32);
}

TEST_F(GuiTypeWriterBinderTest, NothingIsRevealedWhileInactiveAndTheRevealCatchesUp) {
    startBinder();
    model->setText("abcd");
    object->setActive(false);
    reveal(4, 1.0f / 32.0f);
    EXPECT_EQ(text->text, "");
    object->setActive(true);
    EXPECT_EQ(reveal(1, 1.0f / 32.0f), Lines{"abcd"});
}

TEST_F(GuiTypeWriterBinderTest, CountsSixteenBitUnitsAndNeverShowsHalfAPair) {
    startBinder();
    model->setText("a\xF0\x9F\x98\x80" "b");  // a, a character outside the basic plane, b
    EXPECT_EQ(binder->length(), 4);
    // The first frame reveals 'a' and the pair's first half, which shows nothing of it.
    EXPECT_EQ(reveal(3, 1.0f / 32.0f), (Lines{"a", "a\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80" "b"}));
}

TEST(TypeWriterElementTest, WritesItsKeysWithTheirTypes) {
    auto element = TypeWriterElement::create();
    EXPECT_EQ(element->getText(), "");
    element->setText("t");
    element->setInstantText("i");
    element->setSpeed(12);
    element->setDuration(1.5f);
    EXPECT_EQ(element->getText(), "t");
    EXPECT_EQ(element->get("typewriterInstant"), Dynamic("i"));
    EXPECT_EQ(element->get("typewriterSpeed"), Dynamic(12));
    EXPECT_EQ(element->get("typewriterDuration"), Dynamic(1.5f));
}

}  // namespace
