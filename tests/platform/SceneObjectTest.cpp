/*
 * Exercises scene objects as a tree of transforms carrying components: lookup order, reparenting,
 * activity, destruction and survival across scene loads. Recorder components write the engine's
 * calls into one shared trail, so the order of callbacks can be compared as a list. Deferred
 * destruction needs an engine step to take effect, while destroyImmediate and loadEmpty act before
 * they return.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/EngineException.h"
#include "platform/EngineLogCapture.h"
#include "platform/SceneObject.h"
#include "tests/platform/Trail.h"

namespace {

using namespace Platform;
using PlatformTest::Plain;
using PlatformTest::Recorder;
using PlatformTest::Trail;

// A derived type, so that lookups by the base type Plain have two kinds of component to match.
class Special : public Plain {};

class SceneObjectTest : public ::testing::Test {
protected:
    SceneObjectTest() { engine.time().setFixedDeltaTime(60.0f); }  // keeps fixed steps out of the trails

    // The object is created as a root and then attached, which puts it last among the parent's
    // children; the order of calls to this helper is therefore the sibling order.
    std::shared_ptr<SceneObject> child(const std::shared_ptr<SceneObject>& parent, const std::string& name) {
        auto object = SceneObject::create(name);
        object->transform()->setParent(parent->transform());
        return object;
    }

    // A component reports the name of its object, so the result shows which object each one came
    // from.
    static std::vector<std::string> names(const std::vector<std::shared_ptr<Plain>>& components) {
        std::vector<std::string> out;
        for (const auto& c : components) out.push_back(c->name());
        return out;
    }

    Engine engine;
    std::shared_ptr<Trail> trail = std::make_shared<Trail>();
};

TEST_F(SceneObjectTest, TransformTreeKeepsChildOrderAndFindsByNameOrPath) {
    const auto root = SceneObject::create("Root");
    const auto a = child(root, "A");
    const auto b = child(root, "B");
    const auto a1 = child(a, "A1");
    // Shares its name with the first child, so a lookup of "A" has to choose by sibling order.
    const auto twin = child(root, "A");
    a1->setActive(false);

    EXPECT_EQ(root->transform()->childCount(), 3);
    EXPECT_EQ(root->transform()->getChild(1), b->transform());
    EXPECT_EQ(root->transform()->find("A"), a->transform());  // first match
    EXPECT_EQ(root->transform()->find("A/A1"), a1->transform());  // inactive ones too
    EXPECT_EQ(root->transform()->find(""), root->transform());
    EXPECT_EQ(root->transform()->find("A1"), nullptr);  // direct children only
    EXPECT_EQ(root->transform()->find("A/"), nullptr);
    EXPECT_EQ(a1->transform()->root(), root->transform());
    EXPECT_EQ(twin->transform()->siblingIndex(), 2);
    EXPECT_THROW((void)root->transform()->getChild(3), EngineException);

    // Moving the twin to the front shifts the others back and changes which "A" is found first.
    twin->transform()->setSiblingIndex(0);
    EXPECT_EQ(root->transform()->getChild(0), twin->transform());
    EXPECT_EQ(root->transform()->find("A"), twin->transform());

    // A1 lies below Root, so this would close a loop in the tree; the next line tries the shortest
    // loop, an object under itself.
    EXPECT_THROW(root->transform()->setParent(a1->transform()), EngineException);
    EXPECT_THROW(a->transform()->setParent(a->transform()), EngineException);
    a->transform()->setParent(nullptr);
    EXPECT_EQ(a->transform()->parent(), nullptr);
    // A detached object becomes a root again and goes to the end of the scene's list.
    EXPECT_EQ(engine.scene().roots().back(), a);
    EXPECT_EQ(root->transform()->childCount(), 2);
}

TEST_F(SceneObjectTest, ComponentsComeInAdditionOrderAndChildrenDepthFirst) {
    const auto root = SceneObject::create("Root");
    const auto a = child(root, "A");
    const auto a1 = child(a, "A1");
    const auto b = child(root, "B");
    const auto first = root->addComponent<Plain>();
    const auto special = root->addComponent<Special>();
    a1->addComponent<Special>();
    b->addComponent<Plain>();
    b->setActive(false);

    // Both components match Plain, and the one added first wins.
    EXPECT_EQ(root->getComponent<Plain>(), first);
    EXPECT_EQ(root->getComponent<Special>(), special);
    EXPECT_EQ(root->getComponents<Plain>().size(), 2u);
    // The transform is there from creation, ahead of any added component.
    EXPECT_EQ(root->components().front(), root->transform());
    EXPECT_EQ(a->getComponent<Plain>(), nullptr);
    // Root gives its own two first, A has none, A1 follows as A's child, and B is skipped because
    // it is inactive unless true is passed.
    EXPECT_EQ(names(root->getComponentsInChildren<Plain>()), (std::vector<std::string>{"Root", "Root", "A1"}));
    EXPECT_EQ(names(root->getComponentsInChildren<Plain>(true)), (std::vector<std::string>{"Root", "Root", "A1", "B"}));
    EXPECT_EQ(special->getComponent<Plain>(), first);
    EXPECT_EQ(special->sceneObject(), root);
}

TEST_F(SceneObjectTest, DestroyWaitsForTheEndOfTheFrameAndTakesTheSubtree) {
    const auto root = SceneObject::create("Root");
    const auto leaf = child(root, "Leaf");
    root->addComponent<Recorder>(trail, "root");
    const auto leafRecorder = leaf->addComponent<Recorder>(trail, "leaf");
    const auto killer = SceneObject::create("Killer")->addComponent<Recorder>(trail, "killer");
    // Keeps the killer's own update lines out of the trail compared below; its hook still runs.
    killer->recordTicks = false;
    bool seenAfterDestroy = false;
    // The hook is stored in the killer, so capturing a shared_ptr would make the killer an owner
    // of root. The locals taken by reference must outlive the last step.
    killer->onUpdate = [&, weak = std::weak_ptr<SceneObject>(root)] {
        if (engine.time().frameCount() != 1) return;
        destroy(weak.lock());
        destroy(weak.lock());  // twice is once
        seenAfterDestroy = exists(weak.lock());
    };
    // This is frame 0, in which the hook returns early; clearing afterwards removes the awake,
    // enable and start lines.
    engine.step(0.5f);
    trail->clear();

    engine.step(0.5f);
    EXPECT_TRUE(seenAfterDestroy);
    // The doomed objects still get their late update in this frame. Then the whole subtree is
    // disabled, parent first, and after that destroyed in the same order.
    EXPECT_EQ(*trail, (Trail{"root.update", "leaf.update", "root.late", "leaf.late", "root.disable", "leaf.disable",
                             "root.destroy", "leaf.destroy"}));
    EXPECT_TRUE(root->destroyed());
    EXPECT_FALSE(exists(leafRecorder));  // held memory, engine-null
    // The destroyed component can still be asked for its object through a held pointer, while the
    // changes tried on root below throw.
    EXPECT_EQ(leafRecorder->sceneObject(), leaf);
    EXPECT_EQ(engine.scene().roots().size(), 1u);
    EXPECT_THROW(root->addComponent<Plain>(), MissingReferenceException);
    EXPECT_THROW(root->setActive(false), MissingReferenceException);
    // A transform cannot be destroyed apart from its object, even when that object is alive.
    EXPECT_THROW(destroy(killer->transform()), EngineException);

    trail->clear();
    engine.step(0.5f);
    EXPECT_TRUE(trail->empty());
}

TEST_F(SceneObjectTest, DestroyingAComponentLeavesItsObject) {
    const auto object = SceneObject::create("Holder");
    const auto recorder = object->addComponent<Recorder>(trail, "r");
    const auto plain = object->addComponent<Plain>();
    destroyImmediate(recorder);
    // No frame was stepped, so there is no start line, and the disable and destroy calls happened
    // inside destroyImmediate.
    EXPECT_EQ(*trail, (Trail{"r.awake", "r.enable", "r.disable", "r.destroy"}));
    EXPECT_EQ(object->getComponent<Recorder>(), nullptr);
    // The transform and the Plain component are what remains.
    EXPECT_EQ(object->components().size(), 2u);
    EXPECT_TRUE(exists(object));
    EXPECT_TRUE(exists(plain));
}

TEST_F(SceneObjectTest, LayersTagsAndLoadsKeepingRoots) {
    const auto kept = SceneObject::create("Kept");
    const auto keptChild = child(kept, "KeptChild");
    const auto dropped = SceneObject::create("Dropped");
    kept->setLayer(5);
    kept->setTag("Player");
    EXPECT_EQ(kept->layer(), 5);
    EXPECT_THROW(kept->setLayer(32), EngineException);
    EXPECT_TRUE(kept->compareTag("Player"));
    EXPECT_TRUE(dropped->compareTag("Untagged"));

    const EngineLogCapture capture;
    // For a child this logs a warning and does not throw.
    engine.scene().keepAcrossLoads(keptChild);
    EXPECT_EQ(capture.warnings(), (std::vector<std::string>{"keepAcrossLoads only works for root objects"}));
    engine.scene().keepAcrossLoads(kept);
    // Marking the root covers the objects below it.
    EXPECT_TRUE(keptChild->keptAcrossLoads());

    engine.scene().loadEmpty();
    // The load destroys unkept objects at once; no engine step comes between.
    EXPECT_TRUE(dropped->destroyed());
    EXPECT_TRUE(exists(kept));
    EXPECT_TRUE(exists(keptChild));
    EXPECT_EQ(engine.scene().roots(), (std::vector<std::shared_ptr<SceneObject>>{kept}));
}

}  // namespace
