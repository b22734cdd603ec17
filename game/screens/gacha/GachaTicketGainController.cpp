/*
 * Animates a ticket in three timed phases: it grows at the start point, moves to the end point and
 * shrinks, then returns to the pool. Setup finds the rectangles and works out the end point,
 * startAnimation turns a world point into canvas units, and beginFlight resets the phase and the
 * clock that update advances. Positions count from the canvas centre, so screen pixels are shifted
 * by half the screen and divided by the canvas scale.
 */
#include "game/screens/gacha/GachaTicketGainController.h"

#include <cmath>
#include <numbers>

#include "framework/foundation/ToText.h"
#include "game/mine/camera/CameraController.h"
#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace Brask::Quarvel {
namespace {

// Holds late frames at the end value: 0.42 s into a 0.4 s phase gives 1.05, which counts as 1.
float clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
Platform::Vector2 lerp(Platform::Vector2 a, Platform::Vector2 b, float t) { return a + (b - a) * clamp01(t); }

const Platform::Screen& screen() { return Platform::Engine::current().device().screen(); }

}  // namespace

void GachaTicketGainController::awake() {
    CurrencyGainController::awake();
    setUp();
}

void GachaTicketGainController::setUp() {
    setUp_ = true;
    const auto object = sceneObject();
    canvasRect_ = object->getComponent<Platform::RectTransform>();
    ticketCanvas_ = object->getComponent<Platform::Canvas>();
    const auto rects = object->getComponentsInChildren<Platform::RectTransform>(true);
    // Without a second rectangle the canvas itself is moved and scaled, and with no rectangle at
    // all this stays null, hence the tests before each use.
    ticketRect_ = rects.size() > 1 ? rects[1] : canvasRect_;
    if (!canvasRect_ || rects.size() < 2)
        Platform::Debug::logError("The ticket fly-in " + object->name() + " needs a rectangle and a ticket rectangle");
    const Platform::Vector2 scale = canvasScale();
    const auto width = static_cast<float>(screen().width());
    const auto height = static_cast<float>(screen().height());
    // On a 1080 × 1920 screen with scale 1, a safe area starting at 0 and the default offset, this
    // gives x = 120 - 540 = -420 and y = 960 - 250 = 710.
    endPoint_ = {endPointOffSet.x + (width * -0.5f) / scale.x,
                 (height * 0.5f - screen().safeArea().y) / scale.y - endPointOffSet.y};
}

Platform::Vector2 GachaTicketGainController::canvasScale() const {
    if (!canvasRect_) return Platform::Vector2::one();
    const Platform::Vector3 scale = canvasRect_->transform()->localScale();
    // A flattened canvas would divide by zero: it counts as unscaled.
    return {scale.x == 0.0f ? 1.0f : scale.x, scale.y == 0.0f ? 1.0f : scale.y};
}

void GachaTicketGainController::setTicketScale(float scale) {
    if (ticketRect_) ticketRect_->transform()->setLocalScale({scale, scale, scale});
}

// While the pool mark is set, update returns at once, so a flight advances only when the mark is
// cleared.
void GachaTicketGainController::start_() { setInPool(false); }

void GachaTicketGainController::showEffect() {
    setEnabled(true);
    sceneObject()->setActive(true);
    // The flag keeps a reused effect from searching again; its end point therefore stays as first
    // computed unless it is set anew.
    if (!setUp_) setUp();
}

void GachaTicketGainController::startAnimation(Platform::Vector3 spawnPoint) {
    showEffect();
    const auto width = static_cast<float>(screen().width());
    const auto height = static_cast<float>(screen().height());
    // The screen centre is the fallback and becomes (0, 0) in canvas units below.
    Platform::Vector2 onScreen{width * 0.5f, height * 0.5f};
    if (const auto camera = CameraController::instance(); camera && camera->cam()) {
        const Platform::Vector3 projected = camera->cam()->worldToScreenPoint(spawnPoint);
        onScreen = {projected.x, projected.y};
    }
    const Platform::Vector2 scale = canvasScale();
    // With a 1080 × 1920 screen and scale 2, pixel (810, 960) becomes (135, 0).
    beginFlight({(onScreen.x - width * 0.5f) / scale.x, (onScreen.y - height * 0.5f) / scale.y});
}

void GachaTicketGainController::beginFlight(Platform::Vector2 startPoint) {
    startPoint_ = startPoint;
    if (ticketRect_) ticketRect_->setAnchoredPosition(startPoint_);
    // Speed is fixed, so time follows distance: from (0, 0) to (-420, 710) is about 825 units, or
    // 0.825 s at speed 1000.
    totalMoveTime_ = (endPoint_ - startPoint_).magnitude() / ticketMovingSpeed;
    Platform::Debug::log("Speed: " + LumEngine::toText(ticketMovingSpeed) +
                         "Move Time: " + LumEngine::toText(totalMoveTime_));
    setTicketScale(0.0f);
    currentState_ = State::ScaleUp;
    elapsedTime_ = 0.0f;
}

void GachaTicketGainController::update() {
    if (inPool()) return;
    switch (currentState_) {
        case State::ScaleUp:
            setTicketScale(lerp(0.0f, 1.0f, elapsedTime_ / ticketScaleUpTime));
            if (elapsedTime_ >= ticketScaleUpTime) {
                currentState_ = State::Move;
                elapsedTime_ = 0.0f;
            }
            break;
        // The sine eases the motion: halfway through the time the ticket has covered about 71% of
        // the way. A flight of no length counts as complete, which avoids dividing by zero.
        case State::Move: {
            // Fast away, slow on arrival.
            const float t = totalMoveTime_ > 0.0f ? elapsedTime_ / totalMoveTime_ : 1.0f;
            if (ticketRect_)
                ticketRect_->setAnchoredPosition(
                    lerp(startPoint_, endPoint_, std::sin(t * std::numbers::pi_v<float> / 2.0f)));
            if (elapsedTime_ >= totalMoveTime_) {
                currentState_ = State::ScaleDown;
                elapsedTime_ = 0.0f;
            }
            break;
        }
        case State::ScaleDown:
            setTicketScale(lerp(1.0f, 0.0f, elapsedTime_ / ticketScaleDownTime));
            if (elapsedTime_ >= ticketScaleDownTime) {
                elapsedTime_ = 0.0f;
                recycle();
                // Leaves before the clock is advanced, so a recycled effect keeps an elapsed time
                // of 0.
                return;
            }
            break;
    }
    // Also runs on a frame that changes phase, so the next phase begins with one frame's time
    // already counted.
    elapsedTime_ += Platform::Engine::current().time().deltaTime();
}

}  // namespace Brask::Quarvel
