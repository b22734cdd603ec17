/*
 * Checks the small vector helpers, the rotation around a pivot, and the special values that mark a
 * vector or rotation as unset.
 */
#include "framework/host/scene/VectorExtension.h"

#include <gtest/gtest.h>

#include <limits>

#include "framework/host/scene/QuaternionUtil.h"
#include "framework/host/scene/Vector3Util.h"

namespace {

using LumHost::VectorExtension;
using Platform::Vector3;

TEST(VectorExtensionTest, ZeroTestUsesTheSquaredLength) {
    // The limit applies to the squared length: 0.003 squared is 0.000009 and passes as zero, while
    // 0.004 squared is 0.000016 and does not.
    EXPECT_TRUE(VectorExtension::isZero({0.003f, 0, 0}));
    EXPECT_FALSE(VectorExtension::isZero({0.004f, 0, 0}));
    EXPECT_EQ(VectorExtension::withZeroY({1, 2, 3}), (Vector3{1, 0, 3}));
    EXPECT_EQ(VectorExtension::withZeroZ({1, 2, 3}), (Vector3{1, 2, 0}));
    EXPECT_EQ(VectorExtension::sqrMagnitudeWithZeroY({1, 2, 3}), 10.0f);
    EXPECT_EQ(VectorExtension::magnitudeFast(Vector3{3, 4, 0}), 5.0f);
    EXPECT_EQ(VectorExtension::magnitudeFast(Platform::Vector2{3, 4}), 5.0f);
}

TEST(VectorExtensionTest, RotatesAroundAPivot) {
    // The offset from the pivot is (1, 0, 0). Turned by 90 degrees around z it becomes (0, 1, 0),
    // and adding the pivot gives (1, 1, 0).
    const Vector3 turned = VectorExtension::RotateAroundPivot({2, 0, 0}, {1, 0, 0}, Vector3{0, 0, 90});
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-5f);
    EXPECT_EQ(VectorExtension::RotateAroundPivot({2, 0, 0}, {1, 0, 0}, Platform::Quaternion::identity()), (Vector3{2, 0, 0}));
}

TEST(VectorExtensionTest, SentinelsUseTheLowestFloat) {
    // This is the most negative finite float. The similarly named min() would be the smallest
    // positive normal value.
    constexpr float lowest = std::numeric_limits<float>::lowest();
    EXPECT_EQ(LumHost::Vector3Util::NULL_, (Vector3{lowest, lowest, lowest}));
    EXPECT_EQ(LumHost::QuaternionUtil::NULL_.w, lowest);
    EXPECT_EQ(lowest, -3.4028235e38f);
}

}  // namespace
