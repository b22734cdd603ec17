#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Material.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Platform {

// The skeletal-animation runtime's UI graphic: a skeleton drawn inside the
// UI with a material, its animation state on track 0 and a speed factor.
// Nothing is animated; callers and tests read what would play.
class SkeletonGraphic : public Behaviour {
public:
    // The animation on a track: its name and whether it loops.
    struct TrackEntry {
        std::string animation;
        bool loop = false;

        friend bool operator==(const TrackEntry&, const TrackEntry&) = default;
    };

    // The animation the graphic starts with.
    std::string startingAnimation;
    Material material;
    // Speed factor of the animation state.
    float timeScale = 1.0f;

    // Plays animation on track 0 from its start.
    void setAnimation(std::int32_t track, std::string animation, bool loop) {
        if (track == 0) track0_ = TrackEntry{std::move(animation), loop};
    }
    // What track 0 plays; none before the first animation.
    [[nodiscard]] const std::optional<TrackEntry>& track0() const noexcept { return track0_; }

    // Bones and slots back to the setup pose.
    void setToSetupPose() noexcept { ++setupPoses_; }
    // How often the skeleton was reset to its setup pose.
    [[nodiscard]] std::int32_t setupPoses() const noexcept { return setupPoses_; }

private:
    std::optional<TrackEntry> track0_;
    std::int32_t setupPoses_ = 0;
};

LUM_RECORD(SkeletonGraphic, "Platform.SkeletonGraphic", "platform", startingAnimation, material, timeScale)

}  // namespace Platform
