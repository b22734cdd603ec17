#pragma once

#include <gmpxx.h>

#include <algorithm>

#include "game/shell/numbers/BigIntFloat.h"
#include "game/shell/numbers/MathHelper.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"

namespace Brask::Quarvel {

// One frame of a carrier's ride: moves transform toward dest by at most
// maxStep, never past it. True once it stands there (within the mine's
// arrival tolerance).
inline bool stepToward(Platform::Transform& transform, Platform::Vector3 dest, float maxStep) {
    const Platform::Vector3 current = transform.position();
    const Platform::Vector3 delta = dest - current;
    const float distance = delta.magnitude();
    if (distance <= maxStep || distance == 0.0f)
        transform.setPosition(dest);
    else if (maxStep > 0.0f)
        transform.setPosition(current + delta * (maxStep / distance));
    return MathHelper::isApproximatelyEqual(transform.position(), dest);
}

// One frame of loading or unloading: progress grows by the whole part of
// speed × seconds, held at target. Fractions are dropped, never carried to
// the next frame; a step below one unit moves nothing.
inline void carryStep(mpz_class& progress, const mpz_class& target, const BigIntFloat& speed, float seconds) {
    const mpz_class step = static_cast<mpz_class>(speed * BigIntFloat(seconds));
    if (sgn(step) <= 0) return;
    progress = std::min<mpz_class>(progress + step, target);
}

// The integer part of base × multiplier (the multiplier to 6 decimals).
[[nodiscard]] inline mpz_class scaledLoad(const mpz_class& base, float multiplier) {
    return static_cast<mpz_class>(BigIntFloat(base) * BigIntFloat(multiplier));
}

}  // namespace Brask::Quarvel
