#pragma once

#include <cstdint>
#include <string>

namespace LumEngine::datastructure {

// A position that runs round 0 to size-1: stepping past either end wraps to
// the other. With size 0 there is no valid position and it stays at 0.
class CircularInt {
public:
    // Position 0 of size positions. Throws ArgumentOutOfRangeException for a
    // negative size.
    explicit CircularInt(std::int32_t size);

    // Advances, wrapping from the last position to 0; returns this counter.
    CircularInt& inc() noexcept;
    CircularInt& operator++() noexcept { return inc(); }

    // Steps back, wrapping from 0 to the last position; returns this counter.
    CircularInt& dec() noexcept;
    CircularInt& operator--() noexcept { return dec(); }

    // Back to position 0.
    void reset() noexcept { value_ = 0; }

    // The current position.
    operator std::int32_t() const noexcept { return value_; }  // NOLINT: reads as its position

    // The position's decimal digits.
    [[nodiscard]] std::string toString() const;

private:
    std::int32_t size_;
    std::int32_t value_ = 0;
};

}  // namespace LumEngine::datastructure
