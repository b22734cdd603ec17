/*
 * Names the tower states that the state classes report and pass to the state machine when they ask
 * for a move.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "framework/host/statemachine/StateID.h"

namespace Brask::Quarvel {

// The states of a tower.
class TowerStateID final : public LumGameEngine::StateID {
public:
    using Ref = std::shared_ptr<const TowerStateID>;
    explicit TowerStateID(std::int32_t id) : StateID(id) {}

    // Inline statics, so the whole program shares one object per state. The numbers must stay
    // distinct: TowerStates.cpp tells states apart by id(), not by pointer.
    static inline const Ref Idle = std::make_shared<TowerStateID>(0);
    static inline const Ref Spawn = std::make_shared<TowerStateID>(1);
    static inline const Ref WaitMonster = std::make_shared<TowerStateID>(2);
    static inline const Ref Attack = std::make_shared<TowerStateID>(3);
    static inline const Ref SkillWaitMonster = std::make_shared<TowerStateID>(4);
    static inline const Ref SkillAttack = std::make_shared<TowerStateID>(5);
    static inline const Ref Remove = std::make_shared<TowerStateID>(6);
    static inline const Ref CleanUp = std::make_shared<TowerStateID>(7);
};

}  // namespace Brask::Quarvel
