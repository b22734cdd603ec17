/*
 * Checks scale tweens started by id through a TweenElement on the scope. A binder whose tweenId
 * matches applies its curves to the transform frame by frame and reports the id back to the
 * element when done; binders with another id stay still. The fixture sets up one such binder on
 * "badge", and the finish callback collects the reported ids in ended.
 */
#include <gtest/gtest.h>

#include "framework/ui/display/ScaleTweenBinder.h"
#include "framework/ui/display/UniformScaleTweenBinder.h"
#include "framework/ui/element/TweenElement.h"
#include "tests/ui/DisplayFixture.h"

namespace {

using LumHost::UI::ScaleTweenBinder;
using LumHost::UI::TweenElement;
using LumHost::UI::UniformScaleTweenBinder;
using Platform::AnimationCurve;
using Platform::Vector3;

class TweenBinderTest : public UiTest::DisplayFixture {
protected:
    TweenBinderTest() {
        scope->setProperty(element);
        element->setTweenFinishCallback([this](const std::string& id) { ended.push_back(id); });
        auto object = widget("badge", [](Platform::SceneObject& o) {
            auto binder = o.addComponent<ScaleTweenBinder>();
            binder->tweenId = "pulse";
            // The curves end at different times, 0.5, 0.8 and 0.3 seconds, so the tests can tell
            // that the longest one sets the duration.
            binder->scaleCurveX = AnimationCurve::linear(0.0f, 1.0f, 0.5f, 2.0f);
            binder->scaleCurveY = AnimationCurve::linear(0.0f, 1.0f, 0.8f, 3.0f);
            binder->scaleCurveZ = AnimationCurve::linear(0.0f, 1.0f, 0.3f, 1.0f);
        });
        binder = object->getComponent<ScaleTweenBinder>();
        // Lets the binder start and connect to the scope before a test sends it a tween.
        frame();
        // A scale that no curve produces, so a test can see whether the tween has touched the
        // transform.
        object->transform()->setLocalScale({5.0f, 5.0f, 5.0f});
    }

    std::shared_ptr<TweenElement> element = TweenElement::create();
    std::shared_ptr<ScaleTweenBinder> binder;
    std::vector<std::string> ended;
};

TEST_F(TweenBinderTest, RunsAsLongAsItsLongestCurveAndReportsOnce) {
    EXPECT_EQ(binder->duration(), 0.8f);
    EXPECT_FALSE(binder->running());
    element->startTween("pulse");
    EXPECT_EQ(binder->transform()->localScale(), (Vector3{1.0f, 1.0f, 1.0f}));  // the first frame at once
    EXPECT_TRUE(binder->running());
    // 0.75 is still short of the 0.8 seconds of the y curve; the 0.2 that follow pass it.
    engine.runFor(0.75f);
    EXPECT_TRUE(ended.empty());
    engine.runFor(0.2f);
    EXPECT_EQ(ended, (std::vector<std::string>{"pulse"}));
    // A curve that ends early holds its last value: x has stayed at 2 since 0.5 seconds while y
    // ran on to 3.
    EXPECT_EQ(binder->transform()->localScale(), (Vector3{2.0f, 3.0f, 1.0f}));
    engine.runFor(1.0f);
    // A further second brings no second report.
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(TweenBinderTest, AnotherIdChangesNothing) {
    element->startTween("shake");
    engine.runFor(1.0f);
    EXPECT_FALSE(binder->running());
    // Still the scale set by the fixture, so not even the first frame of the curves was applied.
    EXPECT_EQ(binder->transform()->localScale(), (Vector3{5.0f, 5.0f, 5.0f}));
    EXPECT_TRUE(ended.empty());
}

TEST_F(TweenBinderTest, ResetStopsShowsTimeZeroAndReportsNothing) {
    element->startTween("pulse");
    engine.runFor(0.4f);
    element->resetTween("pulse");
    EXPECT_FALSE(binder->running());
    // Reset puts back the values at time zero, not the 5, 5, 5 from before the tween.
    EXPECT_EQ(binder->transform()->localScale(), (Vector3{1.0f, 1.0f, 1.0f}));
    engine.runFor(1.0f);
    // A tween that was reset counts as abandoned, so its finish is not reported later either.
    EXPECT_TRUE(ended.empty());
}

TEST_F(TweenBinderTest, UniformScaleUsesOneCurve) {
    auto object = widget("star", [](Platform::SceneObject& o) {
        auto uniform = o.addComponent<UniformScaleTweenBinder>();
        uniform->tweenId = "grow";
        uniform->scaleCurve = AnimationCurve::linear(0.0f, 0.0f, 0.25f, 2.0f);
    });
    frame();
    EXPECT_EQ(object->getComponent<UniformScaleTweenBinder>()->duration(), 0.25f);
    element->startTween("grow");
    engine.runFor(0.5f);
    // One curve drives all three axes, and its end value stays after the 0.25 seconds are over.
    EXPECT_EQ(object->transform()->localScale(), (Vector3{2.0f, 2.0f, 2.0f}));
    // The badge shares the element but waits for "pulse", so it adds no report of its own.
    EXPECT_EQ(ended, (std::vector<std::string>{"grow"}));
}

}  // namespace
