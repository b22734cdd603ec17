/*
 * Checks that debug lines and GUI labels are recorded with the frame they belong to while a
 * capture exists. The fixture holds an engine and a capture for each test, and the final test
 * manages its captures itself.
 */
#include "platform/DebugDraw.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/GuiBehaviour.h"
#include "platform/Primitive.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"

namespace {

using namespace Platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Draws two labels per GUI pass, so both a missing or repeated pass and a wrong order show up.
class Hud final : public GuiBehaviour {
protected:
    void onGUI() override {
        GuiLayout::label("hp");
        GuiLayout::label("gold");
    }
};

class DebugDrawTest : public ::testing::Test {
protected:
    Engine engine;
    DebugDrawCapture capture;
};

TEST_F(DebugDrawTest, LinesAreRecordedWithTheirFrame) {
    engine.runFrames(2);
    drawLine({0, 0, 0}, {1, 2, 3}, Color::red(), 1.5f);
    drawLine({1, 1, 1}, {2, 2, 2});

    ASSERT_EQ(capture.lines().size(), 2u);
    const DebugLine& first = capture.lines()[0];
    EXPECT_EQ(first.end, (Vector3{1, 2, 3}));
    EXPECT_EQ(first.color, Color::red());
    EXPECT_EQ(first.duration, 1.5f);
    // Frames 0 and 1 have run, so the line belongs to frame 2.
    EXPECT_EQ(first.frame, 2);
    // White is the default when no colour is given.
    EXPECT_EQ(capture.lines()[1].color, Color::white());
}

TEST_F(DebugDrawTest, TheGuiPassRunsOnceAFrameWhileTheBehaviourIsEnabled) {
    const auto hud = SceneObject::create("hud")->addComponent<Hud>();
    engine.step(0.1f);
    // Exactly one pair of labels means a single pass in frame 0.
    EXPECT_THAT(capture.labelsOfFrame(0), ElementsAre("hp", "gold"));

    hud->setEnabled(false);
    engine.step(0.1f);
    // Looked up by frame, so the labels of frame 0 do not get in the way.
    EXPECT_THAT(capture.labelsOfFrame(1), IsEmpty());
}

TEST_F(DebugDrawTest, ASpherePrimitiveHasARenderer) {
    const auto sphere = createPrimitive(PrimitiveType::Sphere);
    EXPECT_EQ(sphere->name(), "Sphere");
    const auto renderer = sphere->getComponent<Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->material().color(), Color::white());
}

// Does without the fixture, whose own capture would record the line. The first capture has ended
// before the line is drawn, and the second begins after it.
TEST(DebugDrawCaptureTest, NothingIsRecordedOutsideACapture) {
    { DebugDrawCapture earlier; }
    drawLine({}, {1, 0, 0});
    DebugDrawCapture later;
    EXPECT_THAT(later.lines(), IsEmpty());
}

}  // namespace
