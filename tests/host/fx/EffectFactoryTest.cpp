/*
 * Follows pooled effects from loading their template to their return. The first initEffectPool or
 * emitEffect for a name starts the load, and later calls for that name share its outcome, good or
 * bad. An emit takes an object from the pool and wraps it in an EffectObject, whose cancel gives
 * it back, called by hand or when the duration runs out. Loading takes frames, so tests step the
 * engine before reading a future; once the pool exists, an emit settles at once.
 */
#include "framework/host/fx/EffectFactory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "framework/foundation/LumException.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/host/pool/MaxCappedSceneObjectPool.h"
#include "framework/host/scheduler/InstallSchedulerFactory.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "tests/host/HostFixture.h"
#include "tests/support/LogCapture.h"

namespace HostTest {
namespace {

using LumEngine::fx::EffectFactory;
using LumEngine::fx::EffectObject;
using ::testing::ElementsAre;

class EffectFactoryTest : public HostFixture {
protected:
    EffectFactoryTest() {
        LumEngine::scheduler::SchedulerFactory::resetForTests();
        LumHost::scheduler::installSchedulerFactory();
        EffectFactory::resetForTests();
        // The resources belong to this test's engine, so the template has to be registered anew
        // for each test.
        engine.resources().add("FX/Spark", Platform::SceneObject::createTemplate("Spark"));
    }
    ~EffectFactoryTest() override {
        // The reverse of the set-up: the effect factory is reset while the scheduler factory is
        // still in place.
        EffectFactory::resetForTests();
        LumEngine::scheduler::SchedulerFactory::resetForTests();
    }

    // The pool of the name, once its template has loaded.
    std::shared_ptr<EffectFactory::Pool> poolOf(const std::string& name, std::int32_t size, bool capped) {
        const auto made = factory().initEffectPool(name, size, capped);
        engine.runFrames(2);
        // Only the call that creates the pool yields the pool itself. For a known name the result
        // holds a bool and this cast would throw, so use poolOf once per name in a test.
        return std::any_cast<std::shared_ptr<EffectFactory::Pool>>(made.value());
    }

    // The effect an emit resolved with, after the frames a load takes.
    std::shared_ptr<EffectObject> emitted(const EffectFactory::EffectFuture& future) {
        engine.runFrames(2);
        // Meant for emits that succeed; failing ones are checked on the future itself.
        return future.value();
    }

    static EffectFactory& factory() { return EffectFactory::instance(); }
    LumTest::LogCapture log;
};

TEST_F(EffectFactoryTest, TwoEmitsOfANewNameShareOneLoadAndBothResolve) {
    const auto first = factory().emitEffect("FX/Spark", 0.0f, nullptr);
    // Asked for while the first load is still pending. The single child under parentGO below shows
    // that no second pool was made.
    const auto second = factory().emitEffect("FX/Spark", 0.0f, nullptr);
    EXPECT_FALSE(first.isCompleted());

    engine.runFrames(2);

    ASSERT_TRUE(first.isSuccess());
    ASSERT_TRUE(second.isSuccess());
    EXPECT_NE(first.value()->sceneObject(), second.value()->sceneObject());
    ASSERT_EQ(factory().parentGO()->transform()->childCount(), 1);
    EXPECT_EQ(factory().parentGO()->transform()->getChild(0)->sceneObject()->name(), "SparkPool");
    EXPECT_TRUE(factory().parentGO()->keptAcrossLoads());
}

TEST_F(EffectFactoryTest, AnEffectReturnsToItsPoolOnceHoweverOftenItIsCancelled) {
    const auto pool = poolOf("FX/Spark", 1, false);
    const auto effect = emitted(factory().emitEffect("FX/Spark", 0.5f, nullptr));
    // count() is the number of idle objects: the one made in advance is now in use.
    EXPECT_EQ(pool->count(), 0);

    effect->cancel();
    // The first cancel has already let go of the scene object, so the second has nothing to
    // return. Otherwise the count would reach 2 with a single object.
    effect->cancel();
    EXPECT_EQ(pool->count(), 1);
    EXPECT_EQ(effect->sceneObject(), nullptr);
    engine.runFor(1.0f);  // the duration's cancel comes too
    EXPECT_EQ(pool->count(), 1);
}

TEST_F(EffectFactoryTest, AnEffectReturnsByItselfWhenItsDurationRunsOut) {
    const auto pool = poolOf("FX/Spark", 1, false);
    const auto effect = emitted(factory().emitEffect("FX/Spark", 0.5f, nullptr));
    // Kept separately, because the effect gives up its scene object when it returns to the pool.
    const auto object = effect->sceneObject();

    engine.runFor(0.25f);
    EXPECT_TRUE(object->activeSelf());
    // 0.25 and 0.5 together pass the duration of 0.5, so the object is back and inactive without a
    // cancel from the test.
    engine.runFor(0.5f);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(pool->count(), 1);
}

TEST_F(EffectFactoryTest, ACappedPoolFailsEmitsBeyondItsCapUntilAnEffectIsCancelled) {
    static_cast<void>(poolOf("FX/Spark", 2, true));
    // A duration of 0 sets no timed return; the effect holds its place until it is cancelled.
    const auto a = emitted(factory().emitEffect("FX/Spark", 0.0f, nullptr));
    const auto b = emitted(factory().emitEffect("FX/Spark", 0.0f, nullptr));

    // Both places are taken, so the future fails at once, with no frames run. The pool does not
    // grow and the emit does not wait.
    const auto third = factory().emitEffect("FX/Spark", 0.0f, nullptr);
    ASSERT_TRUE(third.isFailure());
    EXPECT_EQ(LumEngine::exceptionMessage(third.exception()), "Effect [FX/Spark] has been max capped");

    a->cancel();
    EXPECT_TRUE(factory().emitEffect("FX/Spark", 0.0f, nullptr).isSuccess());
}

TEST_F(EffectFactoryTest, ACancelledEffectGoesBackEvenWhenItWasDeactivated) {
    const auto pool = poolOf("FX/Spark", 1, false);
    const auto effect = emitted(factory().emitEffect("FX/Spark", 0.0f, nullptr));
    // Being inactive must not be taken as already returned, or the object would be lost to the
    // pool.
    effect->sceneObject()->setActive(false);

    effect->cancel();

    EXPECT_EQ(pool->count(), 1);
}

TEST_F(EffectFactoryTest, ADestroyedEffectStillFreesItsPlaceInACappedPool) {
    // The cast succeeds only for a pool created with capped set to true.
    const auto pool = std::dynamic_pointer_cast<LumHost::MaxCappedSceneObjectPool>(poolOf("FX/Spark", 1, true));
    ASSERT_NE(pool, nullptr);
    const auto effect = emitted(factory().emitEffect("FX/Spark", 0.0f, nullptr));
    Platform::destroyImmediate(effect->sceneObject());

    effect->cancel();

    // The place is freed although the object is gone: none are in use and none are idle. The next
    // emit therefore has to make a new object, and the cap of 1 allows it.
    EXPECT_EQ(pool->currentCount(), 0);
    EXPECT_EQ(pool->count(), 0);
    EXPECT_TRUE(factory().emitEffect("FX/Spark", 0.0f, nullptr).isSuccess());
}

TEST_F(EffectFactoryTest, AMissingTemplateFailsThePoolOnceAndEveryEmitWithIt) {
    const auto pool = factory().initEffectPool("FX/None", 3, false);
    const auto emit = factory().emitEffect("FX/None", 0.0f, nullptr);
    engine.runFrames(2);

    ASSERT_TRUE(pool.isFailure());
    EXPECT_EQ(LumEngine::exceptionMessage(pool.exception()), "Effect template not found: FX/None");
    ASSERT_TRUE(emit.isFailure());
    EXPECT_EQ(LumEngine::exceptionMessage(emit.exception()), "Effect template not found: FX/None");
    // No frames are run before this check: the failed load is remembered for the name, so the emit
    // fails straight away. It adds no second log entry either.
    EXPECT_TRUE(factory().emitEffect("FX/None", 0.0f, nullptr).isFailure());
    EXPECT_THAT(log.exceptions(), ElementsAre("Effect template not found: FX/None"));
}

TEST_F(EffectFactoryTest, AKnownNameKeepsItsPool) {
    const auto pool = poolOf("FX/Spark", 1, true);

    // The new size of 9 and the uncapped flag are ignored: the pool stays capped with 1 object
    // generated, and the result is a plain true instead of a pool.
    const auto again = factory().initEffectPool("FX/Spark", 9, false);

    ASSERT_TRUE(again.isSuccess());
    EXPECT_EQ(std::any_cast<bool>(again.value()), true);
    EXPECT_NE(std::dynamic_pointer_cast<LumHost::MaxCappedSceneObjectPool>(pool), nullptr);
    EXPECT_EQ(pool->generatedNum(), 1);
}

TEST_F(EffectFactoryTest, EffectsArePlacedInTheWorldOrUnderATransform) {
    static_cast<void>(poolOf("FX/Spark", 2, false));
    const auto rotation = Platform::Quaternion::euler(0.0f, 90.0f, 0.0f);
    const auto inWorld = emitted(factory().emitEffectToWorld("FX/Spark", 0.0f, {1, 2, 3}, rotation));
    EXPECT_EQ(inWorld->sceneObject()->transform()->position(), (Platform::Vector3{1, 2, 3}));
    // Placing an effect in the world sets its position but leaves it under its pool's object.
    EXPECT_EQ(inWorld->sceneObject()->transform()->parent()->sceneObject()->name(), "SparkPool");

    const auto holder = Platform::SceneObject::create("tower");
    holder->transform()->setPosition({10, 0, 0});
    // The position is taken relative to the given transform: {0, 1, 0} under a holder at {10, 0,
    // 0} ends up at {10, 1, 0}.
    const auto attached = emitted(factory().emitEffectAtTransform(
        "FX/Spark", 0.0f, {0, 1, 0}, Platform::Quaternion::identity(), holder->transform()));
    EXPECT_EQ(attached->sceneObject()->transform()->parent(), holder->transform());
    EXPECT_EQ(attached->sceneObject()->transform()->position(), (Platform::Vector3{10, 1, 0}));
}

}  // namespace
}  // namespace HostTest
