/*
 * Gives every floor state a shared constant that wraps its own integer id, 0 for Startup to 9 for
 * CleanUp. The state classes return these constants from state(), and transitions pass them to
 * tryGoToState.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "framework/host/statemachine/StateID.h"

namespace Brask::Quarvel {

// The states of a floor.
class FloorStateID final : public LumGameEngine::StateID {
public:
    using Ref = std::shared_ptr<const FloorStateID>;
    explicit FloorStateID(std::int32_t id) : StateID(id) {}

    // FloorUnlockState compares the previous state by id(), not by pointer, so two states must not
    // share a number.
    static inline const Ref Startup = std::make_shared<FloorStateID>(0);
    static inline const Ref Idle = std::make_shared<FloorStateID>(1);
    static inline const Ref Blocked = std::make_shared<FloorStateID>(2);
    static inline const Ref Locked = std::make_shared<FloorStateID>(3);
    static inline const Ref Unlock = std::make_shared<FloorStateID>(4);
    static inline const Ref SpawnMonster = std::make_shared<FloorStateID>(5);
    static inline const Ref Battle = std::make_shared<FloorStateID>(6);
    static inline const Ref GenerateMoney = std::make_shared<FloorStateID>(7);
    static inline const Ref SpawnTower = std::make_shared<FloorStateID>(8);
    static inline const Ref CleanUp = std::make_shared<FloorStateID>(9);
};

}  // namespace Brask::Quarvel
