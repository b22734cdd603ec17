/*
 * Converts points between pixels, viewport and world, with the viewport as the middle step: the
 * direct screen and world conversions chain the others. The screen size is read from the current
 * engine on each use and not kept here.
 */
#include "platform/camera/Camera.h"

#include "platform/Engine.h"
#include "platform/Transform.h"

namespace Platform {

float Camera::pixelWidth() const { return static_cast<float>(Engine::current().device().screen().width()); }
float Camera::pixelHeight() const { return static_cast<float>(Engine::current().device().screen().height()); }

// The argument of value_or is evaluated first, so a current engine is needed even when an aspect
// is set.
float Camera::aspect() const { return aspect_.value_or(pixelWidth() / pixelHeight()); }

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
    return {screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z};
}

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * pixelWidth(), viewport.y * pixelHeight(), viewport.z};
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    const Vector3 relative = world - transform()->position();
    const float height = 2.0f * orthographicSize;
    // With orthographicSize 5 the view is 10 units high, so a point 2.5 above the camera gets y
    // 0.5 + 2.5 / 10 = 0.75.
    return {0.5f + relative.x / (height * aspect()), 0.5f + relative.y / height, relative.z};
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
    const float height = 2.0f * orthographicSize;
    const Vector3 relative{(viewport.x - 0.5f) * height * aspect(), (viewport.y - 0.5f) * height, viewport.z};
    return transform()->position() + relative;
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }
Vector3 Camera::screenToWorldPoint(Vector3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

}  // namespace Platform
