/*
 * Holds a monster's hit points, queue movement, hit flash and rendering, which the monster states
 * drive. awake finds the renderer and builds the UI panel, initialize readies the monster for a
 * floor, and clear undoes that before pooling. The initialized_ flag gates paying a kill, flashing
 * and spawning a number, so late calls after clear do nothing.
 */
#include "game/mine/monster/MonsterController.h"

#include <algorithm>

#include "framework/ui/scope/LumScope.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/monster/MonsterDamageController.h"
#include "game/mine/monster/MonsterUIPanel.h"
#include "game/mine/root/QuarvelController.h"

namespace Brask::Quarvel {

// The lookup runs on first use and the pointer is then kept; a state without a monster beside it
// throws.
MonsterController& MonsterState::monsterCtrl() {
    if (!monsterCtrl_) {
        monsterCtrl_ = getComponent<MonsterController>().get();
        if (!monsterCtrl_) throw LumEngine::InvalidOperationException("A monster state needs its monster");
    }
    return *monsterCtrl_;
}

MonsterController::MonsterController()
    : currentHPSeq_(LumEngine::observable::MutableSingleSeq<mpz_class>::create(kClearedHP)) {}

void MonsterController::awake() {
    AnimatedCharacterController::awake();
    if (const auto* const animation = animCtrl()) myRenderer_ = animation->getComponent<Platform::Renderer>().get();
    // Falls back to the first renderer among the children. If there is none, myRenderer_ stays
    // null and the render methods skip their work.
    if (!myRenderer_) {
        const auto found = sceneObject()->getComponentsInChildren<Platform::Renderer>(true);
        if (!found.empty()) myRenderer_ = found.front().get();
    }
    uiPanel_ = getComponent<LumHost::UI::LumScope>().get();
    monsterUIPanel_ = MonsterUIPanel::create(*this);
    if (uiPanel_) uiPanel_->setProperty(monsterUIPanel_);
}

void MonsterController::initialize(const mpz_class& maxHP, float movingSpeed, float moveDistance) {
    // The maximum is set before the hit points because the panel's hit point callback divides by
    // it.
    currentMaxHP_ = maxHP;
    movingSpeed_ = movingSpeed;
    moveDistance_ = moveDistance;
    currentHPSeq_->setContent(maxHP);
    initialized_ = true;
    DisableRender();
}

void MonsterController::clear() {
    // Must run while initialized_ is still true, or displayOnHit returns early and the pooled
    // monster keeps its flash.
    displayOnHit(false);
    currentMaxHP_ = kClearedHP;
    currentHPSeq_->setContent(kClearedHP);
    floorCtrl_.reset();
    AnimatedCharacterController::clear();
    initialized_ = false;
}

Platform::Vector3 MonsterController::getMoveFrontDest() const {
    const auto floor = floorCtrl();
    if (!floor || !floor->monsterMoveDest) return transform()->position();
    const auto root = QuarvelController::instance();
    const float spacing = root ? root->monsterSpacing : QuarvelController::kDefaultMonsterSpacing;
    // A negative index counts as 0, the queue front. With spacing 0.5 and index 3 the place is 1.5
    // to the right of monsterMoveDest.
    const auto index = static_cast<float>(std::max(0, floor->getMonsterCtrlIdx(*this)));
    return floor->monsterMoveDest->position() + Platform::Vector3::right() * (spacing * index);
}

void MonsterController::move(float deltaTime) {
    const auto& place = transform();
    const Platform::Vector3 current = place->position();
    const Platform::Vector3 target = getMoveFrontDest();
    const Platform::Vector3 delta = target - current;
    const float distance = delta.magnitude();
    const float maxStep = movingSpeed_ * moveDistance_ * deltaTime;
    // Snaps to the target when one step reaches it. Speed 0.5, lane length 4 and deltaTime 0.1
    // give a step of 0.2, so a distance of 1 is cut by a fifth. The zero test prevents a division
    // by zero if maxStep is negative.
    if (distance <= maxStep || distance == 0.0f) {
        place->setPosition(target);
        return;
    }
    place->setPosition(current + delta * (maxStep / distance));
}

void MonsterController::onMonsterDie(const BigIntFloat& rewardMultiplier) {
    if (!initialized_) return;
    DisableRender();
    if (const auto floor = floorCtrl()) floor->onMonsterDie(*this, rewardMultiplier);
}

void MonsterController::EnableRender() {
    if (myRenderer_) myRenderer_->enabled = true;
}

void MonsterController::DisableRender() {
    if (myRenderer_) myRenderer_->enabled = false;
}

void MonsterController::onSpawnAnimEnd() {
    if (!debugMode) static_cast<void>(stateMachine().tryGoToState(MonsterStateID::MoveFront));
}

void MonsterController::displayOnHit(bool activate) {
    if (!initialized_) return;
    // Set before the renderer check, so the states can time the flash without a renderer.
    onHitCounter = activate ? ONHIT_DURATION : kNoFlash;
    if (!myRenderer_) return;
    // The block is read first so that its other properties survive the write.
    myRenderer_->getPropertyBlock(propBlock_);
    propBlock_.setFloat(kFillPhase, activate ? ONHIT_ALPHA : 0.0f);
    myRenderer_->setPropertyBlock(propBlock_);
}

void MonsterController::spawnMonsterDamage(const mpz_class& damage) {
    if (!initialized_) return;
    const auto number = MonsterDamageControllerPool::instance().getControllerInstance(MonsterDamageController::kPoolName);
    const auto at = damageSpawnPoint ? damageSpawnPoint->position() : transform()->position();
    // A reused number may still carry the place and scale of its last use.
    number->transform()->setPosition(at);
    number->transform()->setLocalScale(Platform::Vector3::one());
    number->setDamage(damage);
    number->sceneObject()->setActive(true);
    number->start_();
}

void MonsterController::setMonsterSortingOrder(std::int32_t order) {
    if (myRenderer_) myRenderer_->sortingOrder = order;
}

}  // namespace Brask::Quarvel
