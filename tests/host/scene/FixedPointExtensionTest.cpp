/*
 * Checks the conversions between fixed-point and float vectors, and the mapping between a 2D
 * vector and the ground plane, where the 2D y becomes the 3D z.
 */
#include "framework/host/scene/FixedPointExtension.h"

#include <gtest/gtest.h>

namespace {

using LumEngine::primitives::FixedPoint;
using LumEngine::primitives::Vector2Fixed;
using LumEngine::primitives::Vector3Fixed;
using LumHost::FixedPointExtension;

TEST(FixedPointExtensionTest, ConvertsAndLaysOnTheGround) {
    // One encoded unit is 1/4096, so 6144 / 4096 = 1.5. Both values are exact in a float, which is
    // why the checks can use plain equality.
    const Vector2Fixed v2{FixedPoint::CreateFromEncodedLong(6144), FixedPoint::CreateFromEncodedLong(-1)};  // 1.5, -1/4096
    EXPECT_EQ(FixedPointExtension::toVector2(v2), (Platform::Vector2{1.5f, -1.0f / 4096.0f}));
    EXPECT_EQ(FixedPointExtension::toVector3XZ(v2), (Platform::Vector3{1.5f, 0.0f, -1.0f / 4096.0f}));
    EXPECT_EQ(FixedPointExtension::toVector3FixedXZ(v2), (Vector3Fixed{v2.x(), FixedPoint::Zero, v2.y()}));
    const Vector3Fixed v3{FixedPoint::CreateFromLong(1), FixedPoint::CreateFromLong(2), FixedPoint::CreateFromLong(3)};
    EXPECT_EQ(FixedPointExtension::toVector3(v3), (Platform::Vector3{1, 2, 3}));
    // The height, 2, is dropped and the result is (1, 3).
    EXPECT_EQ(FixedPointExtension::toVector2FixedXZ(v3), (Vector2Fixed{v3.x(), v3.z()}));
}

}  // namespace
