#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "platform/animation/SkeletonData.h"
#include "platform/animation/TrackEntry.h"

namespace Platform {

// The animations a skeleton plays, one per track. Advanced by its owner
// (`SkeletonAnimation`, once a frame).
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

    [[nodiscard]] const std::shared_ptr<const SkeletonData>& data() const noexcept { return data_; }

    // Speed of every track.
    float timeScale = 1.0f;

    // Replaces the track's animation with the named one from its start.
    // Throws EngineException for a negative track, without data or for a
    // name the data lacks.
    std::shared_ptr<TrackEntry> setAnimation(std::int32_t trackIndex, std::string_view animationName, bool loop);
    // The track's entry; none when the track is empty.
    [[nodiscard]] std::shared_ptr<TrackEntry> getCurrent(std::int32_t trackIndex) const;
    void clearTrack(std::int32_t trackIndex) { tracks_.erase(trackIndex); }
    void clearTracks() { tracks_.clear(); }
    [[nodiscard]] bool empty() const noexcept { return tracks_.empty(); }

    // Plays every track on by delta seconds (times the scales).
    void update(float delta);

private:
    std::shared_ptr<const SkeletonData> data_;
    std::map<std::int32_t, std::shared_ptr<TrackEntry>> tracks_;
};

}  // namespace Platform
