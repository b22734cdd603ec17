#pragma once

#include <optional>

#include "platform/Behaviour.h"
#include "platform/Vector3.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Platform {

// An orthographic camera looking along +z from its transform's world
// position (rotation is ignored: the game's cameras never turn) onto the
// whole screen of the current engine. Screen points are pixels from the
// bottom left; viewport points run from 0 to 1 across the screen; the z of
// a screen or viewport point is the distance in front of the camera.
class Camera : public Behaviour {
public:
    // Half the height of the view in world units.
    float orthographicSize = 5.0f;

    // Width over height: the screen's unless set.
    [[nodiscard]] float aspect() const;
    void setAspect(float aspect) { aspect_ = aspect; }
    void resetAspect() { aspect_.reset(); }

    [[nodiscard]] float pixelWidth() const;
    [[nodiscard]] float pixelHeight() const;

    [[nodiscard]] Vector3 screenToViewportPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 viewportToScreenPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 worldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 viewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 worldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 screenToWorldPoint(Vector3 screen) const;

private:
    std::optional<float> aspect_;
};

LUM_RECORD(Camera, "Platform.Camera", "platform", orthographicSize)

}  // namespace Platform
