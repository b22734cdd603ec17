/*
 * Builds keyframe curves and samples them. Construction and addKey both keep the keys sorted by
 * time, which evaluate relies on for its binary search.
 */
#include "platform/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Platform {

namespace {

bool byTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), byTime);
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope falls back to 0. From (0, 0) to (2, 4) it is
    // 2.
    const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0.0f, 0.0f}, {t1, v, 0.0f, 0.0f}});
}

int AnimationCurve::addKey(Keyframe key) {
    // A key whose time is already present goes after the existing ones, matching the stable sort.
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key, byTime);
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The checks above leave time strictly between the first and last key, so next is neither
    // begin nor end.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time}, byTime);
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float dt = k1.time - k0.time;
    // An infinite slope would spoil the sum below; the segment holds k0's value until k1 is
    // reached.
    if (dt <= 0.0f || std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Slopes are per unit of time, hence the factor dt. On the line above at time 1, s is 0.5 and
    // the sum is 0.5 + 2 - 0.5 = 2.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace Platform
