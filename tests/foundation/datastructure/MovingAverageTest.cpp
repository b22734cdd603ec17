/*
 * Exercises an average over the last few values, the window size being fixed at construction.
 * Until the window is full the result is the plain mean; after that each new value adds its share
 * and the oldest one's share is taken off the previous average.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/MovingAverage.h"

namespace {

using LumEngine::ArgumentOutOfRangeException;
using LumEngine::datastructure::MovingAverage;

TEST(MovingAverageTest, ExactWhileFillingThenCarriedForward) {
    MovingAverage average(2);
    EXPECT_EQ(average.average(), 0.0f);
    average.add(1.0f);
    EXPECT_EQ(average.average(), 1.0f);
    average.add(3.0f);
    EXPECT_EQ(average.average(), 2.0f);
    average.add(5.0f);
    EXPECT_EQ(average.average(), 4.0f);  // 5/2 + (2 - 1/2)
    EXPECT_EQ(static_cast<float>(average), 4.0f);

    average.clear();
    EXPECT_EQ(average.average(), 0.0f);
    average.add(7.0f);
    EXPECT_EQ(average.average(), 7.0f) << "the window starts afresh";
}

TEST(MovingAverageTest, TheCarriedAverageRoundsInFloatStepByStep) {
    MovingAverage average(3);
    // The large 1e7 among small values makes rounding visible, so a mean recomputed from the
    // window could differ from the carried one.
    const std::vector<float> values{0.1f, 0.2f, 0.7f, 0.3f, 1e7f, 0.6f};
    float expected = 0.0f;
    for (std::size_t i = 0; i < values.size(); ++i) {
        average.add(values[i]);
        if (i < 3) {
            // While filling, the sum is kept in double and narrowed to float once, at the end.
            double sum = 0.0;
            for (std::size_t j = 0; j <= i; ++j) sum += values[j];
            expected = static_cast<float>(sum / static_cast<double>(i + 1));
        } else {
            const float incoming = values[i] / 3.0f;
            // values[i - 3] is the value leaving the window. Both quotients are rounded to float
            // before they are combined, and the order of these steps affects the exact comparison
            // below.
            const float kept = expected - values[i - 3] / 3.0f;
            expected = incoming + kept;
        }
        EXPECT_EQ(average.average(), expected) << "after " << i + 1 << " values";
    }
}

TEST(MovingAverageTest, AWindowBelowOneIsRejected) {
    EXPECT_THROW(MovingAverage(0), ArgumentOutOfRangeException);
    EXPECT_THROW(MovingAverage(-3), ArgumentOutOfRangeException);
}

}  // namespace
