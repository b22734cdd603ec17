/*
 * Keeps one entry per track: setAnimation stores it, update adds scaled time to it, and
 * animationTime works out the position in the clip only when asked.
 */
#include "platform/animation/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/EngineException.h"

namespace Platform {

float TrackEntry::animationTime() const {
    const double duration = animation_.duration;
    if (duration <= 0.0) return 0.0f;
    // With a duration of 1.5, 4.0 seconds played give 1.0; exactly 1.5 wraps to 0, whereas without
    // looping it stays at 1.5.
    if (loop_) return static_cast<float>(std::fmod(trackTime_, duration));
    return static_cast<float>(std::min(trackTime_, duration));
}

std::shared_ptr<TrackEntry> AnimationState::setAnimation(std::int32_t trackIndex, std::string_view animationName,
                                                         bool loop) {
    if (trackIndex < 0) throw EngineException("A track index is 0 or more");
    const SkeletonAnimationClip* clip = data_ ? data_->findAnimation(animationName) : nullptr;
    if (clip == nullptr) throw EngineException("Animation not found: " + std::string(animationName));
    auto entry = std::make_shared<TrackEntry>(trackIndex, *clip, loop);
    // A replaced entry lives on for callers who hold it, but update no longer reaches it, so its
    // time stands still.
    tracks_[trackIndex] = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::getCurrent(std::int32_t trackIndex) const {
    const auto at = tracks_.find(trackIndex);
    return at == tracks_.end() ? nullptr : at->second;
}

void AnimationState::update(float delta) {
    for (const auto& [index, entry] : tracks_)
        entry->trackTime_ += static_cast<double>(delta) * timeScale * entry->timeScale;
}

}  // namespace Platform
