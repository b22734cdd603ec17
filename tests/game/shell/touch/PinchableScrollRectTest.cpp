/*
 * Feeds touches to a pinch-and-drag scroll view one frame at a time and reads back its gesture
 * state and the scale, position and pivot of its content. Each touch() call stands for one frame
 * of input, so a gesture is a series of calls: fingers go down first, and later calls move them
 * relative to the call before. The numbers rest on the screen and content sizes set up by the
 * fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/shell/touch/PinchableScrollRect.h"
#include "platform/SceneObject.h"
#include "platform/Touch.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using namespace Brask::Quarvel;
using Platform::Vector2;
using Platform::Vector3;

// A 1080 x 1920 screen; the content's 1000 x 1000 rectangle has its origin at the screen's (540, 960).
class PinchableScrollRectTest : public ShellTest::ShellFixture {
protected:
    PinchableScrollRectTest() {
        contentObject->transform()->setPosition({540.0f, 960.0f, 0.0f});
        content->setSizeDelta({1000.0f, 1000.0f});
        view = viewObject->addComponent<PinchableScrollRect>();
        view->content = content;
        // The view was enabled as it was added, before it had its content. Switching the object
        // off and on runs the enabling again with the content in place.
        viewObject->setActive(false);
        viewObject->setActive(true);
    }

    [[nodiscard]] float scale() const { return content->transform()->localScale().x; }
    void setScale(float s) const { content->transform()->setLocalScale({s, s, s}); }
    // The touches are set before the frame, so the view meets them in that same update.
    void touch(std::vector<Platform::Touch> touches) {
        engine.input().setTouches(std::move(touches));
        frame();
    }
    void release() {
        engine.input().clearTouches();
        frame();
    }

    // The content and view objects are created in the order of declaration; the rectangle below is
    // added to this object, so it has to come first.
    std::shared_ptr<Platform::SceneObject> contentObject = Platform::SceneObject::create("content");
    std::shared_ptr<Platform::RectTransform> content = contentObject->addComponent<Platform::RectTransform>();
    std::shared_ptr<Platform::SceneObject> viewObject = Platform::SceneObject::create("zoomingScroll");
    std::shared_ptr<PinchableScrollRect> view;
};

using Phase = Platform::TouchPhase;

TEST_F(PinchableScrollRectTest, EnablingResetsTheContentAndTheGesture) {
    setScale(2.0f);
    content->setAnchoredPosition({40.0f, 40.0f});
    view->fingerDown(1, {0.0f, 0.0f});
    viewObject->setActive(false);
    viewObject->setActive(true);
    EXPECT_EQ(view->state(), PinchState::none);
    EXPECT_EQ(scale(), 1.0f);
    // Enabling puts the content at (0.5, 0.5), not at zero, which is where the odd half in the
    // drag test comes from.
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(content->pivot(), (Vector2{0.5f, 0.5f}));
}

TEST_F(PinchableScrollRectTest, AOneFingerDragIsClampedToHalfTheScreenAfterItsFirstMove) {
    touch({{1, 100.0f, 100.0f, Phase::Began}});
    EXPECT_EQ(view->state(), PinchState::oneFingerHold);
    touch({{1, 2100.0f, 100.0f, Phase::Moved}});
    EXPECT_EQ(view->state(), PinchState::oneFingerMoved);
    // 0.5 + (2100 - 100) = 2000.5, far beyond the half screen of 540.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 2000.5f) << "the first move is not clamped";
    touch({{1, 2110.0f, -5000.0f, Phase::Moved}});
    // Half of 1080 x 1920 is the limit on both sides: x would be 2010.5 and is cut to 540, y would
    // be -5099.5 and is cut to -960.
    EXPECT_EQ(content->anchoredPosition(), (Vector2{540.0f, -960.0f}));
    touch({{1, 2110.0f, -5000.0f, Phase::Ended}});
    EXPECT_EQ(view->state(), PinchState::none);
}

TEST_F(PinchableScrollRectTest, TwoFingersMovingApartZoomIn) {
    touch({{1, 440.0f, 960.0f, Phase::Began}, {2, 640.0f, 960.0f, Phase::Began}});
    EXPECT_EQ(view->state(), PinchState::multiFinger);
    touch({{1, 440.0f, 960.0f, Phase::Stationary}, {2, 740.0f, 960.0f, Phase::Moved}});
    // r = 100 from the midpoint, v = 100 along it: the factor is 2.
    EXPECT_FLOAT_EQ(scale(), 2.0f);
    // The midpoint of the fingers, (540, 960), is the content's own origin, so zooming around it
    // moves nothing.
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0.5f, 0.5f}));
}

TEST_F(PinchableScrollRectTest, FingersOnOneSpotSkipTheZoom) {
    touch({{1, 600.0f, 960.0f, Phase::Began}, {2, 600.0f, 960.0f, Phase::Began}});
    // Before this move both fingers share one point, so their distance from the midpoint is 0 and
    // a factor divided by it would not be finite. Scale, position and pivot must come through
    // unharmed.
    touch({{1, 600.0f, 960.0f, Phase::Stationary}, {2, 700.0f, 960.0f, Phase::Moved}});
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_TRUE(std::isfinite(content->anchoredPosition().x));
    EXPECT_TRUE(std::isfinite(content->pivot().x));
    // The fingers apart now, the next move zooms again.
    touch({{1, 600.0f, 960.0f, Phase::Stationary}, {2, 750.0f, 960.0f, Phase::Moved}});
    EXPECT_GT(scale(), 1.0f);
}

TEST_F(PinchableScrollRectTest, PinchingBelowTheHardFloorIsUndoneAndReleaseSpringsBack) {
    touch({{1, 340.0f, 960.0f, Phase::Began}, {2, 740.0f, 960.0f, Phase::Began}});
    touch({{1, 340.0f, 960.0f, Phase::Stationary}, {2, 560.0f, 960.0f, Phase::Moved}});
    // r = 200, v = -180 along it: 0.1 would go below 0.6, so the step is undone.
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    release();
    // Set by hand after the fingers are gone, since a pinch is not needed to test the spring. One
    // frame raises the scale only part of the way, hence the check for a value between 0.7 and
    // 0.8.
    setScale(0.7f);
    frame();
    EXPECT_GT(scale(), 0.7f);
    EXPECT_LT(scale(), 0.8f);
}

TEST_F(PinchableScrollRectTest, ASecondFingerIsIgnoredBelowTheHardFloor) {
    touch({{1, 340.0f, 960.0f, Phase::Began}});
    // 0.5 is under the floor of 0.6, so the second finger must not turn the hold into a pinch.
    setScale(0.5f);
    touch({{1, 340.0f, 960.0f, Phase::Stationary}, {2, 740.0f, 960.0f, Phase::Began}});
    EXPECT_EQ(view->state(), PinchState::oneFingerHold);
}

}  // namespace
