/*
 * Checks the helpers that look up components, walk the object tree and copy placement, on one
 * small tree that is built anew for each test. The helpers differ in how far they reach: some stop
 * at the parent, some go up to the root, and some cut off a branch at its first match. The tests
 * put marks, tags and layers where a helper that reached too far or not far enough would give
 * another result.
 */
#include "framework/host/scene/SceneObjectExtension.h"

#include <gtest/gtest.h>

#include "framework/foundation/LumException.h"
#include "framework/host/scene/TransformExtension.h"
#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "tests/host/scene/SceneTree.h"

namespace {

using Platform::SceneObject;
using Platform::Transform;

// Two empty component types, so that a lookup for one can be tried on an object that has only the
// other.
class Mark : public Platform::Behaviour {};
class Other : public Platform::Behaviour {};

// root ─┬─ a ─── a1 ─── a11
//       └─ b ─── b1
class SceneObjectExtensionTest : public ::testing::Test {
protected:
    static std::vector<std::string> names(const std::vector<std::shared_ptr<SceneObject>>& objects) {
        std::vector<std::string> out;
        for (const auto& o : objects) out.push_back(o->name());
        return out;
    }

    // Members are built in the order they are declared, so the engine exists before the first
    // scene object is created and outlives these references to them.
    Platform::Engine engine;
    std::shared_ptr<SceneObject> root = SceneObject::create("root");
    std::shared_ptr<SceneObject> a = HostTest::childOf(root, "a");
    std::shared_ptr<SceneObject> a1 = HostTest::childOf(a, "a1");
    std::shared_ptr<SceneObject> a11 = HostTest::childOf(a1, "a11");
    std::shared_ptr<SceneObject> b = HostTest::childOf(root, "b");
    std::shared_ptr<SceneObject> b1 = HostTest::childOf(b, "b1");
};

TEST_F(SceneObjectExtensionTest, ReferenceNullAndEngineNullStayApart) {
    // With the mark on the root, a live a1 would find it by walking up. The null below therefore
    // comes from a1 being destroyed, as the lookup from its parent a still succeeds.
    root->addComponent<Mark>();
    Platform::destroyImmediate(a1);
    // isNull looks at the reference alone, so a destroyed object that is still held does not count
    // as null here, while FindInParents treats it as gone.
    EXPECT_FALSE(SceneObjectExtension::isNull(a1));  // still referenced
    EXPECT_TRUE(SceneObjectExtension::isNotNull(a1));
    EXPECT_EQ(TransformExtension::FindInParents<Mark>(a1), nullptr);  // destroyed: engine null
    EXPECT_NE(TransformExtension::FindInParents<Mark>(a), nullptr);
    EXPECT_TRUE(SceneObjectExtension::isNull(std::shared_ptr<SceneObject>()));
    EXPECT_EQ(TransformExtension::FindInParents<Mark>(std::shared_ptr<SceneObject>()), nullptr);
}

TEST_F(SceneObjectExtensionTest, ComponentLookups) {
    const auto added = SceneObjectExtension::addOrGetComponent<Mark>(a);
    EXPECT_EQ(SceneObjectExtension::addOrGetComponent<Mark>(a), added);
    EXPECT_EQ(a->getComponents<Mark>().size(), 1u);

    std::shared_ptr<Mark> found;
    // The cast picks the form that starts from a component instead of a scene object.
    EXPECT_TRUE(SceneObjectExtension::tryGetComponent<Mark>(std::static_pointer_cast<Platform::Component>(added), found));
    EXPECT_EQ(found, added);
    EXPECT_FALSE(SceneObjectExtension::tryGetComponent<Mark>(b, found));
    // The failed lookup cleared the result of the earlier successful one, so a caller does not
    // keep a stale component.
    EXPECT_EQ(found, nullptr);

    // The mark sits on a, the direct parent of a1 but the grandparent of a11. FindInParents goes
    // on upwards and so finds it from a11 as well.
    EXPECT_EQ(SceneObjectExtension::getComponentInSelfOrParent<Mark>(a1), added);
    EXPECT_EQ(SceneObjectExtension::getComponentInSelfOrParent<Mark>(a11), nullptr);  // not the grandparent
    EXPECT_EQ(TransformExtension::FindInParents<Mark>(a11->transform()), added);
    EXPECT_THROW((void)SceneObjectExtension::addOrGetComponent<Mark>(nullptr), LumEngine::ArgumentNullException);
}

TEST_F(SceneObjectExtensionTest, TreeWalksArePreOrder) {
    EXPECT_EQ(names(SceneObjectExtension::GetChildren(root)), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(names(SceneObjectExtension::GetAllDescendants(root)),
              (std::vector<std::string>{"a", "a1", "a11", "b", "b1"}));
    EXPECT_EQ(SceneObjectExtension::GetAllDescendants(root->transform()).size(), 5u);

    a11->setTag("Enemy");
    b->setTag("Enemy");
    // The start object carries the tag too, yet only two matches are expected, so the search
    // leaves it out.
    root->setTag("Enemy");
    const auto tagged = SceneObjectExtension::getChildWithTag(root->transform(), "Enemy");
    ASSERT_EQ(tagged.size(), 2u);
    // The deeper a11 comes before b because the whole branch below a is walked before its sibling.
    EXPECT_EQ(tagged[0], a11->transform());
    EXPECT_EQ(tagged[1], b->transform());

    SceneObjectExtension::setLayerRecursive(a, 7);
    EXPECT_EQ(a11->layer(), 7);
    EXPECT_EQ(b->layer(), 0);

    EXPECT_TRUE(SceneObjectExtension::isDescendantOf(a11->transform(), root->transform()));
    EXPECT_FALSE(SceneObjectExtension::isDescendantOf(root->transform(), root->transform()));
    EXPECT_FALSE(SceneObjectExtension::isDescendantOf(b1->transform(), a->transform()));
}

TEST_F(SceneObjectExtensionTest, FirstGenerationStopsBelowAMatch) {
    const auto onA = a->addComponent<Mark>();
    a1->addComponent<Mark>();  // below a match: not searched
    const auto onB1 = b1->addComponent<Mark>();
    // A component of another type does not end the search in this branch, so the mark on b1 is
    // still reached.
    b->addComponent<Other>();
    const auto found = SceneObjectExtension::getFirstGenDescendantComponents<Mark>(root);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], onA);
    EXPECT_EQ(found[1], onB1);
}

TEST_F(SceneObjectExtensionTest, CopyPasteTransformTakesParentAndLocalValues) {
    a1->setLayer(4);
    a1->transform()->setLocalPosition({1, 2, 3});
    a1->transform()->setLocalEulerAngles({0, 45, 0});
    a1->transform()->setLocalScale({2, 2, 2});
    // The target starts under b, so finding it under a afterwards shows that it was moved. The
    // layer is taken over along with the placement.
    SceneObjectExtension::CopyPasteTransform(a1, b1, true);
    EXPECT_EQ(b1->layer(), 4);
    EXPECT_EQ(b1->transform()->parent(), a->transform());
    EXPECT_EQ(b1->transform()->localPosition(), (Platform::Vector3{1, 2, 3}));
    EXPECT_EQ(b1->transform()->localScale(), (Platform::Vector3{2, 2, 2}));
    EXPECT_NEAR(Platform::Quaternion::angle(b1->transform()->localRotation(), a1->transform()->localRotation()), 0.0f, 1e-3f);
}

}  // namespace
