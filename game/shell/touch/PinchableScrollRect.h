#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "framework/foundation/EnumReflection.h"
#include "platform/Behaviour.h"
#include "platform/SceneObject.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/ui/RectTransform.h"

namespace Brask::Quarvel {

// The gesture under way.
LUM_ENUM(PinchState, std::int32_t, multiFinger = 0, oneFingerMoved = 1, oneFingerHold = 2, none = 3)

// A view whose content one finger drags and two fingers pinch-zoom about
// their midpoint; released, the content springs back into 0.8 to 3.5 times
// its size. Screen points map to the content as the headless canvas places
// it: the content's world x and y are screen pixels.
class PinchableScrollRect : public Platform::Behaviour {
public:
    static constexpr float scaleLowerBound = 0.8f;
    static constexpr float absoluteLowerBound = 0.6f;
    static constexpr float scaleUpperBound = 3.5f;

    std::shared_ptr<Platform::RectTransform> content;
    std::shared_ptr<Platform::SceneObject> panel;
    // The parent canvas's scale factor.
    float ScreenToParentRatio = 1.0f;
    Platform::Vector2 initPivot{0.5f, 0.5f};
    Platform::Vector2 initAnchored{0.5f, 0.5f};
    Platform::Vector3 lowerScale{0.8f, 0.8f, 0.8f};
    Platform::Vector3 upperScale{3.5f, 3.5f, 3.5f};
    float portraitLowerBoundInRect = 0.0f;
    float portraitUpperBoundInRect = 0.0f;

    [[nodiscard]] PinchState state() const noexcept { return state_; }
    // The content's point for a screen point, divided by its size; 0 is the pivot.
    [[nodiscard]] Platform::Vector2 normalisedPoint(Platform::Vector2 screenPoint) const;

    void fingerDown(std::int32_t id, Platform::Vector2 position);
    void fingerUpdate(std::int32_t id, Platform::Vector2 position);
    void fingerLeave(std::int32_t id);

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    [[nodiscard]] float scaleRuleFactor(Platform::Vector2 centre, std::int32_t id, Platform::Vector2 position) const;
    void pinch(std::int32_t id, Platform::Vector2 position);

    std::map<std::int32_t, Platform::Vector2> prev;
    std::map<std::int32_t, Platform::Vector2> now;
    PinchState state_ = PinchState::none;
};

}  // namespace Brask::Quarvel
