#pragma once

#include <memory>
#include <string>

#include "game/mine/character/PoolableCharacterController.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/TrackEntry.h"

namespace Brask::Quarvel {

// A pooled character drawn by a skeletal animation among its children, with
// its own animation speed.
template <class CSM>
class AnimatedCharacterController : public PoolableCharacterController<CSM> {
    using Base = PoolableCharacterController<CSM>;

public:
    // The poolable start, then the animation takes this character's speed.
    void start_() override {
        Base::start_();
        onTimeScaleSet();
    }
    // The poolable clear; the speed goes back to 1 without reaching the
    // animation (the next start passes it on) and every animation stops.
    void clear() override {
        Base::clear();
        timeScale_ = 1.0f;
        if (animCtrl_) animCtrl_->clearState();
    }

    [[nodiscard]] float timeScale() const noexcept { return timeScale_; }
    // Stores the speed and passes it to the animation.
    void setTimeScale(float value) {
        timeScale_ = value;
        onTimeScaleSet();
    }

    // Plays the named animation on track 0 from its start.
    void playAnim(const std::string& name, bool loop) {
        if (animCtrl_) currentTrack_ = animCtrl_->state().setAnimation(0, name, loop);
    }
    // Whether the animation last started has played to its end once; true
    // when none was started, so a state that waits for it cannot hang.
    [[nodiscard]] bool isCurrentAnimEnd() const { return !currentTrack_ || currentTrack_->isComplete(); }

    // The skeletal animation among the children; none when the template has none.
    [[nodiscard]] Platform::SkeletonAnimation* animCtrl() const noexcept { return animCtrl_; }
    [[nodiscard]] const std::shared_ptr<Platform::TrackEntry>& currentTrack() const noexcept { return currentTrack_; }

protected:
    void awake() override {
        Base::awake();
        const auto found = this->sceneObject()->template getComponentsInChildren<Platform::SkeletonAnimation>(true);
        animCtrl_ = found.empty() ? nullptr : found.front().get();
    }
    virtual void onTimeScaleSet() {
        if (animCtrl_) animCtrl_->timeScale = timeScale_;
    }

private:
    Platform::SkeletonAnimation* animCtrl_ = nullptr;  // in this character's own tree
    std::shared_ptr<Platform::TrackEntry> currentTrack_;
    float timeScale_ = 1.0f;
};

}  // namespace Brask::Quarvel
