#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/animation/SkeletonData.h"

namespace Platform {

// One animation set on a track: the handle `AnimationState::setAnimation`
// gives back. It keeps its time after another animation replaces it.
class TrackEntry {
public:
    TrackEntry(std::int32_t trackIndex, SkeletonAnimationClip animation, bool loop)
        : trackIndex_(trackIndex), animation_(std::move(animation)), loop_(loop) {}

    [[nodiscard]] std::int32_t trackIndex() const noexcept { return trackIndex_; }
    [[nodiscard]] const SkeletonAnimationClip& animation() const noexcept { return animation_; }
    [[nodiscard]] bool loop() const noexcept { return loop_; }
    // Speed of this entry, times the state's.
    float timeScale = 1.0f;

    // Seconds played since it was set.
    [[nodiscard]] float trackTime() const noexcept { return static_cast<float>(trackTime_); }
    // Where in the animation that is: wrapped for a loop, held at the end otherwise.
    [[nodiscard]] float animationTime() const;
    // Whether the animation has played to its end once (a loop too, after
    // its first round). An animation of no length is complete at once.
    [[nodiscard]] bool isComplete() const noexcept { return trackTime_ >= animation_.duration; }

private:
    friend class AnimationState;

    std::int32_t trackIndex_;
    SkeletonAnimationClip animation_;
    bool loop_;
    double trackTime_ = 0.0;  // summed in double so that frame times add up exactly
};

}  // namespace Platform
