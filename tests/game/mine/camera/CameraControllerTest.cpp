/*
 * Checks how the mine camera moves and where it stops: by fling, by dragging and by the left bar's
 * arrows. The fixture builds a mine with two open floors, enters the battle screen and sets the
 * camera up at the top. Tests then give input or call the camera and step the engine frame by
 * frame, as movement is applied per frame. A lower y means further down the mine. The resizer test
 * runs on its own engine and checks that the visible width does not depend on the screen's shape.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/PopupUIStack.h"
#include "game/mine/camera/CameraController.h"
#include "game/mine/root/BattleStates.h"
#include "game/shell/flow/DevStateMachine.h"
#include "platform/KeyCode.h"
#include "tests/game/mine/StationFixture.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;

// A popup that does nothing, used to have something on the popup stack.
class TestPopup final : public LumHost::UI::PopupPanelElement {
public:
    void cleanUp() override {}
};

// The mine of world "1" on the main mine screen, the camera set up at the top.
class CameraControllerTest : public StationFixture {
protected:
    void SetUp() override {
        buildMine(2);
        installBattleStates();
        initMachine();
        // The state machine must be in the battle screen before the camera is enabled, since the
        // camera is meant to move on that screen.
        goTo(TzState::Quarvel_Battle);
        ASSERT_EQ(current(), TzState::Quarvel_Battle);
        // As the battle initialisation leaves it.
        ASSERT_TRUE(camera());
        camera()->setEnabled(true);
        camera()->SetUpCamera();
        engine.step(1.0f / 60.0f);
    }
    // The stack is a singleton, so a popup left on it by a test that stopped early would hold the
    // camera still in the next one.
    void TearDown() override { LumHost::UI::PopupUIStack::resetForTests(); }

    static std::shared_ptr<CameraController> camera() { return CameraController::instance(); }
    static float y() { return camera()->y(); }
    void frames(int n) { engine.runFrames(n, 1.0f / 60.0f); }
};

TEST_F(CameraControllerTest, TheViewStaysBetweenTheTopAndTheBottomOfTheMine) {
    // ortho 8.55: the highest view has y 0.45.
    EXPECT_NEAR(camera()->topLimit(), 0.45f, 1e-5f);
    EXPECT_NEAR(y(), 0.45f, 1e-5f);
    EXPECT_NEAR(camera()->GetDragSpeedLimit(), 5.269737f / 0.5625f, 1e-4f);
    // Floor 29 stands at -142: the view's bottom may go 4.36 below it.
    EXPECT_NEAR(camera()->lowerLimit(), -142.0f + 8.55f - 4.36f, 1e-4f);
    // Two open floors: the down arrow's target puts the bottom edge at -15.
    EXPECT_NEAR(camera()->bottomTarget(), 8.55f - 15.0f, 1e-4f);
    unlockFloors(3);
    // One more open floor moves the target down by 5.
    EXPECT_NEAR(camera()->bottomTarget(), 8.55f - 20.0f, 1e-4f);
    unlockFloors(30);
    // With 30 floors the same steps of 5 would lead to about -146, below the lowest allowed view
    // at -137.81, so the target stops at that limit.
    EXPECT_NEAR(camera()->bottomTarget(), camera()->lowerLimit(), 1e-4f);
    EXPECT_NEAR(camera()->clamp(10.0f), 0.45f, 1e-5f);
    EXPECT_NEAR(camera()->clamp(-1000.0f), camera()->lowerLimit(), 1e-4f);
    EXPECT_FALSE(LeftBarArrows::instance().IsUpArrowEnabled());
    EXPECT_TRUE(LeftBarArrows::instance().IsDownArrowEnabled());
}

TEST_F(CameraControllerTest, AFlingSlowsDownAndStopsWithoutReversing) {
    camera()->setDragSpeed(-2.0f);
    const float start = y();
    int moving = 0;
    // Capped at 200 frames so that a fling that never stops fails the count below instead of
    // looping forever.
    for (int i = 0; i < 200 && camera()->dragSpeed() != 0.0f; ++i) {
        frames(1);
        ++moving;
        EXPECT_LE(camera()->dragSpeed(), 0.0f);
    }
    // 2 units a frame lose 0.02 a frame.
    EXPECT_NEAR(moving, 100, 2);
    // The speed falls evenly from 2 to 0 over about 100 frames, an average of 1 a frame, so the
    // view travels about 100 units. That is short of the lower limit, so the stop comes from the
    // slowdown.
    EXPECT_LT(y(), start - 90.0f);
}

TEST_F(CameraControllerTest, DraggingFollowsThePointerInScreenHeights) {
    auto& input = engine.input();
    input.setMousePosition(540.0f, 960.0f);
    input.pressKey(Platform::KeyCode::Mouse0);
    // The first frame of a press just takes the pointer's position as the starting point; nothing
    // moves yet.
    frames(1);
    EXPECT_NEAR(y(), 0.45f, 1e-5f);
    // The finger goes up a tenth of the screen: the view goes down.
    input.setMousePosition(540.0f, 960.0f + 192.0f);
    frames(1);
    // 192 of the screen's 1920 pixels are a tenth, and the drag limit of about 9.37 makes that a
    // step of about 0.94 units.
    const float step = 0.1f * camera()->GetDragSpeedLimit();
    EXPECT_NEAR(y(), 0.45f - step, 1e-4f);
    EXPECT_NEAR(camera()->dragSpeed(), -step, 1e-4f);
    input.releaseKey(Platform::KeyCode::Mouse0);
    // After the release the last drag speed carries on as a fling, so the view sinks further.
    frames(2);
    EXPECT_LT(y(), 0.45f - step);
}

TEST_F(CameraControllerTest, TheArrowsTravelOneUnitAFrameAndEndOnTheTarget) {
    camera()->GoToBottom();
    EXPECT_FALSE(LeftBarArrows::instance().IsDownArrowEnabled());
    // The way from 0.45 to -6.45 is 6.9 units, so at one unit a frame it takes seven frames, the
    // last one shortened to end on the target. 30 leaves plenty of room.
    frames(30);
    EXPECT_FLOAT_EQ(y(), camera()->bottomTarget());
    EXPECT_FALSE(camera()->arrowsMovingCamera());
    // Gives the arrows one more frame to follow the camera's final position.
    frames(1);
    EXPECT_TRUE(LeftBarArrows::instance().IsUpArrowEnabled());
    EXPECT_FALSE(LeftBarArrows::instance().IsDownArrowEnabled());
    camera()->GoToTop();
    frames(30);
    EXPECT_NEAR(y(), 0.45f, 1e-5f);
    EXPECT_FALSE(camera()->arrowsMovingCamera());
}

TEST_F(CameraControllerTest, NothingMovesWhileAPopupIsOpenOrInAnotherScreen) {
    camera()->setDragSpeed(-1.0f);
    const auto popup = std::make_shared<TestPopup>();
    LumHost::UI::PopupUIStack::instance().push(popup);
    const float start = y();
    frames(10);
    EXPECT_FLOAT_EQ(y(), start);
    // Neither the fling set above nor this arrow request may move the view while the popup is on
    // the stack.
    camera()->GoToBottom();
    frames(10);
    EXPECT_FLOAT_EQ(y(), start);
    LumHost::UI::PopupUIStack::instance().remove(*popup);
    // With the popup gone, a single frame is enough for the view to go down again.
    frames(1);
    EXPECT_LT(y(), start);
}

TEST(CameraResizerTest, EveryScreenShowsTheWidthOfAPortraitScreen) {
    Platform::Engine engine;
    const auto object = Platform::SceneObject::create("Camera");
    const auto camera = object->addComponent<Platform::Camera>();
    const auto resizer = object->addComponent<CameraResizer>();
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1080, 1920}, Case{1080, 2400}, Case{1536, 2048}}) {
        engine.device().screen().setResolution(c.width, c.height);
        // The size is half the view's height, so it must be 9.61875 / (2 x aspect): 8.55 for
        // 1080x1920, 10.6875 for the taller 1080x2400 and 6.4125 for 1536x2048.
        resizer->resizeOrthoSize();
        EXPECT_NEAR(2.0f * camera->orthographicSize * camera->aspect(), 9.61875f, 1e-4f) << c.width << "x" << c.height;
    }
}

TEST_F(CameraControllerTest, DuringTheTutorialTheCameraIsSetUpAtItsFixedPosition) {
    shellGame().tutorialActive = [] { return true; };
    // Set up again because the fixture has already placed the camera at the top. The tutorial hook
    // is read by this call, so the later call with the hook off goes back to the top.
    camera()->SetUpCamera();
    const Platform::Vector3 fixed = camera()->transform()->position();
    EXPECT_FLOAT_EQ(fixed.x, 0.0f);
    EXPECT_FLOAT_EQ(fixed.y, 0.0f);
    EXPECT_FLOAT_EQ(fixed.z, -10.0f);
    shellGame().tutorialActive = [] { return false; };
    camera()->SetUpCamera();
    EXPECT_NEAR(y(), 0.45f, 1e-5f);  // the top of the mine again
}

}  // namespace
}  // namespace MineTest
