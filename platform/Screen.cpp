/*
 * Sets the screen size, checking both sides before any member changes, so a refused size leaves
 * the screen as it was.
 */
#include "platform/Screen.h"

#include "platform/EngineException.h"

namespace Platform {

void Screen::setResolution(std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0) throw EngineException("A screen needs a width and a height above 0");
    width_ = width;
    height_ = height;
    safeArea_ = Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace Platform
