/*
 * Converts between quaternions and angles in degrees, doing the trigonometry in double and storing
 * floats. Degenerate input, such as a zero axis or a zero quaternion, gives the identity instead
 * of a division by zero.
 */
#include "platform/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/FloatText.h"

namespace Platform {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;

// Maps an angle into [0, 360): -90 becomes 270. A tiny negative such as -1e-9 rounds up to 360 as
// a float, so that case is returned as 0.
float wrapDegrees(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0) d += 360.0;
    const auto f = static_cast<float>(d);
    return f >= 360.0f ? 0.0f : f;
}

}  // namespace

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) noexcept {
    const Vector3 n = axis.normalized();
    if (n == Vector3::zero()) return identity();
    // A quaternion holds half the angle: 90 degrees about y gives y = w = sin 45° = 0.7071.
    const double half = static_cast<double>(degrees) * kDegToRad * 0.5;
    const auto s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::euler(float xDegrees, float yDegrees, float zDegrees) noexcept {
    return angleAxis(yDegrees, Vector3::up()) * angleAxis(xDegrees, Vector3::right()) *
           angleAxis(zDegrees, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const noexcept {
    const Quaternion q = normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Rows of the rotation matrix R = Ry * Rx * Rz that the angles come from.
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    const double sx = std::clamp(-m12, -1.0, 1.0);
    const double ex = std::asin(sx);
    double ey = 0.0;
    double ez = 0.0;
    // Near x = ±90 the four terms used here shrink with cos x towards zero, so atan2 would return
    // noise. The other branch puts the whole turn in y: euler(90, 50, 20) reads back as about (90,
    // 30, 0).
    if (std::fabs(sx) < 0.9999995) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double m20 = 2.0 * (qx * qz - qw * qy);
        ey = std::atan2(-m20, m00);
    }
    return {wrapDegrees(ex * kRadToDeg), wrapDegrees(ey * kRadToDeg), wrapDegrees(ez * kRadToDeg)};
}

Quaternion Quaternion::inverse() const noexcept {
    const float n = dot(*this, *this);
    if (n <= 0.0f) return identity();
    // Dividing by the squared norm also inverts non-unit values: w = 2 alone gives n = 4 and w =
    // 0.5.
    return {-x / n, -y / n, -z / n, w / n};
}

Quaternion Quaternion::normalized() const noexcept {
    const float n = std::sqrt(dot(*this, *this));
    if (n < 1e-6f) return identity();
    return {x / n, y / n, z / n, w / n};
}

float Quaternion::angle(Quaternion a, Quaternion b) noexcept {
    // The absolute value makes q and -q count as the same rotation.
    const float d = std::min(std::fabs(dot(a.normalized(), b.normalized())), 1.0f);
    // Close to 1 acos magnifies rounding errors, so angles below about 0.16 degrees are returned
    // as 0.
    return d > 1.0f - 1e-6f ? 0.0f : static_cast<float>(std::acos(static_cast<double>(d)) * 2.0 * kRadToDeg);
}

std::string Quaternion::toString() const { return detail::fixedTuple("", {x, y, z, w}, 5); }

}  // namespace Platform
