/*
 * Converts doubles to fixed-point components and computes the length lazily; nothing resets the
 * cached length, because components change only by whole assignment, which copies the cache along.
 */
#include "framework/foundation/primitives/Vector3Fixed.h"

namespace LumEngine::primitives {

Vector3Fixed Vector3Fixed::Create(double x, double y, double z) noexcept {
    return {FixedPoint::CreateFromDouble(x), FixedPoint::CreateFromDouble(y), FixedPoint::CreateFromDouble(z)};
}

FixedPoint Vector3Fixed::magnitude() const {
    if (!_magnitude) {
        _magnitude = FixedPoint::Sqrt(FixedPoint::mul(_y, _y) + FixedPoint::mul(_x, _x) + FixedPoint::mul(_z, _z));
    }
    return *_magnitude;
}

}  // namespace LumEngine::primitives
