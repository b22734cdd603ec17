#include <gtest/gtest.h>

#include "framework/ui/display/GuiAnimatorBinder.h"
#include "framework/ui/element/AnimatorElement.h"
#include "tests/ui/DisplayFixture.h"

namespace {

using LumHost::UI::AnimatorElement;
using LumHost::UI::GuiAnimatorBinder;
using Platform::Animator;

// idle loops; "pop" plays 0.1 s, showing the chest's lid, and goes back to
// idle; trigger "hit" leads to "flinch", which shows the lid and its key.
class GuiAnimatorBinderTest : public UiTest::DisplayFixture {
protected:
    GuiAnimatorBinderTest() {
        auto controller = std::make_shared<Platform::AnimatorController>();
        controller->states = {{"idle", 1.0f, true, "", {}},
                              {"pop", 0.1f, false, "idle", {"lid"}},
                              {"flinch", 0.5f, false, "", {"lid", "lid/key"}}};
        controller->transitions = {{"", "hit", "flinch"}};
        scope->setProperty(element);
        element->setFinishCallback([this] { ++finished; });
        auto object = widget("chest", [this, controller](Platform::SceneObject& o) {
            lid = child(o.transform()->sceneObject(), "lid");
            key = child(lid, "key");
            o.addComponent<Animator>()->controller = controller;
            auto binder = o.addComponent<GuiAnimatorBinder>();
            binder->callbackOnFinish = binder->canSetTrigger = binder->canChangeParameter = binder->canChangeSpeed = true;
        });
        animator = object->getComponent<Animator>();
        frame();
    }

    std::shared_ptr<AnimatorElement> element = AnimatorElement::create();
    std::shared_ptr<Animator> animator;
    std::shared_ptr<Platform::SceneObject> lid;
    std::shared_ptr<Platform::SceneObject> key;
    int finished = 0;
};

TEST_F(GuiAnimatorBinderTest, EachStateShowsItsObjectsAndHidesThoseOfTheOthers) {
    // The first state, from the first update: nothing of the others shows.
    EXPECT_FALSE(lid->activeSelf());
    EXPECT_FALSE(key->activeSelf());
    animator->play("pop");
    EXPECT_TRUE(lid->activeSelf());
    EXPECT_FALSE(key->activeSelf());
    element->setTrigger("hit");
    frame();
    EXPECT_EQ(animator->currentStateName(), "flinch");
    EXPECT_TRUE(lid->activeSelf());
    EXPECT_TRUE(key->activeSelf());
    animator->play("idle");
    EXPECT_FALSE(lid->activeSelf());
    EXPECT_FALSE(key->activeSelf());
}

TEST_F(GuiAnimatorBinderTest, ReportsOnceInTheFirstFrameAfterThePlayedStateIsLeft) {
    element->setAnimatorState("pop");
    frame();  // entered: not reported
    EXPECT_EQ(animator->currentStateName(), "pop");
    EXPECT_EQ(finished, 0);
    int frames = 0;
    while (animator->currentStateName() == "pop" && frames++ < 20) frame();
    EXPECT_EQ(animator->currentStateName(), "idle");
    EXPECT_EQ(finished, 1);
    engine.runFrames(20);
    EXPECT_EQ(finished, 1);
}

TEST_F(GuiAnimatorBinderTest, PlayingTheCurrentStateReportsOnlyWhenItIsLeft) {
    animator->play("pop");
    element->setAnimatorState("pop");  // already current: restarts it
    frame();
    EXPECT_EQ(finished, 0);
    engine.runFor(0.2f);
    EXPECT_EQ(animator->currentStateName(), "idle");
    EXPECT_EQ(finished, 1);
}

TEST_F(GuiAnimatorBinderTest, ALoopingStateIsNeverLeftSoNeverReported) {
    element->setAnimatorState("idle");
    engine.runFrames(100);
    EXPECT_EQ(finished, 0);
    element->setAnimatorState("pop");  // tracks pop now, not idle
    frame();
    EXPECT_EQ(finished, 0);
}

TEST_F(GuiAnimatorBinderTest, ATriggerCancelsTheReport) {
    element->setAnimatorState("pop");
    element->setTrigger("hit");
    engine.runFrames(40);
    EXPECT_EQ(animator->currentStateName(), "flinch");
    EXPECT_EQ(finished, 0);
}

TEST_F(GuiAnimatorBinderTest, ParametersBySupportedKindAndSpeed) {
    element->setParameter("height", 1.5f);
    element->setParameter("count", 2);
    element->setParameter("open", true);
    element->setParameter("label", "x");  // no such parameter kind: ignored
    element->setSpeed(2.0f);
    EXPECT_EQ(animator->getFloat("height"), 1.5f);
    EXPECT_EQ(animator->getInteger("count"), 2);
    EXPECT_EQ(animator->getBool("open"), true);
    EXPECT_FALSE(animator->getFloat("label").has_value());
    EXPECT_EQ(animator->speed, 2.0f);
}

}  // namespace
