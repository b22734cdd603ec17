/*
 * Builds the animation state and skeleton from the component's fields on first use, whichever
 * entry point comes first, then advances the state each frame.
 */
#include "platform/animation/SkeletonAnimation.h"

#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/EngineException.h"

namespace Platform {

void SkeletonAnimation::initialize() {
    // A filled state_ marks the set-up as done, so later changes to skeletonData, initialSkinName,
    // animationName or loop have no effect here.
    if (state_) return;
    state_.emplace(skeletonData);
    skeleton_.emplace(skeletonData);
    if (skeletonData && skeletonData->hasSkin(initialSkinName)) skeleton_->skin_ = initialSkinName;
    else if (initialSkinName != SkeletonData::kDefaultSkin) Debug::logWarning("Skin not found: " + initialSkinName, this);
    if (!animationName.empty()) {
        try {
            state_->setAnimation(0, animationName, loop);
        } catch (const EngineException& e) {
            Debug::logWarning(e.what(), this);
        }
    }
}

AnimationState& SkeletonAnimation::state() {
    initialize();
    return *state_;
}

Skeleton& SkeletonAnimation::skeleton() {
    initialize();
    return *skeleton_;
}

void SkeletonAnimation::clearState() {
    state().clearTracks();
    skeleton().setToSetupPose();
}

void SkeletonAnimation::start() { initialize(); }

void SkeletonAnimation::update() {
    initialize();
    state_->update(Engine::current().time().deltaTime() * timeScale);
    // An entry keeps its track even after playing to its end, so the pose flag returns only
    // through setToSetupPose.
    if (!state_->empty()) skeleton_->setupPose_ = false;
}

}  // namespace Platform
