#pragma once

#include <algorithm>
#include <string>

#include "platform/Vector3.h"

namespace Platform {

// An axis-aligned box: its centre and its extents (half its size).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() noexcept = default;
    // From a centre and a full size.
    constexpr Bounds(Vector3 center, Vector3 size) noexcept : center(center), extents(size * 0.5f) {}

    [[nodiscard]] constexpr Vector3 size() const noexcept { return extents * 2.0f; }
    [[nodiscard]] constexpr Vector3 min() const noexcept { return center - extents; }
    [[nodiscard]] constexpr Vector3 max() const noexcept { return center + extents; }
    // Whether point lies inside or on the box.
    [[nodiscard]] constexpr bool contains(Vector3 p) const noexcept {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Grows the box to take in point.
    constexpr void encapsulate(Vector3 p) noexcept {
        const Vector3 lo = min();
        const Vector3 hi = max();
        setMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                  {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    constexpr void setMinMax(Vector3 lo, Vector3 hi) noexcept {
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }

    // "Center: (x, y, z), Extents: (x, y, z)".
    [[nodiscard]] std::string toString() const { return "Center: " + center.toString() + ", Extents: " + extents.toString(); }

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) noexcept = default;
};

}  // namespace Platform
