#pragma once

#include <cstdint>

namespace Platform {

enum class TouchPhase : std::int32_t { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, in screen pixels from the bottom left.
struct Touch {
    std::int32_t fingerId = 0;
    float x = 0.0f;
    float y = 0.0f;
    TouchPhase phase = TouchPhase::Began;

    friend bool operator==(const Touch&, const Touch&) = default;
};

}  // namespace Platform
