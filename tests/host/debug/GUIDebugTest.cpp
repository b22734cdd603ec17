/*
 * Checks the on-screen debug log and the box outline. Log joins its arguments into one text,
 * LogString stores a text, and an instance made on demand draws the stored texts on each frame.
 * Lines and instance are static, so the fixture clears them around each test.
 */
#include "framework/host/debug/GUIDebug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/DebugDraw.h"
#include "platform/SceneObject.h"
#include "tests/host/HostFixture.h"

namespace HostTest {
namespace {

using LumHost::GUIDebug;
using ::testing::ElementsAre;

class GUIDebugTest : public HostFixture {
protected:
    GUIDebugTest() { GUIDebug::resetForTests(); }
    ~GUIDebugTest() override { GUIDebug::resetForTests(); }
};

TEST_F(GUIDebugTest, KeepsTheLast21TextsAndDrawsThemOldestFirst) {
    for (int i = 1; i <= 25; ++i) GUIDebug::LogString("line " + std::to_string(i));

    ASSERT_EQ(GUIDebug::mLines().size(), 21u);
    EXPECT_EQ(GUIDebug::mLines().front(), "line 5");
    EXPECT_EQ(GUIDebug::mLines().back(), "line 25");

    Platform::DebugDrawCapture capture;
    engine.step(0.1f);
    const auto drawn = capture.labelsOfFrame(0);
    ASSERT_EQ(drawn.size(), 21u);
    EXPECT_EQ(drawn.front(), "line 5");
}

TEST_F(GUIDebugTest, OneInstanceIsMadeOnDemandAndKeptAcrossLoads) {
    GUIDebug::LogString("a");
    // Clear drops the texts but leaves the instance that LogString made.
    GUIDebug::Clear();
    const auto instance = GUIDebug::mInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->sceneObject()->name(), "_GUIDebug");
    EXPECT_TRUE(GUIDebug::mLines().empty());

    engine.scene().loadEmpty();
    // After the scene change CreateInstance finds the existing instance and makes no second one.
    GUIDebug::CreateInstance();
    EXPECT_EQ(GUIDebug::mInstance(), instance);
}

TEST_F(GUIDebugTest, LogJoinsTheTextFormsWithCommas) {
    // A call without arguments still adds a line, an empty one.
    GUIDebug::Log();
    GUIDebug::Log(1, std::string("two"), true, 2.5f);
    EXPECT_THAT(GUIDebug::mLines(), ElementsAre("", "1, two, True, 2.5"));
}

// A plain TEST, so no fixture starts an engine; for the same reason the reset is done by hand.
TEST(GUIDebugWithoutEngineTest, NothingIsLoggedWhileTheApplicationIsNotPlaying) {
    GUIDebug::resetForTests();
    GUIDebug::LogString("lost");
    EXPECT_TRUE(GUIDebug::mLines().empty());
    EXPECT_EQ(GUIDebug::mInstance(), nullptr);
}

TEST_F(GUIDebugTest, DrawBoundsOutlinesTheBoxAtTheDepthOfItsCentre) {
    Platform::DebugDrawCapture capture;
    // The arguments are centre and size: x runs over 1 ± 1, so 0 to 2, and y over 2 ± 2, so 0 to
    // 4. The depth stays at the centre's 3, which leaves four edges instead of twelve.
    GUIDebug::DrawBounds(Platform::Bounds({1, 2, 3}, {2, 4, 6}));

    using V = Platform::Vector3;
    std::vector<std::pair<V, V>> segments;
    for (const auto& line : capture.lines()) {
        EXPECT_EQ(line.color, Platform::Color::red());
        segments.emplace_back(line.start, line.end);
    }
    EXPECT_THAT(segments, ElementsAre(std::pair{V{0, 0, 3}, V{2, 0, 3}}, std::pair{V{0, 0, 3}, V{0, 4, 3}},
                                      std::pair{V{2, 0, 3}, V{2, 4, 3}}, std::pair{V{0, 4, 3}, V{2, 4, 3}}));
}

}  // namespace
}  // namespace HostTest
