#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "framework/host/statemachine/MonoStateMachine.h"
#include "framework/observable/MutableSingleSeq.h"
#include "game/mine/character/AnimatedCharacterController.h"
#include "game/mine/character/AnimatedCharacterState.h"
#include "game/mine/monster/MonsterStateID.h"
#include "game/shell/numbers/BigIntFloat.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"
#include "platform/reflection/FieldDescriptor.h"

namespace LumHost::UI {
class LumScope;
}

namespace Brask::Quarvel {

class FloorController;
class MonsterController;
class MonsterStateMachine;
class MonsterUIPanel;

// A state of a monster's machine.
class MonsterState : public AnimatedCharacterState<MonsterStateID, MonsterStateMachine> {
public:
    // The monster on the same scene object.
    [[nodiscard]] MonsterController& monsterCtrl();

private:
    MonsterController* monsterCtrl_ = nullptr;  // a sibling component
};

class MonsterStateMachine final : public LumGameEngine::MonoStateMachine<MonsterStateID, MonsterState> {};

// A target of the floor fight: it appears at its floor's spawn point, walks
// to its place in the floor's queue, takes hits and, at no hit points left,
// dies, has the kill paid and goes back to its pool. The bounty lane's
// monsters derive from it. Main thread only.
class MonsterController : public AnimatedCharacterController<MonsterStateMachine> {
public:
    static constexpr float ONHIT_DURATION = 0.1f;
    static constexpr float ONHIT_ALPHA = 0.5f;
    static constexpr float kNoFlash = std::numeric_limits<float>::lowest();
    static constexpr const char* kFillPhase = "_FillPhase";
    static inline const mpz_class kClearedHP{10000};

    // Where its damage numbers appear (template data).
    std::shared_ptr<Platform::Transform> damageSpawnPoint;
    // When true the monster stays in `Spawn` after appearing.
    bool debugMode = false;

    MonsterController();

    // The floor that spawned it; none in the pool.
    [[nodiscard]] std::shared_ptr<FloorController> floorCtrl() const { return floorCtrl_.lock(); }
    void setFloorCtrl(const std::shared_ptr<FloorController>& floor) { floorCtrl_ = floor; }

    // For a floor: the hit points, the speed in lane fractions per second and
    // the lane length; the renderer goes off until the monster appears.
    void initialize(const mpz_class& maxHP, float movingSpeed, float moveDistance);
    void clear() override;

    // Its place in the floor's queue: the queue front plus the monster
    // spacing for every monster ahead of it.
    [[nodiscard]] Platform::Vector3 getMoveFrontDest() const;
    // A step towards that place of at most speed × lane length × deltaTime; never past it.
    virtual void move(float deltaTime);

    void applyDamage(const mpz_class& damage) { currentHPSeq_->setContent(currentHP() - damage); }
    // Hit points above zero.
    [[nodiscard]] bool isAlive() const { return sgn(currentHP()) > 0; }
    // The death animation has ended: the floor pays the kill. Nothing once cleared.
    void onMonsterDie(const BigIntFloat& rewardMultiplier);

    void EnableRender();
    void DisableRender();
    // The appear tween has ended: on to `MoveFront` (unless in debug mode).
    void onSpawnAnimEnd();
    // The hit flash on or off; nothing once cleared.
    void displayOnHit(bool activate);
    void playDamageAnim() { displayOnHit(true); }
    void onDamageEnd() { displayOnHit(false); }
    [[nodiscard]] bool isDamageAnimEnd() const noexcept { return onHitCounter < 0.0f; }
    void updateDamageAnim(float deltaTime) { onHitCounter -= deltaTime; }
    // A floating damage number at `damageSpawnPoint`; nothing once cleared.
    void spawnMonsterDamage(const mpz_class& damage);
    void setMonsterSortingOrder(std::int32_t order);

    [[nodiscard]] const mpz_class& currentMaxHP() const noexcept { return currentMaxHP_; }
    [[nodiscard]] mpz_class currentHP() const { return currentHPSeq_->content(); }
    [[nodiscard]] const std::shared_ptr<LumEngine::observable::MutableSingleSeq<mpz_class>>& currentHPSeq() const noexcept {
        return currentHPSeq_;
    }
    [[nodiscard]] bool initialized() const noexcept { return initialized_; }
    [[nodiscard]] float movingSpeed() const noexcept { return movingSpeed_; }
    [[nodiscard]] float moveDistance() const noexcept { return moveDistance_; }
    [[nodiscard]] const std::shared_ptr<MonsterUIPanel>& monsterUIPanel() const noexcept { return monsterUIPanel_; }
    [[nodiscard]] Platform::Renderer* renderer() const noexcept { return myRenderer_; }

    // The flash time left; `kNoFlash` when none runs.
    float onHitCounter = kNoFlash;

protected:
    void awake() override;
    void setMovingSpeed(float speed) noexcept { movingSpeed_ = speed; }

private:
    std::weak_ptr<FloorController> floorCtrl_;
    LumHost::UI::LumScope* uiPanel_ = nullptr;  // a sibling component
    std::shared_ptr<MonsterUIPanel> monsterUIPanel_;
    mpz_class currentMaxHP_ = kClearedHP;
    std::shared_ptr<LumEngine::observable::MutableSingleSeq<mpz_class>> currentHPSeq_;
    Platform::Renderer* myRenderer_ = nullptr;  // in this monster's own tree
    Platform::MaterialPropertyBlock propBlock_;
    float movingSpeed_ = 0.0f;
    float moveDistance_ = 0.0f;
    bool initialized_ = false;
};

LUM_RECORD(MonsterController, "Brask.Quarvel.MonsterController", "game_mine", damageSpawnPoint, debugMode)

}  // namespace Brask::Quarvel
