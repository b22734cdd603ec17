/*
 * Follows a pooled behaviour through BehaviourPool: generated or reused by pop, then cleared and
 * parked under the pool's root by push. The fixture's generator numbers the objects it makes, and
 * each object writes its start and clear calls into a shared trace, so tests can check which hooks
 * ran and in what order. Misuse and failing hooks are observed through a log capture, because the
 * pool reports them there instead of throwing.
 */
#include "framework/host/pool/BehaviourPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/host/pool/IPoolableBehaviour.h"
#include "platform/Behaviour.h"
#include "platform/SceneObject.h"
#include "tests/host/HostFixture.h"
#include "tests/support/LogCapture.h"

namespace HostTest {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

// A pooled behaviour that activates its object when the pool starts it, as
// the game's controllers do.
class Pooled final : public Platform::Behaviour, public LumHost::IPoolableBehaviour {
public:
    explicit Pooled(std::vector<std::string>& trace) : trace_(trace) {}

    // Activation happens here and not in the pool, so a taken object is active only because this
    // hook ran.
    void start_() override {
        trace_.push_back("start " + name());
        sceneObject()->setActive(true);
    }
    void clear() override {
        // Recorded before the possible throw, so a failing call still leaves its mark in the
        // trace.
        trace_.push_back("clear " + name());
        if (failClear) throw LumEngine::InvalidOperationException("clear failed");
    }
    [[nodiscard]] bool inPool() const override { return inPool_; }
    void setInPool(bool value) override { inPool_ = value; }

    bool failClear = false;

private:
    std::vector<std::string>& trace_;
    bool inPool_ = false;
};

class BehaviourPoolTest : public HostFixture {
protected:
    // The game's generators hand each new object its pool and mark it in.
    LumHost::BehaviourPool<Pooled> pool{"TowerPool", [this] {
                                            // made is raised before use, so the first object is
                                            // "tower1".
                                            auto object =
                                                Platform::SceneObject::create("tower" + std::to_string(++made));
                                            auto pooled = object->addComponent<Pooled>(trace);
                                            pooled->setInPool(true);
                                            return pooled;
                                        }};
    std::vector<std::string> trace;
    int made = 0;
    LumTest::LogCapture log;
};

TEST_F(BehaviourPoolTest, ATakenObjectIsDetachedMarkedOutAndStarted) {
    const auto tower = pool.pop();

    EXPECT_EQ(pool.root()->name(), "TowerPool");
    EXPECT_TRUE(pool.root()->keptAcrossLoads());
    EXPECT_EQ(tower->transform()->parent(), nullptr);
    EXPECT_FALSE(tower->inPool());
    EXPECT_TRUE(tower->sceneObject()->activeSelf());
    EXPECT_THAT(trace, ElementsAre("start tower1"));
}

TEST_F(BehaviourPoolTest, AReturnedObjectIsClearedDeactivatedAndParkedUnderTheRoot) {
    const auto tower = pool.pop();
    // Drops "start tower1", leaving only what push causes for the check below.
    trace.clear();

    pool.push(tower);

    EXPECT_TRUE(tower->inPool());
    EXPECT_FALSE(tower->sceneObject()->activeSelf());
    EXPECT_EQ(tower->transform()->parent(), pool.root()->transform());
    EXPECT_THAT(trace, ElementsAre("clear tower1"));
    // One object is parked, so pop must hand that one out again instead of generating another.
    EXPECT_EQ(pool.pop(), tower);
}

TEST_F(BehaviourPoolTest, ParkedObjectsSurviveASceneLoad) {
    pool.preload(2);
    // The parked objects live through the load because they sit under the root, which is kept
    // across loads.
    engine.scene().loadEmpty();
    EXPECT_EQ(pool.count(), 2);
    EXPECT_FALSE(pool.pop()->destroyed());
}

TEST_F(BehaviourPoolTest, PreloadStoresObjectsThatTheirGeneratorMarkedIn) {
    pool.preload(3);

    EXPECT_EQ(pool.count(), 3);
    EXPECT_EQ(pool.generatedNum(), 3);
    EXPECT_EQ(pool.root()->transform()->childCount(), 3);
    // The generator has already marked these objects as in the pool; storing them must not be
    // mistaken for a second push.
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(BehaviourPoolTest, ASecondPushOfOneObjectIsLoggedAndIgnored) {
    const auto tower = pool.pop();
    pool.push(tower);

    pool.push(tower);

    EXPECT_EQ(pool.count(), 1);
    ASSERT_THAT(log.errors(), SizeIs(1));
    EXPECT_THAT(log.errors()[0], ::testing::StartsWith("Error! Object is already in pool! "));
    // With one object parked, the second pop has to generate a new one. Had the repeated push
    // parked it twice, both pops would return the same object to two owners.
    const auto first = pool.pop();
    const auto second = pool.pop();
    EXPECT_NE(first, second);
}

TEST_F(BehaviourPoolTest, AFailingHookIsLoggedAndThePushGoesOn) {
    const auto tower = pool.pop();
    tower->failClear = true;

    pool.push(tower);

    EXPECT_THAT(log.exceptions(), ElementsAre("clear failed"));
    EXPECT_EQ(pool.count(), 1);
    // A clear that throws costs only a log entry; the object is still marked in and available for
    // the next pop.
    EXPECT_TRUE(tower->inPool());
}

TEST_F(BehaviourPoolTest, DisposeDestroysTheRootAndTheWaitingObjects) {
    pool.preload(2);
    // Leaves one object out and one waiting, so dispose can be seen to treat them differently.
    const auto out = pool.pop();
    // Taken before dispose, since the test still needs the root afterwards.
    const auto root = pool.root();

    pool.dispose();
    // Runs a frame so that the destruction requested by dispose has taken effect before it is
    // checked.
    engine.step(0.0f);

    EXPECT_TRUE(root->destroyed());
    EXPECT_FALSE(out->destroyed());  // a taken object belongs to its taker
    // The count turns to -1, which sets a disposed pool apart from one that has generated nothing.
    EXPECT_EQ(pool.generatedNum(), -1);
}

}  // namespace
}  // namespace HostTest
