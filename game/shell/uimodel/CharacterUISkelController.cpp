/*
 * Takes one pooled model through its life: awake finds its components and disables it, start_
 * brings it out of the pool, and recycle resets its pose before the base class takes it back.
 */
#include "game/shell/uimodel/CharacterUISkelController.h"

namespace Brask::Quarvel {

void CharacterUISkelController::awake() {
    graphic_ = getComponent<Platform::SkeletonGraphic>();
    rectTransform = getComponent<Platform::RectTransform>();
    // Must be read before a user of the model changes the scale, since ResetScale returns to it.
    initialScale = transform()->localScale();
    setEnabled(false);
}

void CharacterUISkelController::start_() {
    setInPool(false);
    setEnabled(true);
    sceneObject()->setActive(true);
}

void CharacterUISkelController::startWithAnimation(const std::string& animation) {
    // Enabled and active first, so the animation is set on a running model.
    start_();
    playAnimation(animation, true);
}

void CharacterUISkelController::playAnimation(const std::string& animation, bool loop) {
    if (graphic_) graphic_->setAnimation(0, animation, loop);
}

void CharacterUISkelController::ResetScale() { transform()->setLocalScale(initialScale); }

void CharacterUISkelController::recycle() {
    if (graphic_) graphic_->setToSetupPose();
    PooledBehaviour::recycle();
}

void CharacterUISkelController::clear() {
    if (graphic_) graphic_->setAnimation(0, graphic_->startingAnimation, true);
}

}  // namespace Brask::Quarvel
