#include <gtest/gtest.h>

#include "framework/ui/input/GuiButtonHoldBinder.h"
#include "framework/ui/input/GuiButtonLongPressBinder.h"
#include "framework/ui/input/GuiButtonUpDownBinder.h"
#include "framework/ui/input/GuiPointerDownBinder.h"
#include "platform/ui/Button.h"
#include "tests/ui/InputBinderFixture.h"

namespace {

using Platform::InputButton;
using Strings = std::vector<std::string>;

const Strings kPressKeys{"leftClickCallback", "rightClickCallback", "submitCallback", "deselectCallback", "hoverCallback",
                         "leftLongPressCallback", "rightLongPressCallback", "leftMouseDownCallback",
                         "rightMouseDownCallback", "leftMouseUpCallback", "rightMouseUpCallback"};

class PressBinderFixture : public UiTest::InputBinderFixture {
protected:
    template <class Binder>
    std::shared_ptr<Binder> button() {
        record(kPressKeys);
        auto binder = bind<Binder, Platform::Button>("Button");
        frame();
        return binder;
    }
};

using GuiButtonHoldBinderTest = PressBinderFixture;

TEST_F(GuiButtonHoldBinderTest, ClicksOnPressThenEveryRepeatDelayWhileHeld) {
    auto binder = button<LumHost::UI::GuiButtonHoldBinder>();
    events->pointerDown(binder->sceneObject());
    EXPECT_EQ(calls.size(), 1u);  // on the press
    engine.runFor(0.25f);
    EXPECT_EQ(calls.size(), 1u);
    engine.runFor(0.75f);  // one second in all: repeats at the first frames past 0.3, 0.6 and 0.9 s
    EXPECT_EQ(calls.size(), 4u);
    events->pointerUp();
    engine.runFor(1.0f);
    EXPECT_EQ(calls, Strings(4, "leftClickCallback()"));
}

TEST_F(GuiButtonHoldBinderTest, ShortPressClicksExactlyOnce) {
    auto binder = button<LumHost::UI::GuiButtonHoldBinder>();
    events->hold(binder->sceneObject(), 0.2f);
    engine.runFor(1.0f);
    EXPECT_EQ(calls, Strings{"leftClickCallback()"});
}

TEST_F(GuiButtonHoldBinderTest, SubmitRepeatsWhileSubmitIsHeldAndDeselectionEndsIt) {
    auto binder = button<LumHost::UI::GuiButtonHoldBinder>();
    events->setSelectedGameObject(binder->sceneObject());
    engine.input().pressKey(Platform::KeyCode::Return);
    engine.runFor(0.5f);  // the submit, then one repeat
    EXPECT_EQ(calls, Strings(2, "submitCallback()"));
    engine.input().releaseKey(Platform::KeyCode::Return);
    engine.runFor(1.0f);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FALSE(binder->submitDown);

    calls.clear();
    events->pointerDown(binder->sceneObject());
    events->setSelectedGameObject(nullptr);
    engine.runFor(1.0f);
    EXPECT_EQ(calls, (Strings{"leftClickCallback()", "deselectCallback()"}));
    events->pointerUp();
}

using GuiButtonLongPressBinderTest = PressBinderFixture;

TEST_F(GuiButtonLongPressBinderTest, ShortPressClicksLongPressFiresOnceWithoutClick) {
    struct Case {
        float seconds;
        InputButton button;
        Strings expected;
    };
    for (const Case& c : {Case{0.5f, InputButton::Left, {"leftClickCallback()"}},
                          Case{1.0f, InputButton::Right, {"rightClickCallback()"}},
                          Case{1.5f, InputButton::Left, {"leftLongPressCallback()"}},
                          Case{3.0f, InputButton::Right, {"rightLongPressCallback()"}},
                          Case{1.5f, InputButton::Middle, {}}}) {
        calls.clear();
        auto binder = button<LumHost::UI::GuiButtonLongPressBinder>();
        events->hold(binder->sceneObject(), c.seconds, c.button);
        engine.runFor(0.1f);
        EXPECT_EQ(calls, c.expected) << c.seconds << " s";
        Platform::destroyImmediate(binder->sceneObject());
    }
}

TEST_F(GuiButtonLongPressBinderTest, ASecondPressWhilePressingIsIgnored) {
    auto binder = button<LumHost::UI::GuiButtonLongPressBinder>();
    events->pointerDown(binder->sceneObject());
    engine.runFor(0.8f);
    events->pointerDown(binder->sceneObject(), InputButton::Right);
    engine.runFor(0.5f);
    EXPECT_EQ(calls, Strings{"leftLongPressCallback()"});  // timed from the first press
    events->pointerUp(InputButton::Right);
    events->pointerUp();
    EXPECT_EQ(calls, Strings{"leftLongPressCallback()"});
}

TEST_F(GuiButtonLongPressBinderTest, OnPhonesTheReleaseStillReportsHoverFalse) {
    engine.input().setMobilePlatform(true);
    auto binder = button<LumHost::UI::GuiButtonLongPressBinder>();
    events->hold(binder->sceneObject(), 1.5f);
    EXPECT_EQ(calls, (Strings{"leftLongPressCallback()", "hoverCallback(False)"}));
}

using GuiButtonUpDownBinderTest = PressBinderFixture;

TEST_F(GuiButtonUpDownBinderTest, ReportsPressAndReleaseWhileInteractable) {
    auto binder = button<LumHost::UI::GuiButtonUpDownBinder>();
    events->tap(binder->sceneObject());
    events->tap(binder->sceneObject(), InputButton::Right);
    events->tap(binder->sceneObject(), InputButton::Middle);
    EXPECT_EQ(calls, (Strings{"leftMouseDownCallback()", "leftMouseUpCallback()", "leftClickCallback()",
                              "rightMouseDownCallback()", "rightMouseUpCallback()", "rightClickCallback()"}));
    calls.clear();
    binder->mySelectable->interactable = false;
    events->tap(binder->sceneObject());
    EXPECT_TRUE(calls.empty());
}

using GuiPointerDownBinderTest = PressBinderFixture;

TEST_F(GuiPointerDownBinderTest, ClicksOnThePressOnly) {
    auto binder = button<LumHost::UI::GuiPointerDownBinder>();
    events->pointerDown(binder->sceneObject(), InputButton::Right);
    EXPECT_EQ(calls, Strings{"rightClickCallback()"});
    events->pointerUp(InputButton::Right);
    EXPECT_EQ(calls, Strings{"rightClickCallback()"});
}

}  // namespace
