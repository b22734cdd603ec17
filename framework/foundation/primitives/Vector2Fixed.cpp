/*
 * Builds vectors from doubles or from an angle in degrees, and computes a vector's length on
 * demand.
 */
#include "framework/foundation/primitives/Vector2Fixed.h"

#include <cmath>

#include "framework/foundation/IntMath.h"

namespace LumEngine::primitives {

Vector2Fixed Vector2Fixed::Create(double x, double y) noexcept {
    return {FixedPoint::CreateFromDouble(x), FixedPoint::CreateFromDouble(y)};
}

Vector2Fixed Vector2Fixed::CreateFromUnitAngle(double angle) noexcept {
    // Splits the angle into whole quarters and a rest: 120 gives quarter 1 and rest 30, so case 1
    // returns about (0.866, −0.5). Angles between −90 and 0 fall in case 0 with a negative rest.
    const auto quarterTurns = IntMath::truncateTo<std::int64_t>(angle / 90);
    const double rest = std::fmod(angle, 90.0);  // sign of angle
    const FixedPoint radians = FixedPoint::CreateFromDouble(rest) * FixedPoint::PIOver180F;
    const FixedPoint s = FixedPoint::Sin(radians);
    const FixedPoint c = FixedPoint::Cos(radians);
    switch (quarterTurns) {
        case 0: return {s, c};
        case 1: return {c, s.Inverse()};
        case 2: return {s.Inverse(), c.Inverse()};
        case 3: return {c.Inverse(), s};
        default: return {FixedPoint::Zero, FixedPoint::Zero};
    }
}

FixedPoint Vector2Fixed::magnitude() const {
    if (!_magnitude) {
        // If Sqrt throws, the cache stays empty and the next call computes again.
        _magnitude = FixedPoint::Sqrt(FixedPoint::mul(_y, _y) + FixedPoint::mul(_x, _x));
    }
    return *_magnitude;
}

}  // namespace LumEngine::primitives
