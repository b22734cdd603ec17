#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "platform/Vector3.h"
#include "platform/camera/Camera.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

class LeftBarArrows;

// The mine camera: the player drags the tall column of floors up and down
// with a fling that slows down; the view stays between the top of the mine
// and its bottom; the left bar's arrows show where more lies and travel to
// the top or the bottom. Moves only in `Quarvel_Battle` with no popup open.
// One, on the mine's camera. Main thread only.
class CameraController final : public Platform::Behaviour {
public:
    static constexpr float dragSpeedLimitMultiplier = 5.269737f;

    // Scene data.
    float topOffsetY = 9.0f;
    float bottomOffsetY = 4.36f;
    float dragDec = 3.0f;
    float weight = 0.4f;

    // The camera of the loaded mine; none before.
    [[nodiscard]] static std::shared_ptr<CameraController> instance();

    // At the top of the mine (or the tutorial's place), no fling, the drag
    // speed from the camera's aspect.
    void SetUpCamera();
    void SetNormalGameplayCameraPosition();
    void GoToTop();
    void GoToBottom();
    // `GoToBottom` only while the left bar offers the down arrow.
    void TryToGoDown();
    void SetGoToDestination(float y) noexcept { goToDestionation = y; }
    // Adds v; a sum of 0 or less becomes 0.
    void ChangeCameraDragMaxSpeed(float v) noexcept;
    void ChangeCameraWeight(float v) noexcept;
    [[nodiscard]] float GetDragSpeedLimit() const noexcept { return dragSpeedLimit; }
    [[nodiscard]] float GetWeight() const noexcept { return weight; }

    // One frame of movement (the per-frame step).
    void CameraMovement(float deltaTime);

    // The limits of the camera's y: the highest, the lowest and the bottom
    // target of the down arrow (meaningful while floors exist).
    [[nodiscard]] float topLimit() const;
    [[nodiscard]] float lowerLimit() const;
    [[nodiscard]] float bottomTarget() const;
    [[nodiscard]] float clamp(float y) const;

    [[nodiscard]] Platform::Camera* cam() const noexcept { return cam_; }
    [[nodiscard]] float dragSpeed() const noexcept { return dragSpeed_; }
    void setDragSpeed(float speed) noexcept { dragSpeed_ = speed; }
    [[nodiscard]] bool arrowsMovingCamera() const noexcept { return arrowsMovingCamera_; }
    [[nodiscard]] float y() const;

    float goToDestionation = 0.0f;
    float dragSpeedLimit = 0.0f;
    float dir = 0.0f;

protected:
    void awake() override;
    void start() override { SetUpCamera(); }
    void update() override;
    void onDestroy() override;

private:
    [[nodiscard]] bool floorsExist() const;
    [[nodiscard]] float ortho() const;
    void setY(float y);
    void travelStep();

    Platform::Camera* cam_ = nullptr;  // a sibling component
    float dragSpeed_ = 0.0f;
    bool arrowsMovingCamera_ = false;
    bool arrowsGoingUp_ = false;
    LeftBarArrows* leftBarUIPanelRef_ = nullptr;
    Platform::Vector3 dragOrigin_;
};

// Sizes an orthographic camera so that every screen shows the width of a
// 9:16 portrait screen at the default size.
class CameraResizer final : public Platform::Behaviour {
public:
    float defaultAspect = 0.5625f;
    float defaultOrthoSize = 8.55f;

    void resizeOrthoSize();

protected:
    void start() override { resizeOrthoSize(); }
};

LUM_RECORD(CameraController, "Brask.Quarvel.CameraController", "game_mine", topOffsetY, bottomOffsetY, dragDec, weight)
LUM_RECORD(CameraResizer, "Brask.Quarvel.CameraResizer", "game_mine", defaultAspect, defaultOrthoSize)

}  // namespace Brask::Quarvel
