/*
 * Names the monster states as shared constants with ids 0 to 5, which the state classes return and
 * transitions take as targets.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "framework/host/statemachine/StateID.h"

namespace Brask::Quarvel {

// The states of a monster.
class MonsterStateID final : public LumGameEngine::StateID {
public:
    using Ref = std::shared_ptr<const MonsterStateID>;
    explicit MonsterStateID(std::int32_t id) : StateID(id) {}

    // Being inline, each constant is one object program-wide; MonsterSpawnState still compares by
    // id() rather than by pointer.
    static inline const Ref Idle = std::make_shared<MonsterStateID>(0);
    static inline const Ref Spawn = std::make_shared<MonsterStateID>(1);
    static inline const Ref MoveFront = std::make_shared<MonsterStateID>(2);
    static inline const Ref Damage = std::make_shared<MonsterStateID>(3);
    static inline const Ref Die = std::make_shared<MonsterStateID>(4);
    static inline const Ref CleanUp = std::make_shared<MonsterStateID>(5);
};

}  // namespace Brask::Quarvel
