/*
 * Copies object trees with instantiate and checks what the copy takes over, where it is placed and
 * when it wakes. The fixture builds a template, Tower with a child Gun, whose probes refer to each
 * other and to an object outside the tree. The probes write their awake calls into a static trail,
 * which shows that templates stay asleep and copies wake. Further tests cover copies of components
 * and live objects, the freeing of destroyed copies and the inputs that are refused.
 */
#include "platform/Instantiate.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/EngineException.h"
#include "tests/platform/Trail.h"
#include "tests/platform/scene/Probe.h"

namespace {

using namespace Platform;
using PlatformTest::Marker;
using PlatformTest::Probe;

class InstantiateTest : public ::testing::Test {
protected:
    InstantiateTest() {
        // The trail is static and would otherwise still hold lines from the test before.
        Probe::trail().clear();
        tower = SceneObject::createTemplate("Tower");
        towerProbe = tower->addComponent<Probe>();
        gun = SceneObject::createTemplate("Gun");
        gun->transform()->setParent(tower->transform(), false);
        gun->transform()->setLocalPosition({0, 2, 0});
        gun->setLayer(5);
        gun->setTag("Weapon");
        gunProbe = gun->addComponent<Probe>();
        // Disabled so that the tests can see the flag copied and the probe woken all the same.
        gunProbe->setEnabled(false);
        gun->addComponent<Marker>();
        towerProbe->count = 3;
        towerProbe->label = "tower";
        towerProbe->ids = {1, 2};
        // Three kinds of reference are set up: to an object inside the tree, to a component inside
        // the tree and, for the gun's probe, to an object outside it. The first two must be
        // redirected in a copy, the last must not.
        towerProbe->target = gun;
        towerProbe->buddy = gunProbe;
        gunProbe->target = outside;
    }

    // Declared first because outside is created by its initializer, which runs in declaration
    // order and needs the engine in place.
    Engine engine;
    std::shared_ptr<SceneObject> outside = SceneObject::create("Outside");
    std::shared_ptr<SceneObject> tower;
    std::shared_ptr<Probe> towerProbe;
    std::shared_ptr<SceneObject> gun;
    std::shared_ptr<Probe> gunProbe;
};

TEST_F(InstantiateTest, TemplatesStayDormant) {
    EXPECT_TRUE(tower->isTemplate());
    EXPECT_TRUE(gun->isTemplate());
    EXPECT_TRUE(tower->activeSelf());
    // A template keeps its own active flag but does not count as active in the hierarchy, and that
    // is why nothing wakes.
    EXPECT_FALSE(gun->activeInHierarchy());
    engine.runFrames(2);
    EXPECT_TRUE(Probe::trail().empty());
    EXPECT_EQ(std::count(engine.scene().roots().begin(), engine.scene().roots().end(), tower), 0);
}

TEST_F(InstantiateTest, CopiesTheTreeAndPointsInnerReferencesIntoTheCopy) {
    const auto copy = instantiate(tower);
    ASSERT_NE(copy, tower);
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_TRUE(copy->activeInHierarchy());
    ASSERT_EQ(copy->transform()->childCount(), 1);
    const auto gunCopy = copy->transform()->getChild(0)->sceneObject();
    EXPECT_NE(gunCopy, gun);
    EXPECT_EQ(gunCopy->name(), "Gun");
    EXPECT_EQ(gunCopy->layer(), 5);
    EXPECT_EQ(gunCopy->tag(), "Weapon");
    EXPECT_EQ(gunCopy->transform()->localPosition(), (Vector3{0, 2, 0}));
    EXPECT_NE(gunCopy->getComponent<Marker>(), nullptr);

    const auto probe = copy->getComponent<Probe>();
    const auto gunCopyProbe = gunCopy->getComponent<Probe>();
    EXPECT_EQ(probe->count, 3);
    EXPECT_EQ(probe->label, "tower");
    EXPECT_EQ(probe->ids, (std::vector<int>{1, 2}));
    // Redirected to the copied gun; a plain copy of the pointer would still lead into the
    // template.
    EXPECT_EQ(probe->target, gunCopy);
    EXPECT_EQ(probe->buddy, gunCopyProbe);
    EXPECT_EQ(gunCopyProbe->target, outside);  // outside the copied tree: kept
    EXPECT_FALSE(gunCopyProbe->enabled());
    // Woken once the whole copy existed; the disabled probe wakes too.
    EXPECT_EQ(Probe::trail(), (std::vector<std::string>{"awake Tower children 1", "awake Gun children 0"}));
    EXPECT_EQ(towerProbe->target, gun);  // the original is untouched
}

TEST_F(InstantiateTest, PlacesUnderAParentOrAtAWorldPose) {
    const auto holder = SceneObject::create("Holder");
    holder->transform()->setLocalPosition({10, 0, 0});
    tower->transform()->setLocalPosition({1, 0, 0});

    // Without the flag the local position is kept: 1 under a holder at 10, so the copy stands at
    // 11 in the world.
    const auto local = instantiate(tower, holder->transform());
    EXPECT_EQ(local->transform()->parent(), holder->transform());
    EXPECT_EQ(local->transform()->localPosition(), (Vector3{1, 0, 0}));

    // With true the world position is kept instead, so x stays 1 although the holder is at 10.
    const auto world = instantiate(tower, holder->transform(), true);
    EXPECT_EQ(world->transform()->position(), (Vector3{1, 0, 0}));

    // The given pose is in world space: 4 - 10 gives the local x of -6.
    const auto posed = instantiate(tower, Vector3{4, 5, 6}, Quaternion::identity(), holder->transform());
    EXPECT_EQ(posed->transform()->position(), (Vector3{4, 5, 6}));
    EXPECT_EQ(posed->transform()->localPosition(), (Vector3{-6, 5, 6}));
}

TEST_F(InstantiateTest, CopiesAComponentsObjectAndLiveObjects) {
    // The whole object is copied and its matching component returned. The template's parent is not
    // taken over, so the copy has none.
    const auto copiedProbe = instantiate(gunProbe);
    EXPECT_EQ(copiedProbe->sceneObject()->name(), "Gun");
    EXPECT_EQ(copiedProbe->transform()->parent(), nullptr);

    const auto live = instantiate(tower);
    // Differs from the template's 3, so the 9 found below must have come from the live object.
    live->getComponent<Probe>()->count = 9;
    const auto second = instantiate(live);
    EXPECT_EQ(second->getComponent<Probe>()->count, 9);
    EXPECT_EQ(second->getComponent<Probe>()->target, second->transform()->getChild(0)->sceneObject());
}

TEST_F(InstantiateTest, ADestroyedCopyIsFreedThoughItsFieldsReferToItsOwnTree) {
    std::weak_ptr<SceneObject> weakCopy;
    std::weak_ptr<Probe> weakProbe;
    {
        const auto copy = instantiate(tower);
        // The root's probe already points at the child, so this closes a ring of shared pointers
        // that would keep the copy alive by itself. Destroying the copy has to break it.
        copy->transform()->getChild(0)->sceneObject()->getComponent<Probe>()->target = copy;  // child → root
        weakCopy = copy;
        weakProbe = copy->getComponent<Probe>();
        destroyImmediate(copy);
        EXPECT_EQ(copy->getComponent<Probe>(), nullptr);  // a destroyed object lets go of its components
    }
    // The local handle went with the block, so anything still alive here would be held by the
    // tree's own fields.
    EXPECT_TRUE(weakCopy.expired());
    EXPECT_TRUE(weakProbe.expired());
}

TEST_F(InstantiateTest, RefusesWhatCannotBeCopied) {
    EXPECT_THROW((void)instantiate(std::shared_ptr<SceneObject>()), EngineException);
    const auto gone = SceneObject::create("gone");
    destroyImmediate(gone);
    EXPECT_THROW((void)instantiate(gone), EngineException);
    const auto odd = SceneObject::createTemplate("odd");
    // Recorder is built with constructor arguments, and an object carrying one is refused.
    odd->addComponent<PlatformTest::Recorder>(std::make_shared<PlatformTest::Trail>(), "r");
    EXPECT_THROW((void)instantiate(odd), EngineException);
    // The one root is Outside from the fixture; tower and odd are templates and gone was
    // destroyed.
    EXPECT_EQ(engine.scene().roots().size(), 1u);  // nothing half-made in the scene
}

}  // namespace
