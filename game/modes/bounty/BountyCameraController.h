#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "platform/Vector3.h"
#include "platform/camera/Camera.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The bounty lane's camera: the player drags it up and down when the map
// is taller than the view, between the map's top and bottom. One, on the
// combat scene's camera. Main thread only.
class BountyCameraController final : public Platform::Behaviour {
public:
    static constexpr float dragSpeedLimitMultiplier = 5.269737f;

    // Scene data.
    float topOffsetY = 515.2f;
    float bottomOffsetY = 495.2f;

    // The camera made last; none before the combat scene loaded.
    [[nodiscard]] static std::shared_ptr<BountyCameraController> instance();

    // Back to the start, the limits from the view's size; the drag on
    // exactly when there is room to drag.
    void CheckCameraScrolling();
    void ResetCameraPosition();
    void SetCameraControl(bool enabled) noexcept { cameraControl_ = enabled; }
    [[nodiscard]] bool cameraControl() const noexcept { return cameraControl_; }

    // One frame of the drag (the per-frame step while the drag is on).
    void dragStep();

    [[nodiscard]] float topLimit() const noexcept { return topLimit_; }
    [[nodiscard]] float botLimit() const noexcept { return botLimit_; }
    [[nodiscard]] float dragSpeedLimit() const noexcept { return dragSpeedLimit_; }
    [[nodiscard]] float dragSpeed() const noexcept { return dragSpeed_; }
    [[nodiscard]] Platform::Vector3 cameraStartingPos() const noexcept { return cameraStartingPos_; }
    [[nodiscard]] Platform::Camera* bountyCamera() const noexcept { return bountyCamera_; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    Platform::Camera* bountyCamera_ = nullptr;  // a sibling component
    float dragSpeedLimit_ = 0.0f;
    float topLimit_ = 0.0f;
    float botLimit_ = 0.0f;
    float dragSpeed_ = 0.0f;
    Platform::Vector3 cameraStartingPos_;
    Platform::Vector3 dragOrigin_;
    bool cameraControl_ = false;
};

LUM_RECORD(BountyCameraController, "Brask.Quarvel.BountyCameraController", "game_modes", topOffsetY, bottomOffsetY)

}  // namespace Brask::Quarvel
