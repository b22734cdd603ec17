#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "framework/foundation/primitives/FixedPoint.h"
#include "framework/foundation/primitives/IVectorFixed.h"

namespace LumEngine::primitives {

// Three fixed-point components; the length is computed on first request and
// kept in the value (copies carry what was cached when they were made). A
// value whose length may still be requested is used by one thread at a time.
class Vector3Fixed final : public IVectorFixedOf<Vector3Fixed> {
public:
    static const Vector3Fixed One;   // (1, 1, 1)
    static const Vector3Fixed Zero;  // (0, 0, 0)

    // (0, 0, 0).
    constexpr Vector3Fixed() noexcept = default;
    constexpr Vector3Fixed(FixedPoint x, FixedPoint y, FixedPoint z) noexcept : _x(x), _y(y), _z(z) {}
    constexpr Vector3Fixed(const Vector3Fixed&) noexcept = default;
    constexpr Vector3Fixed& operator=(const Vector3Fixed&) noexcept = default;
    constexpr ~Vector3Fixed() = default;

    // The same as the constructor.
    [[nodiscard]] static constexpr Vector3Fixed Create(FixedPoint x, FixedPoint y, FixedPoint z) noexcept {
        return {x, y, z};
    }
    // Components made by FixedPoint::CreateFromDouble.
    [[nodiscard]] static Vector3Fixed Create(double x, double y, double z) noexcept;

    [[nodiscard]] constexpr FixedPoint x() const noexcept { return _x; }
    [[nodiscard]] constexpr FixedPoint y() const noexcept { return _y; }
    [[nodiscard]] constexpr FixedPoint z() const noexcept { return _z; }

    // Sqrt(y² + x² + z²), each square a fixed-point product; cached after the
    // first call. Throws ArithmeticException "Input Error" when the sum wraps
    // negative.
    [[nodiscard]] FixedPoint magnitude() const override;

    [[nodiscard]] Vector3Fixed Add(const Vector3Fixed& other) const override { return *this + other; }
    [[nodiscard]] Vector3Fixed Multiply(FixedPoint mult) const override { return *this * mult; }

    // Equality of the components; the cache takes no part.
    [[nodiscard]] constexpr bool equals(const Vector3Fixed& other) const noexcept { return *this == other; }
    [[nodiscard]] constexpr std::int32_t hashCode() const noexcept {
        return _x.hashCode() ^ _y.hashCode() ^ _z.hashCode();
    }

    friend constexpr bool operator==(const Vector3Fixed& a, const Vector3Fixed& b) noexcept {
        return a._x == b._x && a._y == b._y && a._z == b._z;
    }

    // Component-wise, wrapping; the results have an empty cache.
    friend constexpr Vector3Fixed operator+(const Vector3Fixed& a, const Vector3Fixed& b) noexcept {
        return {a._x + b._x, a._y + b._y, a._z + b._z};
    }
    friend constexpr Vector3Fixed operator-(const Vector3Fixed& a, const Vector3Fixed& b) noexcept {
        return {a._x - b._x, a._y - b._y, a._z - b._z};
    }
    // Each component × f (fixed-point product).
    friend constexpr Vector3Fixed operator*(const Vector3Fixed& v, FixedPoint f) noexcept {
        return {f * v._x, f * v._y, f * v._z};
    }
    // Each component ÷ f (fixed-point division); ÷ 0 gives (0, 0, 0).
    friend constexpr Vector3Fixed operator/(const Vector3Fixed& v, FixedPoint f) noexcept {
        return {v._x / f, v._y / f, v._z / f};
    }

private:
    FixedPoint _x;
    FixedPoint _y;
    FixedPoint _z;
    mutable std::optional<FixedPoint> _magnitude;
};

inline constexpr Vector3Fixed Vector3Fixed::One{FixedPoint::One, FixedPoint::One, FixedPoint::One};
inline constexpr Vector3Fixed Vector3Fixed::Zero{FixedPoint::Zero, FixedPoint::Zero, FixedPoint::Zero};

}  // namespace LumEngine::primitives

template <>
struct std::hash<LumEngine::primitives::Vector3Fixed> {
    std::size_t operator()(const LumEngine::primitives::Vector3Fixed& value) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(value.hashCode()));
    }
};
