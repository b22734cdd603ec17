#include "platform/Vector3.h"

#include "platform/FloatText.h"
#include "platform/Vector2.h"
#include "platform/Vector4.h"

namespace Platform {

void Vector3::orthoNormalize(Vector3& normal, Vector3& tangent) noexcept {
    normal = normal.normalized();
    if (normal == zero()) normal = forward();
    tangent = tangent - normal * dot(normal, tangent);
    tangent = tangent.normalized();
    if (tangent == zero()) {
        // Any perpendicular will do; take the one from the axis least aligned with the normal.
        const Vector3 axis = std::fabs(normal.x) < 0.9f ? right() : up();
        tangent = cross(normal, axis).normalized();
    }
}

std::string Vector2::toString() const { return detail::fixedTuple("", {x, y}, 2); }
std::string Vector3::toString() const { return detail::fixedTuple("", {x, y, z}, 2); }
std::string Vector4::toString() const { return detail::fixedTuple("", {x, y, z, w}, 2); }

}  // namespace Platform
