#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace Platform {

// One key of a curve: at time, value, with the slopes on its two sides. An
// infinite slope makes the segment on that side a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend constexpr bool operator==(const Keyframe& a, const Keyframe& b) noexcept = default;
};

// A function of one float given by keys in time order: between two keys a
// cubic Hermite segment through their values with their slopes; before the
// first key its value, after the last key its value; 0 without keys.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time (stable for equal times).
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    [[nodiscard]] static AnimationCurve linear(float t0, float v0, float t1, float v1);
    // v from t0 to t1.
    [[nodiscard]] static AnimationCurve constant(float t0, float t1, float v);

    [[nodiscard]] float evaluate(float time) const;
    [[nodiscard]] const std::vector<Keyframe>& keys() const noexcept { return keys_; }
    [[nodiscard]] int length() const noexcept { return static_cast<int>(keys_.size()); }
    // Inserts in time order; returns its index.
    int addKey(Keyframe key);

    friend bool operator==(const AnimationCurve& a, const AnimationCurve& b) = default;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace Platform
