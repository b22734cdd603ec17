#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Behaviour.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonData.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Platform {

// A skeleton animated in the world. It is set up from its fields when first
// used (its start, or the first call of `state` or `skeleton`): the skin
// `initialSkinName` (an unknown one logs a warning and keeps "default") and,
// when `animationName` is set, that animation on track 0. Each frame its
// update plays the state on by the scaled frame time × `timeScale`.
class SkeletonAnimation : public Behaviour {
public:
    std::shared_ptr<SkeletonData> skeletonData;
    std::string initialSkinName = std::string(SkeletonData::kDefaultSkin);
    std::string animationName;
    bool loop = false;
    float timeScale = 1.0f;

    [[nodiscard]] AnimationState& state();
    [[nodiscard]] Skeleton& skeleton();
    // Stops every animation and puts the skeleton back in its setup pose.
    void clearState();

protected:
    void start() override;
    void update() override;

private:
    void initialize();

    std::optional<AnimationState> state_;
    std::optional<Skeleton> skeleton_;
};

LUM_RECORD(SkeletonAnimation, "Platform.SkeletonAnimation", "platform", skeletonData, initialSkinName, animationName,
           loop, timeScale)

}  // namespace Platform
