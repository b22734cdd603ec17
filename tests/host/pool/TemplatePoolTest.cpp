/*
 * Tests the pools that copy a template object. The basic pool names its parent after the template
 * and reuses a marker component the template already has; the custom pool hands out a chosen
 * component of each copy; the capped pool also tracks which copies are out and returns null once
 * its limit is reached. The fixture supplies the template and a log capture, and the tests check
 * that copying leaves the template itself alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/host/pool/BasicSceneObjectPool.h"
#include "framework/host/pool/CustomSceneObjectPool.h"
#include "framework/host/pool/MaxCappedSceneObjectPool.h"
#include "framework/host/pool/PoolSceneObject.h"
#include "platform/Object.h"
#include "platform/SceneObject.h"
#include "tests/host/HostFixture.h"
#include "tests/support/LogCapture.h"

namespace HostTest {
namespace {

using ::testing::SizeIs;

// Adds nothing to its base, so a test can tell a marker of its own type from the plain one.
class Glow final : public LumHost::PoolSceneObject {};

class TemplatePoolFixture : public HostFixture {
protected:
    std::shared_ptr<Platform::SceneObject> spark = Platform::SceneObject::createTemplate("Spark");
    LumTest::LogCapture log;
};

class BasicSceneObjectPoolTest : public TemplatePoolFixture {};

TEST_F(BasicSceneObjectPoolTest, CopiesWaitUnderAParentNamedAfterTheTemplateAndSurviveLoads) {
    LumHost::BasicSceneObjectPool pool(spark, 2);

    EXPECT_EQ(pool.parent()->name(), "SparkPool");
    EXPECT_EQ(pool.parent()->transform()->childCount(), 2);
    engine.scene().loadEmpty();
    const auto copy = pool.pop();
    EXPECT_FALSE(copy->destroyed());
    EXPECT_NE(copy->sceneObject(), spark);
    EXPECT_TRUE(copy->sceneObject()->activeInHierarchy());
}

TEST_F(BasicSceneObjectPoolTest, ATemplatesOwnMarkerIsHandedOutInsteadOfANewOne) {
    // Has to be added before the first copy is made, as copies take over the template's
    // components.
    spark->addComponent<Glow>();
    // Nothing is preloaded, so the pop below makes the first copy.
    LumHost::BasicSceneObjectPool pool(spark, 0);

    const auto copy = pool.pop();
    EXPECT_NE(std::dynamic_pointer_cast<Glow>(copy), nullptr);
    // The copy carries one marker, so the pool did not add a second beside the Glow it inherited.
    EXPECT_THAT(copy->sceneObject()->getComponents<LumHost::PoolSceneObject>(), SizeIs(1));
}

TEST_F(BasicSceneObjectPoolTest, CustomPoolHandsOutTheRequestedComponentOfEachCopy) {
    const auto root = Platform::SceneObject::create("effects");
    // The template has no Glow, so the pool has to add one to each copy it makes.
    LumHost::CustomSceneObjectPool<Glow> pool(root, spark, 1);

    const auto glow = pool.pop();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->transform()->parent(), root->transform());
    EXPECT_EQ(spark->getComponent<Glow>(), nullptr);  // the template is left alone
}

class MaxCappedSceneObjectPoolTest : public TemplatePoolFixture {};

TEST_F(MaxCappedSceneObjectPoolTest, HandsOutAtMostItsCapAtATime) {
    LumHost::MaxCappedSceneObjectPool pool(spark, 3);
    EXPECT_EQ(pool.parent()->transform()->childCount(), 3);
    EXPECT_EQ(pool.currentCount(), 0);

    const auto a = pool.pop();
    const auto b = pool.pop();
    const auto c = pool.pop();
    ASSERT_TRUE(a && b && c);
    // With three copies out the cap is reached, and the pool answers with null instead of
    // generating a fourth. Callers must be ready for that.
    EXPECT_EQ(pool.pop(), nullptr);
    EXPECT_EQ(pool.currentCount(), 3);

    pool.push(b);
    EXPECT_EQ(pool.currentCount(), 2);
    EXPECT_EQ(pool.pop(), b);
    // Returning and retaking b went through the parked copies, so the total generated is still 3.
    EXPECT_EQ(pool.generatedNum(), 3);
}

TEST_F(MaxCappedSceneObjectPoolTest, OnlyObjectsItHandedOutFreeAPlace) {
    LumHost::MaxCappedSceneObjectPool pool(spark, 2);
    LumHost::BasicSceneObjectPool other(spark, 1);
    const auto mine = pool.pop();

    // A copy from another pool is refused: it is not parked and frees no place. The second push of
    // mine is refused too, which accounts for the two errors, and the count of 2 is made up of
    // this pool's own copies.
    pool.push(other.pop());
    pool.push(mine);
    pool.push(mine);

    EXPECT_EQ(pool.currentCount(), 0);
    EXPECT_EQ(pool.count(), 2);
    EXPECT_THAT(log.errors(), SizeIs(2));
    // Two different objects show that the repeated push did not park mine twice.
    EXPECT_NE(pool.pop(), pool.pop());
}

TEST_F(MaxCappedSceneObjectPoolTest, ADestroyedCopyFreesItsPlaceWithoutBeingParkedAgain) {
    LumHost::MaxCappedSceneObjectPool pool(spark, 1);
    const auto copy = pool.pop();
    // Destroyed at once and not at the end of a frame, so push already receives a dead object.
    Platform::destroyImmediate(copy->sceneObject());

    pool.push(copy);

    EXPECT_EQ(pool.currentCount(), 0);
    EXPECT_EQ(pool.count(), 0);
    // With a cap of 1 this would be null if the dead copy still held its place; as nothing is
    // parked, a new copy is made.
    const auto fresh = pool.pop();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->destroyed());
}

TEST_F(MaxCappedSceneObjectPoolTest, ALaterPreloadParksTheNewCopies) {
    LumHost::MaxCappedSceneObjectPool pool(spark, 2);
    pool.preload(4);
    // Two copies were parked by the constructor, so preload fills up to a total of 4 rather than
    // adding 4. The total may exceed the cap of 2, which limits only the copies that are out.
    EXPECT_EQ(pool.count(), 4);
    EXPECT_TRUE(log.errors().empty());
}

}  // namespace
}  // namespace HostTest
