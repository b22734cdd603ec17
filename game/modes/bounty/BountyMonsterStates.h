#pragma once

#include "game/mine/monster/MonsterStates.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

class BountyCombatController;
class BountyMonsterController;

// The mine's appearance without its delay; arriving on the lane is the
// combat's bookkeeping, not the floor's.
class BountyMonsterSpawnState final : public MonsterSpawnState {
protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _onExit(const StateRef& next) override;
};

// Walks to the finish line while the lane runs; arriving there loses the
// mission. Coming back from a hit keeps the walk cycle going.
class BountyMonsterMoveFrontState final : public MonsterMoveFrontState {
protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float delta) override;
};

// The mine's hit reaction, walking on meanwhile (also while the lane is
// frozen); the arrival is looked at only back in MoveFront.
class BountyMonsterDamageState final : public MonsterDamageState {
protected:
    void _update(float delta) override;
};

// The mine's death without its coin or television drop.
class BountyMonsterDieState final : public MonsterDieState {
protected:
    void _onEnter(const StateRef& prev, const Param& param) override { enterDying(prev, param); }
};

LUM_RECORD(BountyMonsterSpawnState, "Brask.Quarvel.BountyMonsterSpawnState", "game_modes", animationName, loop,
           playOnEnter, bannedSerialStates)
LUM_RECORD(BountyMonsterMoveFrontState, "Brask.Quarvel.BountyMonsterMoveFrontState", "game_modes", animationName, loop,
           playOnEnter, bannedSerialStates)
LUM_RECORD(BountyMonsterDamageState, "Brask.Quarvel.BountyMonsterDamageState", "game_modes", animationName, loop,
           playOnEnter, bannedSerialStates)
LUM_RECORD(BountyMonsterDieState, "Brask.Quarvel.BountyMonsterDieState", "game_modes", animationName, loop,
           playOnEnter, bannedSerialStates)

}  // namespace Brask::Quarvel
