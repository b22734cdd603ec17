/*
 * Connects a monster to its hit point bar, spawn tweens and drop animator. Hit point updates flow
 * from the monster's sequence into the bar, while the end of the spawn tween flows back to the
 * monster and moves it on from Spawn.
 */
#include "game/mine/monster/MonsterUIPanel.h"

#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/monster/MonsterController.h"
#include "game/mine/root/GameForMine.h"
#include "game/mine/root/QuarvelController.h"
#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {

std::shared_ptr<MonsterUIPanel> MonsterUIPanel::create(MonsterController& monster) {
    // Attaching needs the panel's shared pointer, which does not exist yet inside the constructor.
    auto panel = std::make_shared<MonsterUIPanel>(Token{}, monster);
    using LumEngine::observable::Observable::attachSubMap;
    const auto d1 = attachSubMap(panel, panel->hpBar, std::string("hp_fill"));
    const auto d2 = attachSubMap(panel, panel->monsterTween, std::string("monster_anim"));
    const auto d3 = attachSubMap(panel, panel->particleTween, std::string("fx_monster_spawn"));
    const auto d4 = attachSubMap(panel, panel->dropCoinAnimator, std::string("ani_drop_coin"));
    // Copies the four detach calls into one, which the destructor runs.
    panel->detach_ = [d1, d2, d3, d4] {
        d1();
        d2();
        d3();
        d4();
    };
    return panel;
}

MonsterUIPanel::MonsterUIPanel(Token, MonsterController& monster) : monster_(monster) {
    hpBar->setFill(1.0f);
    particleTween->setEnabled(false);
    monsterTween->setTweenFinishCallback([this](const std::string&) { onSpawnTweenEnd(); });
    onMonsterHPChangedReg_ = monster.currentHPSeq()->onUpdated().register_(
        [this](std::int32_t, const mpz_class& hp, const mpz_class&) {
            // The fill is the share of the maximum: 25 of 100 gives 0.25.
            setHPBarFill(BigIntFloat::DivideToFloat01(BigIntFloat(hp), BigIntFloat(monster_.currentMaxHP())));
        });
}

MonsterUIPanel::~MonsterUIPanel() {
    if (detach_) detach_();
}

void MonsterUIPanel::startSpawnTween() {
    // Particles are enabled just for the spawn; onSpawnTweenEnd turns them off again.
    particleTween->setEnabled(true);
    monsterTween->startTween(tweenSpawn);
    particleTween->startTween(tweenSpawn);
}

void MonsterUIPanel::resetSpawnTween() {
    monsterTween->resetTween(tweenSpawn);
    particleTween->resetTween(tweenSpawn);
}

void MonsterUIPanel::onSpawnTweenEnd() {
    particleTween->setEnabled(false);
    monster_.onSpawnAnimEnd();
}

void MonsterUIPanel::StartDropTVAnimation() {
    dropCoinAnimator->setAnimatorState(dropTV);
    // The delayed call captures nothing, so it does not depend on this panel or its monster. The
    // map id is read when it fires, not when it is scheduled.
    static_cast<void>(LumEngine::scheduler::SchedulerFactory::getScheduler()->addFixTimeSchedule(
        1.0f, [] { GameForMine::instance().monsterDropedTV(QuarvelController::mapID()); }));
}

}  // namespace Brask::Quarvel
