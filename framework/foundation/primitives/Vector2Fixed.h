#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "framework/foundation/primitives/FixedPoint.h"
#include "framework/foundation/primitives/IVectorFixed.h"

namespace LumEngine::primitives {

// Two fixed-point components; the length is computed on first request and
// kept in the value (copies carry what was cached when they were made). A
// value whose length may still be requested is used by one thread at a time.
class Vector2Fixed final : public IVectorFixedOf<Vector2Fixed> {
public:
    static const Vector2Fixed One;      // (1, 1)
    static const Vector2Fixed Zero;     // (0, 0)
    static const Vector2Fixed Forward;  // (0, 1)
    static const Vector2Fixed Right;    // (1, 0)

    // (0, 0).
    constexpr Vector2Fixed() noexcept = default;
    constexpr Vector2Fixed(FixedPoint x, FixedPoint y) noexcept : _x(x), _y(y) {}
    constexpr Vector2Fixed(const Vector2Fixed&) noexcept = default;
    constexpr Vector2Fixed& operator=(const Vector2Fixed&) noexcept = default;
    constexpr ~Vector2Fixed() = default;

    // The same as the constructor.
    [[nodiscard]] static constexpr Vector2Fixed Create(FixedPoint x, FixedPoint y) noexcept { return {x, y}; }
    // Components made by FixedPoint::CreateFromDouble.
    [[nodiscard]] static Vector2Fixed Create(double x, double y) noexcept;
    // The unit vector at angle degrees, counted from Forward towards Right;
    // (0, 0) for angles of 360 or more and of −90 or less.
    [[nodiscard]] static Vector2Fixed CreateFromUnitAngle(double angle) noexcept;

    [[nodiscard]] constexpr FixedPoint x() const noexcept { return _x; }
    [[nodiscard]] constexpr FixedPoint y() const noexcept { return _y; }

    // Sqrt(y² + x²), each square a fixed-point product; cached after the
    // first call. Throws ArithmeticException "Input Error" when the sum wraps
    // negative.
    [[nodiscard]] FixedPoint magnitude() const override;

    [[nodiscard]] Vector2Fixed Add(const Vector2Fixed& other) const override { return *this + other; }
    [[nodiscard]] Vector2Fixed Multiply(FixedPoint mult) const override { return *this * mult; }

    // Equality of the components; the cache takes no part.
    [[nodiscard]] constexpr bool equals(const Vector2Fixed& other) const noexcept { return *this == other; }
    [[nodiscard]] constexpr std::int32_t hashCode() const noexcept { return _x.hashCode() ^ _y.hashCode(); }

    friend constexpr bool operator==(const Vector2Fixed& a, const Vector2Fixed& b) noexcept {
        return a._x == b._x && a._y == b._y;
    }

    // Component-wise, wrapping; the results have an empty cache.
    friend constexpr Vector2Fixed operator+(const Vector2Fixed& a, const Vector2Fixed& b) noexcept {
        return {a._x + b._x, a._y + b._y};
    }
    friend constexpr Vector2Fixed operator-(const Vector2Fixed& a, const Vector2Fixed& b) noexcept {
        return {a._x - b._x, a._y - b._y};
    }
    // Each component × f (fixed-point product).
    friend constexpr Vector2Fixed operator*(const Vector2Fixed& v, FixedPoint f) noexcept {
        return {f * v._x, f * v._y};
    }
    // Each component ÷ f (fixed-point division); ÷ 0 gives (0, 0).
    friend constexpr Vector2Fixed operator/(const Vector2Fixed& v, FixedPoint f) noexcept {
        return {v._x / f, v._y / f};
    }

private:
    FixedPoint _x;
    FixedPoint _y;
    mutable std::optional<FixedPoint> _magnitude;
};

inline constexpr Vector2Fixed Vector2Fixed::One{FixedPoint::One, FixedPoint::One};
inline constexpr Vector2Fixed Vector2Fixed::Zero{FixedPoint::Zero, FixedPoint::Zero};
inline constexpr Vector2Fixed Vector2Fixed::Forward{FixedPoint::Zero, FixedPoint::One};
inline constexpr Vector2Fixed Vector2Fixed::Right{FixedPoint::One, FixedPoint::Zero};

}  // namespace LumEngine::primitives

template <>
struct std::hash<LumEngine::primitives::Vector2Fixed> {
    std::size_t operator()(const LumEngine::primitives::Vector2Fixed& value) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(value.hashCode()));
    }
};
