/*
 * Drags the lane's camera vertically with the pointer, between two limits taken from the scene's
 * offsets and the camera's orthographic size. awake finds the camera, start records the home
 * position and the speed factor, and update runs dragStep while control is on. start ends with
 * control off, so dragging waits for a later CheckCameraScrolling or SetCameraControl.
 */
#include "game/modes/bounty/BountyCameraController.h"

#include <algorithm>

#include "framework/foundation/LogUtil.h"
#include "platform/Engine.h"
#include "platform/Transform.h"

namespace Brask::Quarvel {

namespace {

std::weak_ptr<BountyCameraController>& current() {
    static std::weak_ptr<BountyCameraController> camera;
    return camera;
}

}  // namespace

std::shared_ptr<BountyCameraController> BountyCameraController::instance() { return current().lock(); }

void BountyCameraController::awake() {
    if (current().lock()) LumEngine::LogUtil::logError("Duplicated Bounty CameraController Instance");
    current() = selfAs<BountyCameraController>();
    bountyCamera_ = getComponent<Platform::Camera>().get();
}

void BountyCameraController::onDestroy() {
    if (current().lock().get() == this) current().reset();
}

void BountyCameraController::start() {
    dragSpeedLimit_ = bountyCamera_ ? (1.0f / bountyCamera_->aspect()) * dragSpeedLimitMultiplier : 0.0f;
    // Recorded before CheckCameraScrolling, which moves the camera back to this position.
    cameraStartingPos_ = transform()->position();
    CheckCameraScrolling();
    SetCameraControl(false);
}

void BountyCameraController::CheckCameraScrolling() {
    ResetCameraPosition();
    const float ortho = bountyCamera_ ? bountyCamera_->orthographicSize : 0.0f;
    topLimit_ = topOffsetY - ortho;
    botLimit_ = bottomOffsetY + ortho;
    // With offsets 515.2 and 495.2, a size of 5 gives limits 510.2 and 500.2 and dragging is on; a
    // size of 12 gives 503.2 and 507.2, which cross, so it is off.
    SetCameraControl(botLimit_ < topLimit_);
}

void BountyCameraController::ResetCameraPosition() { transform()->setPosition(cameraStartingPos_); }

void BountyCameraController::update() {
    if (cameraControl_) dragStep();
}

void BountyCameraController::dragStep() {
    const auto& input = Platform::Engine::current().input();
    if (input.getMouseButtonDown(0)) {
        dragOrigin_ = input.mousePosition();
        return;
    }
    if (!input.getMouseButton(0)) return;
    const Platform::Vector3 pointer = input.mousePosition();
    // Origin minus pointer, so a pointer that drops in y raises the camera.
    const float dy = bountyCamera_ ? bountyCamera_->screenToViewportPoint(dragOrigin_ - pointer).y : 0.0f;
    auto position = transform()->position();
    position.y = std::max(std::min(position.y + dy * dragSpeedLimit_, topLimit_), botLimit_);
    transform()->setPosition(position);
    dragOrigin_ = pointer;
    dragSpeed_ = dy * dragSpeedLimit_;
}

}  // namespace Brask::Quarvel
