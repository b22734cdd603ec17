/*
 * Turns touches into dragging and zooming of `content`. Each frame update feeds the touches to
 * fingerDown, fingerUpdate and fingerLeave, which move `state_` between no finger, one resting,
 * one moving and several; one finger shifts the anchored position, several go to pinch. `now` and
 * `prev` hold the last two positions of each tracked finger and must keep the same keys, because
 * scaleRuleFactor reads `prev` with at(). Once no touch is left, update eases scale and pivot
 * back.
 */
#include "game/shell/touch/PinchableScrollRect.h"

#include <algorithm>
#include <cmath>

#include "framework/foundation/ToText.h"
#include "platform/Debug.h"
#include "platform/Engine.h"

namespace Brask::Quarvel {
namespace {

using Platform::Vector2;
using Platform::Vector3;

[[nodiscard]] Vector3 scaled(Vector3 v, float f) { return {v.x * f, v.y * f, v.z * f}; }

}  // namespace

void PinchableScrollRect::awake() {
    const auto& screen = Platform::Engine::current().device().screen();
    // Finds the lower edge of a centred square as wide as the screen. On a 1080 by 1920 screen
    // that is y 420; for unscaled content of the same size with its pivot at y 960, b is -540 /
    // 1920 = -0.28125, so the bounds are 0.21875 and 0.78125.
    const float b =
        content ? normalisedPoint({0.0f, static_cast<float>(screen.height() - screen.width()) / 2.0f}).y : 0.0f;
    portraitLowerBoundInRect = b + 0.5f;
    portraitUpperBoundInRect = 1.0f - (b + 0.5f);
}

void PinchableScrollRect::onEnable() {
    state_ = PinchState::none;
    prev.clear();
    now.clear();
    if (!content) return;
    content->transform()->setLocalScale(Vector3::one());
    content->setPivot(initPivot);
    content->setAnchoredPosition(initAnchored);
}

// Needs `content` set and a non-zero scale and size. For content 400 wide at scale 2 with its
// origin at x 500, screen x 700 gives 200 / 2 / 400 = 0.25.
Vector2 PinchableScrollRect::normalisedPoint(Vector2 screenPoint) const {
    const Vector3 origin = content->transform()->position();
    const Vector3 scale = content->transform()->lossyScale();
    const Vector2 size = content->sizeDelta();
    const Vector2 local{(screenPoint.x - origin.x) / scale.x, (screenPoint.y - origin.y) / scale.y};
    return {local.x / size.x, local.y / size.y};
}

void PinchableScrollRect::update() {
    auto& engine = Platform::Engine::current();
    for (const Platform::Touch& touch : engine.input().touches()) {
        const Vector2 at{touch.x, touch.y};
        switch (touch.phase) {
            case Platform::TouchPhase::Began:
            // Stationary also counts as down, so a finger still resting after onEnable cleared the
            // maps is picked up again; a tracked finger is left as it is.
            case Platform::TouchPhase::Stationary:
                fingerDown(touch.fingerId, at);
                break;
            case Platform::TouchPhase::Moved:
                fingerUpdate(touch.fingerId, at);
                break;
            case Platform::TouchPhase::Ended:
            case Platform::TouchPhase::Canceled:
                fingerLeave(touch.fingerId);
                break;
        }
    }
    if (engine.input().touchCount() > 0 || !content) return;
    // The share of the remaining distance covered this frame: 1/30 at 60 frames a second.
    const float k = 2.0f * engine.time().deltaTime();
    const auto placed = content->transform();
    const float x = placed->localScale().x;
    if (x < scaleLowerBound) placed->setLocalScale(Vector3::lerp(placed->localScale(), lowerScale, k));
    if (x > scaleUpperBound) placed->setLocalScale(Vector3::lerp(placed->localScale(), upperScale, k));
    const Vector2 pivot = content->pivot();
    content->setPivot(pivot + (initPivot - pivot) * std::clamp(k, 0.0f, 1.0f));
}

void PinchableScrollRect::fingerDown(std::int32_t id, Vector2 position) {
    // A refused finger never enters `now`, so fingerUpdate ignores its moves.
    if (now.contains(id) || !content || content->transform()->localScale().x < absoluteLowerBound) return;
    if (state_ == PinchState::oneFingerMoved || state_ == PinchState::oneFingerHold) {
        state_ = PinchState::multiFinger;
    } else if (state_ == PinchState::none) {
        state_ = PinchState::oneFingerHold;
    }
    prev[id] = position;
    now[id] = position;
}

void PinchableScrollRect::fingerLeave(std::int32_t id) {
    prev.erase(id);
    now.erase(id);
    if (state_ == PinchState::oneFingerMoved || state_ == PinchState::oneFingerHold) {
        state_ = PinchState::none;
    } else if (state_ == PinchState::multiFinger && now.size() == 1) {
        state_ = PinchState::oneFingerMoved;
    }
}

void PinchableScrollRect::fingerUpdate(std::int32_t id, Vector2 position) {
    const auto found = now.find(id);
    if (found == now.end() || found->second == position || !content) return;
    const Vector2 delta = position - found->second;
    switch (state_) {
        case PinchState::none:
            return;
        case PinchState::oneFingerHold:
            state_ = PinchState::oneFingerMoved;
            // Dividing by the canvas's scale factor turns pixels into canvas units: 30 pixels at a
            // ratio of 1.5 move the content by 20.
            content->setAnchoredPosition(content->anchoredPosition() + delta / ScreenToParentRatio);
            break;
        case PinchState::oneFingerMoved: {
            const auto& screen = Platform::Engine::current().device().screen();
            const auto halfWidth = static_cast<float>(screen.width() / 2);
            const auto halfHeight = static_cast<float>(screen.height() / 2);
            const Vector2 moved = content->anchoredPosition() + delta / ScreenToParentRatio;
            content->setAnchoredPosition(
                {std::clamp(moved.x, -halfWidth, halfWidth), std::clamp(moved.y, -halfHeight, halfHeight)});
            Platform::Debug::log(std::string("Finger Moved - Anchor Pos: (") + LumEngine::toText(content->anchoredPosition().x) + ", " +
                                 LumEngine::toText(content->anchoredPosition().y) + ")" +
                                 " Screen: " + std::to_string(screen.width()) + " " + std::to_string(screen.height()));
            break;
        }
        case PinchState::multiFinger:
            pinch(id, position);
            // pinch has already stored both positions; falling through to the lines below would
            // overwrite `prev` with the new one.
            return;
    }
    prev[id] = found->second;
    now[id] = position;
}

// Rates each finger by its new distance from the centre over its old one, using the stored last
// step for fingers other than `id`. The majority picks the result, and a tie counts as apart:
// ratios 1.2, 1.1 and 0.9 give 1.2. If all fingers lie on the centre the result is 0, which pinch
// rejects.
float PinchableScrollRect::scaleRuleFactor(Vector2 centre, std::int32_t id, Vector2 position) const {
    int apart = 0;
    int together = 0;
    float smallest = 1.0f;
    float largest = 0.0f;
    for (const auto& [finger, current] : now) {
        const Vector2 from = finger == id ? current : prev.at(finger);
        const Vector2 to = finger == id ? position : current;
        const float before = (from - centre).magnitude();
        if (before == 0.0f) continue;
        const float ratio = (to - centre).magnitude() / before;
        if (ratio > 1.0f) ++apart;
        if (ratio < 1.0f) ++together;
        smallest = std::min(smallest, ratio);
        largest = std::max(largest, ratio);
    }
    return apart < together ? smallest : largest;
}

void PinchableScrollRect::pinch(std::int32_t id, Vector2 position) {
    // The midpoint is taken before this move is stored, so the zoom is measured from where the
    // fingers were.
    Vector2 centre = Vector2::zero();
    for (const auto& [finger, at] : now) centre = centre + at;
    centre = centre / static_cast<float>(now.size());

    float zoom = 1.0f;
    Vector2 pan = Vector2::zero();
    if (Platform::Engine::current().input().touchCount() == 2) {
        const Vector2 r = now[id] - centre;
        const Vector2 v = position - now[id];
        const float length = r.magnitude();
        // Fingers on one spot give no direction to zoom along.
        if (length > 0.0f) {
            // Splits the move into a part along the line from the centre, which zooms, and the
            // rest, which pans. With r = (100, 0) and v = (10, 5), zoom is 1.1 and pan is (0, 5).
            const float along = Vector2::dot(v, r) / length;
            zoom = (length + along) / length;
            pan = v - r * (along / length);
        }
    } else {
        zoom = scaleRuleFactor(centre, id, position);
    }
    prev[id] = now[id];
    now[id] = position;

    const Vector2 p = normalisedPoint(centre);
    const Vector2 pivot = content->pivot();
    // The normalised point counts from the pivot, so adding the pivot gives a place in the content
    // from 0 to 1: 0.25 + 0.5 = 0.75. A midpoint off the content changes nothing.
    const Vector2 moved = p + pivot;
    if (moved.x < 0.0f || moved.x > 1.0f || moved.y < 0.0f || moved.y > 1.0f) return;
    // A finger that crosses the midpoint can make the factor zero or negative, and the undo below
    // divides by it.
    if (!std::isfinite(zoom) || zoom <= 0.0f) return;
    content->setPivot(moved);
    const auto placed = content->transform();
    placed->setLocalScale(scaled(placed->localScale(), zoom));
    const float x = placed->localScale().x;
    // Takes back a zoom that leaves the range: 3.4 * 1.1 = 3.74 is over 3.5, so the scale returns
    // to 3.4. The new pivot and the pan still apply.
    if (x < absoluteLowerBound || x > scaleUpperBound) placed->setLocalScale(scaled(placed->localScale(), 1.0f / zoom));
    content->setAnchoredPosition(content->anchoredPosition() + pan / ScreenToParentRatio);
}

}  // namespace Brask::Quarvel
