/*
 * Checks how a child's local position, rotation and scale combine with its parent's into world
 * values, and what reparenting preserves.
 */
#include "platform/Transform.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace {

using Platform::Quaternion;
using Platform::SceneObject;
using Platform::Vector3;

void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << actual.toString();
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << actual.toString();
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << actual.toString();
}

class TransformTest : public ::testing::Test {
protected:
    // Built before the two objects and destroyed after them, by order of declaration.
    Platform::Engine engine;
    std::shared_ptr<SceneObject> parent = SceneObject::create("parent");
    std::shared_ptr<SceneObject> child = SceneObject::create("child");
};

TEST_F(TransformTest, WorldValuesComposeDownTheTree) {
    const auto p = parent->transform();
    p->setLocalPosition({10, 0, 0});
    p->setLocalRotation(Quaternion::angleAxis(90, Vector3::forward()));
    p->setLocalScale({2, 2, 2});
    child->transform()->setParent(p, false);
    child->transform()->setLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns to
    // (0, 2, 0) and moves to (10, 2, 0).
    expectNear(child->transform()->position(), {10, 2, 0});
    expectNear(child->transform()->lossyScale(), {2, 2, 2});
    child->transform()->setPosition({10, 0, 4});
    // The offset from the parent is (0, 0, 4); the turn about Z leaves it alone and the scale of 2
    // halves it.
    expectNear(child->transform()->localPosition(), {0, 0, 2});
    expectNear(p->inverseTransformPoint(p->transformPoint({3, -1, 5})), {3, -1, 5});
}

TEST_F(TransformTest, ReparentingKeepsWorldValuesUnlessAskedNot) {
    parent->transform()->setLocalPosition({5, 5, 5});
    parent->transform()->setLocalEulerAngles({0, 90, 0});
    child->transform()->setLocalPosition({1, 2, 3});
    child->transform()->setParent(parent->transform());
    // By default the local values are recomputed against the parent's offset and 90 degree turn,
    // so the world pose stays put.
    expectNear(child->transform()->position(), {1, 2, 3});
    EXPECT_NEAR(Quaternion::angle(child->transform()->rotation(), Quaternion::identity()), 0.0f, 1e-3f);

    child->transform()->setParent(nullptr, false);
    // Without a parent, local and world space are the same.
    expectNear(child->transform()->position(), child->transform()->localPosition());
}

}  // namespace
