/*
 * Checks the bounty camera's drag and its limits, what a second camera does to the shared
 * instance, and how the monster pools treat a name they already know. The camera tests set the
 * view size or feed pointer input, step the engine and read the position back. Scrolling has to be
 * checked once before a drag works, because the camera starts with its control off.
 */
#include <gtest/gtest.h>

#include "platform/KeyCode.h"
#include "tests/game/modes/bounty/BountyLaneFixture.h"

namespace BountyTest {
namespace {

class BountyCameraTest : public BountyLaneFixture {
protected:
    // Asks for the instance on each call, so after a second scene is made this returns the new
    // camera.
    static std::shared_ptr<BountyCameraController> camera() { return BountyCameraController::instance(); }
    static float y() { return camera()->transform()->position().y; }
    void frames(int n) { engine.runFrames(n, 1.0f / 60.0f); }
};

TEST_F(BountyCameraTest, TheDragIsOnExactlyWhenTheMapIsTallerThanTheView) {
    ASSERT_TRUE(camera());
    // Off after the start whatever the room.
    EXPECT_FALSE(camera()->cameraControl());
    EXPECT_NEAR(camera()->dragSpeedLimit(), 5.269737f / camera()->bountyCamera()->aspect(), 1e-4f);
    struct Case {
        float ortho;
        bool drag;
    };
    // The limits are 515.2 - size and 495.2 + size, so they meet at 505.2 when the size is 10. At
    // 9.99 a gap of 0.02 is left and the drag is on; at 10 there is no room, and at 12 the limits
    // have crossed.
    for (const Case c : {Case{8.55f, true}, Case{9.99f, true}, Case{10.0f, false}, Case{12.0f, false}}) {
        camera()->bountyCamera()->orthographicSize = c.ortho;
        camera()->CheckCameraScrolling();
        EXPECT_EQ(camera()->cameraControl(), c.drag) << c.ortho;
        EXPECT_FLOAT_EQ(camera()->topLimit(), 515.2f - c.ortho);
        EXPECT_FLOAT_EQ(camera()->botLimit(), 495.2f + c.ortho);
    }
}

TEST_F(BountyCameraTest, ADragFollowsThePointerWithinTheLimitsAndResetGoesBack) {
    camera()->CheckCameraScrolling();
    ASSERT_TRUE(camera()->cameraControl());
    const float start = y();
    auto& input = engine.input();
    input.setMousePosition(540.0f, 960.0f);
    input.pressKey(Platform::KeyCode::Mouse0);
    frames(1);
    // The frame of the press only takes the pointer's position as the start of the drag, so
    // nothing moves yet.
    EXPECT_FLOAT_EQ(y(), start);
    // A tenth of the screen down: the view goes up.
    input.setMousePosition(540.0f, 960.0f - 192.0f);
    frames(1);
    const float step = 0.1f * camera()->dragSpeedLimit();
    // The step is cut at the top limit, which may be nearer than a tenth of the drag speed limit.
    EXPECT_NEAR(y(), std::min(start + step, camera()->topLimit()), 1e-3f);
    EXPECT_NEAR(camera()->dragSpeed(), step, 1e-3f);
    // Far further: held at each limit.
    input.setMousePosition(540.0f, -5000.0f);
    frames(1);
    EXPECT_FLOAT_EQ(y(), camera()->topLimit());
    input.setMousePosition(540.0f, 20000.0f);
    frames(1);
    EXPECT_FLOAT_EQ(y(), camera()->botLimit());
    // Ends the drag so that the pointer no longer moves the camera when it is reset.
    input.releaseKey(Platform::KeyCode::Mouse0);

    camera()->ResetCameraPosition();
    EXPECT_EQ(camera()->transform()->position(), camera()->cameraStartingPos());
    camera()->SetCameraControl(false);
    input.pressKey(Platform::KeyCode::Mouse0);
    frames(1);
    // With control on, this jump from 20000 to 0 would move the view; with control off the camera
    // stays at its start.
    input.setMousePosition(540.0f, 0.0f);
    frames(1);
    EXPECT_EQ(camera()->transform()->position(), camera()->cameraStartingPos());
}

TEST_F(BountyCameraTest, ASecondCameraIsLoggedAndTakesOver) {
    // Keeping the first camera alive makes the comparison below one between two existing objects.
    const auto first = camera();
    const auto second = makeScene();
    EXPECT_TRUE(lumLog.contains("Duplicated Bounty CameraController Instance"));
    EXPECT_NE(camera(), first);
    EXPECT_EQ(camera()->sceneObject()->transform()->root(), second->transform());
}

TEST_F(BountyCameraTest, AKnownTemplateNameKeepsItsPoolAndIsOnlyPreloaded) {
    auto& pools = BountyMonsterControllerPool::instance();
    ASSERT_TRUE(pools.isAssetLoaded("bounty_monster_1"));
    EXPECT_FALSE(pools.isAssetLoaded("bounty_monster_2"));
    auto& pool = pools.pool("bounty_monster_1");
    EXPECT_EQ(pool.generatedNum(), 1);
    // The name is known but the template differs. The existing pool is kept and filled up to 3 in
    // total, not 1 + 3, and its instances still carry the first template's name.
    pools.initialize("bounty_monster_1", engine.resources().load<Platform::SceneObject>("BountyMission/Monsters/bounty_monster_3"), 3);
    EXPECT_EQ(&pools.pool("bounty_monster_1"), &pool);
    EXPECT_EQ(pool.generatedNum(), 3);
    EXPECT_EQ(pools.getControllerInstance("bounty_monster_1")->sceneObject()->name().rfind("bounty_monster_1", 0), 0u);
}

}  // namespace
}  // namespace BountyTest
