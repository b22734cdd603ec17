/*
 * Checks the transform helpers for searching by name or path, picking active children, building a
 * full path and attaching a child, and then the holder that saves and restores a placement. The
 * fixture's tree is Root with the children Panel and Side, and OkButton and Label nested below
 * Panel. Much of what is pinned down concerns the edges: whether the start object itself can
 * match, what inactive objects count for, and what happens on null.
 */
#include "framework/host/scene/TransformExtension.h"

#include <gtest/gtest.h>

#include "framework/foundation/LumException.h"
#include "framework/host/scene/TransformHolder.h"
#include "platform/Engine.h"
#include "tests/host/scene/SceneTree.h"

namespace {

using Platform::SceneObject;
using Platform::Transform;

class TransformExtensionTest : public ::testing::Test {
protected:
    // Declared first so that it exists before the objects below are created.
    Platform::Engine engine;
    std::shared_ptr<SceneObject> root = SceneObject::create("Root");
    std::shared_ptr<SceneObject> panel = HostTest::childOf(root, "Panel");
    std::shared_ptr<SceneObject> button = HostTest::childOf(panel, "OkButton");
    std::shared_ptr<SceneObject> label = HostTest::childOf(button, "Label");
    std::shared_ptr<SceneObject> side = HostTest::childOf(root, "Side");
};

TEST_F(TransformExtensionTest, FindsChildrenByNameAndPath) {
    EXPECT_EQ(TransformExtension::findChildRecursive(root->transform(), "Label"), label->transform());
    EXPECT_EQ(TransformExtension::findChildRecursive(root->transform(), "Panel/OkButton"), button->transform());
    // A path need not begin at a direct child of the start: OkButton lies one level further down,
    // below Panel.
    EXPECT_EQ(TransformExtension::findChildRecursive(root->transform(), "OkButton/Label"), label->transform());
    EXPECT_EQ(TransformExtension::findChildRecursive(root->transform(), "Nope"), nullptr);
    EXPECT_EQ(TransformExtension::findChildRecursive(label->transform(), "Label"), nullptr);  // never itself

    EXPECT_EQ(TransformExtension::findChildContainsName(root->transform(), "Button"), button->transform());
    // Every name contains the empty text, so the first one tested wins. That is the start object
    // itself, which this search includes, unlike findChildRecursive.
    EXPECT_EQ(TransformExtension::findChildContainsName(root->transform(), ""), root->transform());
    EXPECT_EQ(TransformExtension::findChildContainsName(root->transform(), "button"), nullptr);  // case-sensitive
}

TEST_F(TransformExtensionTest, ActiveChildCountsOwnFlagsOnly) {
    panel->setActive(false);
    // The index counts active children only. With Panel off, Side moves up from place 1 to place
    // 0.
    EXPECT_EQ(TransformExtension::getActiveChild(root->transform(), 0), side->transform());
    EXPECT_EQ(TransformExtension::getActiveChild(root->transform(), 1), nullptr);
    // The label's own flag is set though its parents are inactive.
    EXPECT_EQ(TransformExtension::getActiveChild(button->transform(), 0), label->transform());
    side->setActive(false);
    EXPECT_EQ(TransformExtension::getActiveChild(root->transform(), 0), nullptr);
    // Both children are off by now and are still listed, as this helper does not look at the
    // active flag.
    EXPECT_EQ(TransformExtension::getAllChildren(root).size(), 2u);
}

TEST_F(TransformExtensionTest, FullPathJoinsWithBackslash) {
    EXPECT_EQ(TransformExtension::fullPath(root->transform()), "Root");
    EXPECT_EQ(TransformExtension::fullPath(label->transform()), "Root\\Panel\\OkButton\\Label");
    // The exception is caught by hand because its text is checked as well: it has to name the
    // parameter. FAIL is reached only when nothing was thrown.
    try {
        (void)TransformExtension::fullPath(nullptr);
        FAIL();
    } catch (const LumEngine::ArgumentNullException& e) {
        EXPECT_NE(std::string(e.what()).find("self"), std::string::npos);
    }
}

TEST_F(TransformExtensionTest, AddChildResetsPlacementButNotScale) {
    const auto loose = SceneObject::create("Loose");
    loose->transform()->setLocalPosition({5, 5, 5});
    loose->transform()->setLocalEulerAngles({0, 30, 0});
    loose->transform()->setLocalScale({3, 3, 3});
    // With the new parent away from the origin, the zero local position expected below means the
    // child lands on the parent. Resetting the world position instead would leave a local position
    // of (-1, 0, 0).
    panel->transform()->setLocalPosition({1, 0, 0});
    EXPECT_EQ(TransformExtension::addChild(panel->transform(), loose), loose);
    EXPECT_EQ(loose->transform()->parent(), panel->transform());
    EXPECT_EQ(loose->transform()->localPosition(), Platform::Vector3::zero());
    EXPECT_EQ(loose->transform()->localRotation(), Platform::Quaternion::identity());
    EXPECT_EQ(loose->transform()->localScale(), (Platform::Vector3{3, 3, 3}));
}

TEST(TransformHolderTest, SnapshotsWorldPlacementAndPastesItBack) {
    Platform::Engine engine;
    const auto parent = SceneObject::create("parent");
    parent->transform()->setLocalPosition({10, 0, 0});
    const auto object = SceneObject::create("object");
    object->transform()->setParent(parent->transform());
    // The parent stands at x = 10, so this world position is (-9, 2, 3) in local terms.
    object->transform()->setPosition({1, 2, 3});
    object->transform()->setLocalScale({2, 1, 1});
    const TransformHolder holder(object->transform());
    // Changing the object after the holder was made shows that the holder keeps values of its own
    // and does not read the transform again when pasting.
    object->transform()->setPosition({0, 0, 0});
    object->transform()->setLocalScale({1, 1, 1});
    holder.pasteTo(object->transform());
    EXPECT_EQ(object->transform()->position(), (Platform::Vector3{1, 2, 3}));
    // The scale that is restored is the local one, though the position above is compared in world
    // space.
    EXPECT_EQ(object->transform()->localScale(), (Platform::Vector3{2, 1, 1}));
    EXPECT_THROW(TransformHolder{nullptr}, LumEngine::ArgumentNullException);
}

}  // namespace
