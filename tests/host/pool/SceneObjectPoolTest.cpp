/*
 * Checks the component pools that fill themselves on construction and keep waiting objects
 * inactive under a parent object. Each object passes through the clear step when it is preloaded
 * and again when it is pushed, and pop activates it unless that is switched off. Both the
 * generator-driven pool and the underlying one with an explicit parent and clear action are
 * covered, including a clear action that throws.
 */
#include "framework/host/pool/SceneObjectPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/foundation/LumException.h"
#include "framework/host/pool/GeneratorSceneObjectPool.h"
#include "framework/host/pool/PoolSceneObject.h"
#include "platform/SceneObject.h"
#include "tests/host/HostFixture.h"
#include "tests/support/LogCapture.h"

namespace HostTest {
namespace {

using ::testing::ElementsAre;

// A pooled object that counts its resets.
class Spark final : public LumHost::PoolSceneObject {
public:
    void clear() override { ++clears; }
    int clears = 0;
};

class SceneObjectPoolTest : public HostFixture {
protected:
    // Returns the component, not the scene object; the pool reaches the object through it.
    static std::shared_ptr<Spark> makeSpark() { return Platform::SceneObject::create("spark")->addComponent<Spark>(); }
    LumTest::LogCapture log;
};

TEST_F(SceneObjectPoolTest, PreloadedObjectsWaitInactiveUnderTheirParent) {
    // The 3 is the number preloaded by the constructor, so the children exist before any pop.
    LumHost::GeneratorSceneObjectPool<Spark> pool(makeSpark, 3);

    EXPECT_EQ(pool.parent()->name(), "SceneObjectPool");
    EXPECT_TRUE(pool.parent()->keptAcrossLoads());
    ASSERT_EQ(pool.parent()->transform()->childCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(pool.parent()->transform()->getChild(i)->sceneObject()->activeSelf());
}

TEST_F(SceneObjectPoolTest, ATakenObjectIsActivatedWhereItWaitedAndAReturnedOneIsCleared) {
    LumHost::GeneratorSceneObjectPool<Spark> pool(makeSpark, 1);

    const auto spark = pool.pop();
    EXPECT_TRUE(spark->sceneObject()->activeSelf());
    // Taking an object does not detach it: it stays under the pool's parent until its user moves
    // it.
    EXPECT_EQ(spark->transform()->parent(), pool.parent()->transform());

    // Moved away first, so that the parent check after the push proves that push puts the object
    // back.
    spark->transform()->setParent(nullptr);
    pool.push(spark);
    EXPECT_EQ(spark->clears, 2);  // once when preloaded, once now
    EXPECT_FALSE(spark->sceneObject()->activeSelf());
    EXPECT_EQ(spark->transform()->parent(), pool.parent()->transform());
}

TEST_F(SceneObjectPoolTest, WithoutAutoActivationTakenObjectsStayInactive) {
    LumHost::GeneratorSceneObjectPool<Spark> pool(makeSpark, 1);
    pool.setAutoActivate(false);
    EXPECT_FALSE(pool.pop()->sceneObject()->activeSelf());

    pool.setAutoActivate(true);
    // The only preloaded object was taken above and never returned, so this pop generates a new
    // one, which must be activated as well.
    EXPECT_TRUE(pool.pop()->sceneObject()->activeSelf());
}

TEST_F(SceneObjectPoolTest, AFailingClearActionIsLoggedAndTheObjectStillWaits) {
    const auto parent = Platform::SceneObject::create("parent");
    // The preload of 1 runs the throwing action inside the constructor. The exception is logged
    // instead of escaping, so the pool is still built and holds its object.
    LumHost::SceneObjectPool<Spark> pool(
        parent, makeSpark, [](Spark&) { throw LumEngine::InvalidOperationException("clear failed"); }, 1);

    EXPECT_THAT(log.exceptions(), ElementsAre("clear failed"));
    EXPECT_EQ(pool.count(), 1);
}

TEST_F(SceneObjectPoolTest, DisposeDestroysTheParent) {
    LumHost::GeneratorSceneObjectPool<Spark> pool(makeSpark, 2);
    const auto parent = pool.parent();

    pool.dispose();
    // One frame passes so the parent's destruction is complete when it is checked.
    engine.step(0.0f);

    EXPECT_TRUE(parent->destroyed());
    // Disposing also empties the list of waiting objects, so none of the destroyed ones can be
    // counted or handed out.
    EXPECT_EQ(pool.count(), 0);
}

}  // namespace
}  // namespace HostTest
