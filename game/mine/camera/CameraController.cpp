/*
 * Moves the mine camera vertically, once per frame. A frame is spent on the first thing that
 * applies: nothing outside the battle state or under a popup, then a running arrow travel, then a
 * press or drag, then the fling left over from the last drag. The limits are worked out anew on
 * each call from the view size and the floors, so they follow both as they change.
 */
#include "game/mine/camera/CameraController.h"

#include <algorithm>

#include "framework/foundation/LogUtil.h"
#include "framework/ui/panel/UIController.h"
#include "game/mine/camera/LeftBarArrows.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/root/QuarvelController.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/GameForShell.h"
#include "platform/Engine.h"
#include "platform/Transform.h"

namespace Brask::Quarvel {

namespace {

// Held weakly: the scene object owns the camera, and instance() gives null once it is gone.
std::weak_ptr<CameraController>& current() {
    static std::weak_ptr<CameraController> camera;
    return camera;
}

}  // namespace

std::shared_ptr<CameraController> CameraController::instance() { return current().lock(); }

void CameraController::awake() {
    // A duplicate is only logged; the newer camera then takes over as the current one.
    if (current().lock()) LumEngine::LogUtil::logError("Duplicated CameraController Instance");
    current() = selfAs<CameraController>();
    cam_ = getComponent<Platform::Camera>().get();
}

void CameraController::onDestroy() {
    // The check keeps an older, already replaced camera from clearing its successor.
    if (current().lock().get() == this) current().reset();
}

float CameraController::ortho() const { return cam_ ? cam_->orthographicSize : 0.0f; }

float CameraController::y() const { return transform()->position().y; }

void CameraController::setY(float y) {
    auto position = transform()->position();
    position.y = y;
    transform()->setPosition(position);
}

bool CameraController::floorsExist() const {
    const auto root = QuarvelController::instance();
    return root && root->getTotalFloorNum() > 0;
}

// The y at which the view's upper edge touches topOffsetY: 9 with a half height of 8.55 gives
// 0.45.
float CameraController::topLimit() const { return topOffsetY - ortho(); }

float CameraController::lowerLimit() const {
    const auto root = QuarvelController::instance();
    // A mine of a single floor has no floor above its last one: no room below the top.
    if (!root || root->getTotalFloorNum() < 2) return topLimit();
    const float aboveLast = root->getFloorController(root->getTotalFloorNum() - 1)->transform()->position().y;
    // Puts the view's lower edge bottomOffsetY below the floor above the last one: with 4.36 and a
    // half height of 8.55, the camera stops 4.19 above that floor.
    return aboveLast - (bottomOffsetY - ortho());
}

float CameraController::bottomTarget() const {
    const auto root = QuarvelController::instance();
    const float floorHeight = root ? root->floorHeight : 0.0f;
    const auto unlocked = static_cast<float>(QuarvelController::getTotalUnlockedFloorNum());
    // topOffsetY cancels out, leaving ortho() minus the height of the unlocked floors and one
    // more. With 8.55, a floor height of 3 and 4 unlocked floors: 8.55 - 15 = -6.45, unless
    // lowerLimit() is higher.
    return std::max(topOffsetY - floorHeight * (unlocked + 1.0f) - (topOffsetY - ortho()), lowerLimit());
}

// The lower limit is applied last, so it wins should the two ever cross.
float CameraController::clamp(float y) const { return std::max(std::min(y, topLimit()), lowerLimit()); }

void CameraController::SetUpCamera() {
    if (GameForShell::instance().tutorialActive())
        transform()->setPosition({0.0f, 0.0f, -10.0f});
    else
        SetNormalGameplayCameraPosition();
    dragSpeed_ = 0.0f;
    leftBarUIPanelRef_ = &LeftBarArrows::instance();
    // A factor from viewport distance to world units, not a cap: an aspect of 0.5625 gives about
    // 9.37.
    dragSpeedLimit = cam_ ? (1.0f / cam_->aspect()) * dragSpeedLimitMultiplier : 0.0f;
}

void CameraController::SetNormalGameplayCameraPosition() {
    // The same y as topLimit(), written as an offset downwards.
    transform()->setPosition(Platform::Vector3{0.0f, 0.0f, -10.0f} + Platform::Vector3{0.0f, -1.0f, 0.0f} *
                                                                          (ortho() - topOffsetY));
}

void CameraController::GoToTop() {
    goToDestionation = topLimit();
    // Only starts the travel; CameraMovement carries it out and sets the arrows again once it has
    // ended.
    arrowsMovingCamera_ = true;
    arrowsGoingUp_ = true;
    LeftBarArrows::instance().DeactivateUpArrow();
    LeftBarArrows::instance().DeactivateDownArrow();
}

void CameraController::GoToBottom() {
    goToDestionation = bottomTarget();
    arrowsMovingCamera_ = true;
    arrowsGoingUp_ = false;
    LeftBarArrows::instance().DeactivateUpArrow();
    LeftBarArrows::instance().DeactivateDownArrow();
}

void CameraController::TryToGoDown() {
    if (LeftBarArrows::instance().IsDownArrowEnabled()) GoToBottom();
}

void CameraController::ChangeCameraDragMaxSpeed(float v) noexcept {
    dragSpeedLimit = dragSpeedLimit + v > 0.0f ? dragSpeedLimit + v : 0.0f;
}

void CameraController::ChangeCameraWeight(float v) noexcept { weight = weight + v > 0.0f ? weight + v : 0.0f; }

void CameraController::update() { CameraMovement(Platform::Engine::current().time().deltaTime()); }

void CameraController::travelStep() {
    dragSpeed_ = arrowsGoingUp_ ? 1.0f : -1.0f;
    setY(clamp(y() + dragSpeed_));
    if (arrowsGoingUp_ ? y() >= goToDestionation : y() <= goToDestionation) {
        dragSpeed_ = 0.0f;
        // The last step down can pass the target: from -6 to -7 with a target of -6.45, so y is
        // set back to it. Upwards, the clamp already stops at the top limit.
        if (!arrowsGoingUp_) setY(goToDestionation);
        arrowsMovingCamera_ = false;
    }
}

void CameraController::CameraMovement(float deltaTime) {
    if (DevStateMachine::instance().currentState() != TzState::Quarvel_Battle) return;
    if (!LumHost::UI::UIController::instance().popupUIStack().empty()) return;
    // Travel takes the whole frame, so a drag cannot interrupt it and the arrows stay hidden.
    if (arrowsMovingCamera_) {
        travelStep();
        return;
    }
    auto& arrows = LeftBarArrows::instance();
    if (y() < topLimit())
        arrows.ActivateUpArrow();
    else
        arrows.DeactivateUpArrow();
    // Without floors there is no meaningful bottom target, and dragging is off as well.
    if (!floorsExist()) return;
    if (bottomTarget() < y())
        arrows.ActiaveDownArrow();
    else
        arrows.DeactivateDownArrow();

    const auto& input = Platform::Engine::current().input();
    if (input.getMouseButtonDown(0)) {
        // The press only marks the origin; movement starts with the next held frame.
        dragOrigin_ = input.mousePosition();
        return;
    }
    if (input.getMouseButton(0)) {
        const Platform::Vector3 pointer = input.mousePosition();
        // Origin minus pointer, so the mine follows the finger: moving up by a tenth of the screen
        // gives -0.1, and with a factor of 9.37 the camera sinks by 0.937.
        const float d = cam_ ? cam_->screenToViewportPoint(dragOrigin_ - pointer).y : 0.0f;
        setY(clamp(y() + d * dragSpeedLimit));
        dragOrigin_ = pointer;
        // The last frame's movement becomes the fling speed; a pointer held still before release
        // leaves 0 and no fling.
        dragSpeed_ = d * dragSpeedLimit;
        return;
    }
    if (dragSpeed_ == 0.0f) return;
    setY(clamp(y() + dragSpeed_));
    const float sign = dragSpeed_ > 0.0f ? 1.0f : -1.0f;
    // With dragDec 3 and weight 0.4 the speed loses 1.2 per second, or 0.02 in a frame of 1/60
    // second: a fling of 0.5 lasts about 25 frames.
    dragSpeed_ -= sign * dragDec * deltaTime * weight;
    // Past zero the speed would change sign and push the camera back, so it ends at exactly 0.
    if (sign * dragSpeed_ < 0.0f) dragSpeed_ = 0.0f;
}

void CameraResizer::resizeOrthoSize() {
    // Keeps size times aspect constant: an aspect of 0.45 gives 0.5625 / 0.45 * 8.55 = 10.6875, a
    // taller view of equal width.
    if (const auto camera = getComponent<Platform::Camera>())
        camera->orthographicSize = defaultAspect / camera->aspect() * defaultOrthoSize;
}

}  // namespace Brask::Quarvel
