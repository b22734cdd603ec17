#pragma once

#include <cstdint>
#include <deque>

namespace LumEngine::datastructure {

// The mean of the last windowSize values, in 32-bit floats: exact while the
// window fills, then carried forward incrementally. Not thread-safe.
class MovingAverage {
public:
    // Throws ArgumentOutOfRangeException for a window below 1.
    explicit MovingAverage(std::int32_t windowSize);

    // Takes in one value; the oldest leaves once the window is full.
    void add(float data);

    // The current average; 0 before the first value.
    [[nodiscard]] float average() const noexcept { return currentAverage_; }
    operator float() const noexcept { return currentAverage_; }  // NOLINT: reads as its average

    // Forgets every value; the average is 0 again.
    void clear() noexcept;

private:
    std::deque<float> items_;  // oldest first
    std::int32_t windowSize_;
    float currentAverage_ = 0.0f;
};

}  // namespace LumEngine::datastructure
