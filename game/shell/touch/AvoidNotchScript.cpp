/*
 * Measures once, in awake, how far the rectangle's top-right corner reaches into the strip at the
 * screen's top, then shifts the chosen offsets down by that much. The corner goes from world
 * position to screen pixels to canvas units, and the fields keep the values found on the way.
 */
#include "game/shell/touch/AvoidNotchScript.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace Brask::Quarvel {
namespace {

// The nearest canvas at or above object.
std::shared_ptr<Platform::Canvas> canvasAbove(const Platform::Component& component) {
    for (auto transform = component.transform(); transform; transform = transform->parent()) {
        const auto owner = transform->sceneObject();
        if (!owner) break;
        if (auto canvas = owner->getComponent<Platform::Canvas>()) return canvas;
    }
    return nullptr;
}

}  // namespace

void AvoidNotchScript::awake() {
    const auto& screen = Platform::Engine::current().device().screen();
    safeArea = screen.safeArea().y;
    rt = getComponent<Platform::RectTransform>();
    renderingCanvas = canvasAbove(*this);
    if (!rt) return;
    topright = rt->topRightWorldCorner();
    // A camera canvas has its corners in world units, so the camera must turn them into pixels
    // before they are compared with the screen height.
    if (renderingCanvas && renderingCanvas->renderMode == Platform::RenderMode::ScreenSpaceCamera &&
        renderingCanvas->worldCamera) {
        const Platform::Vector3 onScreen = renderingCanvas->worldCamera->worldToScreenPoint({topright.x, topright.y, 0.0f});
        topright = {onScreen.x, onScreen.y};
    }
    scale = renderingCanvas ? renderingCanvas->scaleFactor : 1.0f;
    // With height 2400, safe area 100 and the corner at 2350, 100 - 50 = 50 pixels are hidden; at
    // scale 2 the shift is -25.
    hiddenPixel = safeArea - (static_cast<float>(screen.height()) - topright.y);
    if (hiddenPixel <= 0.0f || scale == 0.0f) return;
    const Platform::Vector2 shift{0.0f, -hiddenPixel / scale};
    if (moveUpper) rt->setOffsetMax(rt->offsetMax() + shift);
    if (moveLower) rt->setOffsetMin(rt->offsetMin() + shift);
}

}  // namespace Brask::Quarvel
