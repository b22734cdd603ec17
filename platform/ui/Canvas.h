#pragma once

#include <cstdint>
#include <memory>

#include "platform/Behaviour.h"
#include "platform/camera/Camera.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Platform {

// How a canvas places its widgets: over the screen in pixels, in front of a
// camera, or in the world.
enum class RenderMode : std::int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a tree of widgets: its scale factor turns the widgets' units
// into screen pixels. Headless: a widget's world x and y are its screen
// pixels unless the canvas renders through `worldCamera`.
class Canvas : public Behaviour {
public:
    float scaleFactor = 1.0f;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    std::shared_ptr<Camera> worldCamera;
};

LUM_RECORD(Canvas, "Platform.Canvas", "platform", scaleFactor, renderMode, worldCamera)

}  // namespace Platform
