/*
 * Puts a tower's pooled model under this object when it is enabled and gives it back in
 * RecycleModel. onEnable goes from tower id to model name, then either takes a model at once or
 * waits for its pool to load. MonoSkelAnim is separate and plays fixed animations on the two
 * graphics it is given.
 */
#include "game/shell/uimodel/StaticUISkel.h"

#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/uimodel/CharacterUISkelPool.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

void StaticUISkel::onEnable() {
    // A model already held is kept, so enabling again doesn't take a second one from the pool.
    if (towerID.empty() || model_) return;
    const auto tower = TowerInfoManager::instance()->get(towerID);
    if (!tower) return;
    const std::string modelName = tower->uiModelName;
    auto& pools = CharacterUISkelPool::instance();
    if (pools.isAssetLoaded(modelName)) {
        setModel(modelName);
        return;
    }
    const std::weak_ptr<StaticUISkel> weak = selfAs<StaticUISkel>();
    const auto loaded = pools.loadModel(modelName);
    loaded.onSuccess([weak, modelName](const bool&) {
        const auto spot = weak.lock();
        // During the load the spot may have been destroyed, hidden or given a model by another
        // load, so all three are checked again.
        if (spot && spot->sceneObject()->activeInHierarchy() && !spot->model_) spot->setModel(modelName);
    });
    // After a failed load `model_` stays empty, so the next enable tries again.
    loaded.onFailure([](std::exception_ptr error) { Platform::Debug::logException(error); });
}

void StaticUISkel::setModel(const std::string& modelName) {
    model_ = CharacterUISkelPool::instance().getControllerInstance(modelName);
    const auto placed = model_->transform();
    placed->setParent(transform(), true);
    // Set after the parent, because both values are relative to it and a pooled model may carry
    // others from its last use.
    placed->setLocalPosition(Platform::Vector3::zero());
    placed->setLocalScale(flipX ? Platform::Vector3::one() : Platform::Vector3{-1.0f, 1.0f, 1.0f});
    if (animation.empty()) {
        model_->start_();
    } else {
        model_->startWithAnimation(animation);
    }
}

void StaticUISkel::RecycleModel() {
    // A model that is already back in its pool must not be recycled twice; the pointer is dropped
    // either way.
    if (model_ && !model_->inPool()) model_->recycle();
    model_.reset();
}

void MonoSkelAnim::MonsterDie() {
    // Plays once, while the other three animations loop.
    if (monster) monster->setAnimation(0, "dead", false);
}
void MonoSkelAnim::MonsterSpawn() {
    if (monster) monster->setAnimation(0, "walk", true);
}
void MonoSkelAnim::AgentIdle() {
    if (agent) agent->setAnimation(0, "idle", true);
}
void MonoSkelAnim::AgentAttack() {
    if (agent) agent->setAnimation(0, "attack", true);
}

}  // namespace Brask::Quarvel
