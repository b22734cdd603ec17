#pragma once

#include <cstdint>
#include <memory>

#include "game/shell/currency/CurrencyGainController.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/reflection/FieldDescriptor.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Brask::Quarvel {

// The fly-in of a won ticket: from a point of the mine it grows, speeds off
// towards the counter near the top-left corner, slows down on arrival,
// shrinks and goes back to its pool by itself. Its object is a canvas whose
// rectangle is the first of the object and whose ticket is the second
// rectangle among the object and its children. Main thread only.
class GachaTicketGainController : public CurrencyGainController {
public:
    enum class State : std::int32_t { ScaleUp = 0, Move = 1, ScaleDown = 2 };

    // Scene data.
    Platform::Vector2 endPointOffSet{120.0f, 250.0f};
    float ticketMovingSpeed = 1000.0f;  // canvas units per second
    float ticketScaleUpTime = 0.4f;
    float ticketScaleDownTime = 0.5f;

    // A flight from the world point spawnPoint, seen through the mine's
    // camera (the canvas centre while no mine is loaded).
    void startAnimation(Platform::Vector3 spawnPoint);
    // Only marks the effect as taken: the flight shows it and returns it.
    void start_() override;

    [[nodiscard]] Platform::Vector2 endPoint() const noexcept { return endPoint_; }
    [[nodiscard]] Platform::Vector2 startPoint() const noexcept { return startPoint_; }
    [[nodiscard]] float totalMoveTime() const noexcept { return totalMoveTime_; }
    [[nodiscard]] State currentState() const noexcept { return currentState_; }
    [[nodiscard]] const std::shared_ptr<Platform::RectTransform>& ticketRect() const noexcept { return ticketRect_; }

protected:
    // Disabled until started; takes the rectangles and the end point.
    void awake() override;
    void update() override;

    // The end point from the screen, the canvas rectangle's scale and the
    // bottom of the safe area, in the canvas's units about its centre.
    virtual void setUp();
    [[nodiscard]] Platform::Vector2 canvasScale() const;
    void setEndPoint(Platform::Vector2 point) noexcept { endPoint_ = point; }
    // Shows the effect, set up on first use.
    void showEffect();
    // Places the ticket at startPoint (canvas units about its centre) and
    // starts growing it there.
    void beginFlight(Platform::Vector2 startPoint);

private:
    void setTicketScale(float scale);

    std::shared_ptr<Platform::RectTransform> canvasRect_;
    std::shared_ptr<Platform::RectTransform> ticketRect_;
    std::shared_ptr<Platform::Canvas> ticketCanvas_;
    Platform::Vector2 endPoint_;
    Platform::Vector2 startPoint_;
    float totalMoveTime_ = 0.0f;
    float elapsedTime_ = 0.0f;
    State currentState_ = State::ScaleUp;
    bool setUp_ = false;
};

LUM_RECORD(GachaTicketGainController, "Brask.Quarvel.GachaTicketGainController", "game_screens", endPointOffSet,
           ticketMovingSpeed, ticketScaleUpTime, ticketScaleDownTime)

}  // namespace Brask::Quarvel
