/*
 * Pins down the conventions of Quaternion: the turning direction, the order in which Euler angles
 * combine, the range of the angles read back, and what equality means. Rotations are mostly
 * compared by the angle between them or by their effect on a vector, because different components
 * or Euler triples can describe the same turn.
 */
#include "platform/Quaternion.h"

#include <gtest/gtest.h>

namespace {

using Platform::Quaternion;
using Platform::Vector3;

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.toString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.toString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.toString();
}

TEST(QuaternionTest, RotationsFollowTheRightHandRule) {
    // About an axis a, a quarter turn takes v to a × v, and Y × X is -Z, hence back.
    expectNear(Quaternion::angleAxis(90, Vector3::up()) * Vector3::right(), Vector3::back());
    expectNear(Quaternion::angleAxis(90, Vector3::right()) * Vector3::up(), Vector3::forward());
    expectNear(Quaternion::angleAxis(90, Vector3::forward()) * Vector3::right(), Vector3::up());
    expectNear(Quaternion::identity() * Vector3{1, 2, 3}, Vector3{1, 2, 3});
}

TEST(QuaternionTest, EulerTurnsAboutZThenXThenY) {
    const Quaternion q = Quaternion::euler(30, 40, 50);
    // The rightmost factor acts on the vector first: 50 about Z, then 30 about X, then 40 about Y.
    const Quaternion expected = Quaternion::angleAxis(40, Vector3::up()) * Quaternion::angleAxis(30, Vector3::right()) *
                                Quaternion::angleAxis(50, Vector3::forward());
    EXPECT_NEAR(Quaternion::angle(q, expected), 0.0f, 1e-3f);
    const Vector3 v{0.3f, -1.2f, 2.0f};
    expectNear(q * v, Quaternion::angleAxis(40, Vector3::up()) *
                          (Quaternion::angleAxis(30, Vector3::right()) * (Quaternion::angleAxis(50, Vector3::forward()) * v)));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{30, 40, 50}, {0, 0, 0}, {-30, 200, 10}, {80, 0, 350}, {0, 90, 0}};
    for (const Vector3 angles : cases) {
        const Vector3 back = Quaternion::euler(angles).eulerAngles();
        EXPECT_NEAR(Quaternion::angle(Quaternion::euler(back), Quaternion::euler(angles)), 0.0f, 1e-2f)
            << angles.toString() << " -> " << back.toString();
        EXPECT_GE(back.x, 0.0f);
        EXPECT_LT(back.y, 360.0f);
    }
    // Angles come back in the range from 0 up to 360, so -30 is read as 330.
    expectNear(Quaternion::euler(-30, 200, 10).eulerAngles(), Vector3{330, 200, 10}, 1e-2f);
}

TEST(QuaternionTest, GimbalLockPutsTheVerticalTurnIntoY) {
    const Vector3 back = Quaternion::euler(90, 30, 20).eulerAngles();
    EXPECT_NEAR(back.x, 90.0f, 1e-2f);
    // With X at 90 the Y and Z turns share one axis, so just their combination can be recovered:
    // (90, 30, 20) is the same rotation as (90, 10, 0).
    EXPECT_EQ(back.z, 0.0f);
    EXPECT_NEAR(Quaternion::angle(Quaternion::euler(back), Quaternion::euler(90, 30, 20)), 0.0f, 0.1f);
}

TEST(QuaternionTest, InverseUndoesAndEqualityIsExact) {
    const Quaternion q = Quaternion::euler(10, 20, 30);
    expectNear(q.inverse() * (q * Vector3{1, 2, 3}), Vector3{1, 2, 3});
    EXPECT_EQ(q, Quaternion::euler(10, 20, 30));
    // Negating all four components gives the same rotation, yet the two compare unequal.
    EXPECT_NE(q, (Quaternion{-q.x, -q.y, -q.z, -q.w}));
    EXPECT_EQ(Quaternion{}, Quaternion::identity());
    // A quaternion of length zero has no inverse, so identity is the defined answer.
    EXPECT_EQ((Quaternion{0, 0, 0, 0}).inverse(), Quaternion::identity());
}

}  // namespace
