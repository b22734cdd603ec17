/*
 * Pins the results of the approximate square roots and vector length, both as exact values and as
 * bounds on the relative error against std::sqrt. The exact values matter as much as the bounds: a
 * more accurate formula would fail here too.
 */
#include "framework/host/scene/Approximate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using LumHost::Approximate;

TEST(ApproximateTest, SqrtFromBits) {
    EXPECT_EQ(Approximate::Sqrt(4.0f), 2.0f);
    EXPECT_EQ(Approximate::Sqrt(16.0f), 4.0f);
    // The true root is about 1.4142, so 1.5 is some 6 % too high, which is within the 7 % allowed
    // below.
    EXPECT_EQ(Approximate::Sqrt(2.0f), 1.5f);
    EXPECT_EQ(Approximate::Sqrt(0.0f), 0.0f);
    EXPECT_EQ(Approximate::Sqrt2(0.0f), 0.0f);
    for (const float z : {0.01f, 2.0f, 3.0f, 10.0f, 12345.0f}) {
        EXPECT_NEAR(Approximate::Sqrt(z), std::sqrt(z), std::sqrt(z) * 0.07f) << z;
        EXPECT_NEAR(Approximate::Sqrt2(z), std::sqrt(z), std::sqrt(z) * 0.002f) << z;
    }
}

TEST(ApproximateTest, ApproxMagnitude) {
    EXPECT_FLOAT_EQ(Approximate::ApproxMagnitude({1, 0, 0}), 0.947543f);
    // One component counts with 0.947543 and the other two with 0.392485 each: 0.947543 + 0.78497
    // = 1.732513, against a true length of about 1.732051.
    EXPECT_FLOAT_EQ(Approximate::ApproxMagnitude({1, 1, 1}), 0.947543f + 2 * 0.392485f);
    EXPECT_FLOAT_EQ(Approximate::ApproxMagnitude({-3, 0, 0}), 3 * 0.947543f);
}

}  // namespace
