/*
 * Checks how a keyframe curve is evaluated: between keys, beyond its ends, with flat tangents and
 * with infinite ones.
 */
#include "platform/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Platform::AnimationCurve;
using Platform::Keyframe;

TEST(AnimationCurveTest, LinearCurveInterpolatesAndClamps) {
    const AnimationCurve curve = AnimationCurve::linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 1.0f);
    // Before the first key and after the last one, the value of the nearest key holds.
    EXPECT_FLOAT_EQ(curve.evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(3.0f), 4.0f);
    EXPECT_EQ(AnimationCurve().evaluate(1.0f), 0.0f);
}

TEST(AnimationCurveTest, KeysAreSortedAndFlatTangentsEaseInOut) {
    // Passed in reverse time order on purpose, as the curve has to sort them.
    AnimationCurve curve({{1.0f, 10.0f}, {0.0f, 0.0f}});
    EXPECT_EQ(curve.keys().front().time, 0.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 5.0f);
    // Cubic easing gives about 1.56 here, where a straight line gives 2.5.
    EXPECT_LT(curve.evaluate(0.25f), 2.5f);  // eased, not straight
    // The result is the index of the new key, between those at times 0 and 1.
    EXPECT_EQ(curve.addKey({0.5f, 1.0f}), 1);
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 1.0f);
}

TEST(AnimationCurveTest, InfiniteTangentMakesAStep) {
    const float inf = std::numeric_limits<float>::infinity();
    // The first value holds right up to the second key, then jumps from 1 to 3.
    const AnimationCurve curve({Keyframe{0.0f, 1.0f, 0.0f, inf}, Keyframe{1.0f, 3.0f, inf, 0.0f}});
    EXPECT_EQ(curve.evaluate(0.99f), 1.0f);
    EXPECT_EQ(curve.evaluate(1.0f), 3.0f);
}

}  // namespace
