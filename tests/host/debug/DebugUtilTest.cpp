/*
 * Checks the debug spheres that showSphereAt places in the scene: one per colour, moved by later
 * calls and hidden after a given number of frames. The tests find them among the scene roots by
 * name prefix. DebugUtil and the scheduler factory keep state across tests, so the fixture resets
 * both before and after, and installs the factory before any sphere is shown.
 */
#include "framework/host/debug/DebugUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/host/scheduler/InstallSchedulerFactory.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "tests/host/HostFixture.h"

namespace HostTest {
namespace {

using LumHost::DebugUtil;
using Platform::Color;
using Platform::Vector3;

class DebugUtilTest : public HostFixture {
protected:
    DebugUtilTest() {
        LumEngine::scheduler::SchedulerFactory::resetForTests();
        LumHost::scheduler::installSchedulerFactory();
        DebugUtil::resetForTests();
    }
    ~DebugUtilTest() override {
        // DebugUtil is reset first, while the scheduler factory is still installed.
        DebugUtil::resetForTests();
        LumEngine::scheduler::SchedulerFactory::resetForTests();
    }

    // The debug spheres in the scene.
    [[nodiscard]] std::vector<std::shared_ptr<Platform::SceneObject>> spheres() const {
        std::vector<std::shared_ptr<Platform::SceneObject>> found;
        for (const auto& root : Platform::Engine::current().scene().roots())
            if (!root->destroyed() && root->name().starts_with("debuggingSphere_")) found.push_back(root);
        return found;
    }
};

TEST_F(DebugUtilTest, OneSpherePerColourFollowsTheLatestCall) {
    DebugUtil::showSphereAt({1, 0, 0}, Color::red(), 0);
    DebugUtil::showSphereAt({4, 5, 6}, Color::red(), 0);
    DebugUtil::showSphereAt({0, 0, 0}, Color::blue(), 0);

    const auto all = spheres();
    ASSERT_EQ(all.size(), 2u);
    // Taking the first entry as red relies on the roots being listed in order of creation.
    const auto& red = all[0];
    EXPECT_EQ(red->name(), "debuggingSphere_" + Color::red().toString());
    EXPECT_EQ(red->transform()->position(), (Vector3{4, 5, 6}));
    EXPECT_EQ(red->transform()->localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(red->getComponent<Platform::Renderer>()->material().color(), Color::red());
    EXPECT_TRUE(red->keptAcrossLoads());
    EXPECT_TRUE(red->activeSelf());
}

TEST_F(DebugUtilTest, ASphereHidesAfterItsFramesUnlessALaterCallCancelsTheHide) {
    // The scale is set before the sphere is made and replaces the default of 0.5 seen above; it
    // lasts until the reset.
    DebugUtil::setGlobalScale({2, 2, 2});
    DebugUtil::showSphereAt({}, Color::green(), 3);
    const auto green = spheres().at(0);
    EXPECT_EQ(green->transform()->localScale(), (Vector3{2, 2, 2}));
    engine.runFrames(3);
    EXPECT_FALSE(green->activeSelf());

    DebugUtil::showSphereAt({}, Color::green(), 5);
    engine.runFrames(2);
    // The hide was due after 5 frames and 2 have passed. A frame count of 0 cancels it and sets no
    // new one, so the sphere is still active after 10 more.
    DebugUtil::showSphereAt({}, Color::green(), 0);
    engine.runFrames(10);
    EXPECT_TRUE(green->activeSelf());
}

}  // namespace
}  // namespace HostTest
