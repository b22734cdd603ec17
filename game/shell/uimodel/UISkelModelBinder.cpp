/*
 * Connects three monitored properties to one displayed model. A model name goes through
 * onModelName, which loads through the pool first if needed, and ends in setModel, while both
 * animation properties end in play. The two paths meet in the cached animation: play fills it
 * while no model is showing, and setModel reads it once one is in place.
 */
#include "game/shell/uimodel/UISkelModelBinder.h"

#include "game/shell/uimodel/CharacterUISkelPool.h"
#include "game/shell/uimodel/UISkelModelElement.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

void UISkelModelBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    // Built on the first call only, so a repeated call registers the same three callbacks again.
    if (!modelChanged) {
        modelChanged = [this](const LumEngine::Dynamic& value) { onModelName(value.as<std::string>()); };
        loopChanged = [this](const LumEngine::Dynamic& value) { play(value.as<std::string>(), true); };
        onceChanged = [this](const LumEngine::Dynamic& value) { play(value.as<std::string>(), false); };
    }
    monitorProperty(UISkelModelElement::kModelName, modelChanged);
    monitorProperty(UISkelModelElement::kLoopAnimation, loopChanged);
    monitorProperty(UISkelModelElement::kOnceAnimation, onceChanged);
}

void UISkelModelBinder::onModelName(const std::string& modelName) {
    auto& pools = CharacterUISkelPool::instance();
    // An empty name needs no load and goes straight to setModel, which clears the spot.
    if (modelName.empty() || pools.isAssetLoaded(modelName)) {
        setModel(modelName);
        return;
    }
    // A load that ends after the key moved on still shows what it loaded.
    const std::weak_ptr<UISkelModelBinder> weak = selfAs<UISkelModelBinder>();
    const auto loaded = pools.loadModel(modelName);
    loaded.onSuccess([weak, modelName](const bool&) {
        if (const auto binder = weak.lock()) binder->setModel(modelName);
    });
    loaded.onFailure([](std::exception_ptr error) { Platform::Debug::logException(error); });
}

void UISkelModelBinder::setModel(const std::string& modelName) {
    if (modelName.empty()) {
        if (model_) model_->recycle();
        model_.reset();
        modelName_.clear();
        return;
    }
    if (modelName == modelName_ && model_) {
        if (!cacheAnimation.empty()) model_->playAnimation(cacheAnimation, true);
        return;
    }
    // The old model goes back before its replacement is requested, so this binder never holds two.
    if (model_) model_->recycle();
    model_ = CharacterUISkelPool::instance().getControllerInstance(modelName);
    const auto placed = model_->transform();
    placed->setParent(transform(), false);
    placed->setLocalPosition(Platform::Vector3::zero());
    placed->setLocalRotation(Platform::Quaternion::identity());
    model_->ResetScale();
    model_->start_();
    if (!cacheAnimation.empty()) model_->playAnimation(cacheAnimation, cacheLoop);
    modelName_ = modelName;
}

// Without a model only the latest request survives: "walk" looping, then "wave" once, leaves
// "wave" with cacheLoop false.
void UISkelModelBinder::play(const std::string& animation, bool loop) {
    if (model_) {
        model_->playAnimation(animation, loop);
        cacheAnimation.clear();
        return;
    }
    cacheAnimation = animation;
    cacheLoop = loop;
}

}  // namespace Brask::Quarvel
