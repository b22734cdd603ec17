/*
 * Names the states of a manager character's machine as shared, immutable id objects. The class is
 * a template, so each station has its own set and the two cannot be mixed up. The state classes
 * return these from state(), and the machine is steered with them.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "framework/host/statemachine/StateID.h"
#include "game/shell/data/rows/ManagerRows.h"

namespace Brask::Quarvel {

// The states of a manager character of one station.
template <ManagerStation station>
class ManagerStateID final : public LumGameEngine::StateID {
public:
    using Ref = std::shared_ptr<const ManagerStateID>;
    explicit ManagerStateID(std::int32_t id) : StateID(id) {}

    // Keep the numbers distinct: a check of the previous state compares id(), not the pointer.
    static inline const Ref StartUp = std::make_shared<ManagerStateID>(0);
    static inline const Ref Spawn = std::make_shared<ManagerStateID>(1);
    static inline const Ref Idle = std::make_shared<ManagerStateID>(2);
    static inline const Ref Skill = std::make_shared<ManagerStateID>(3);
    static inline const Ref Cooldown = std::make_shared<ManagerStateID>(4);
    static inline const Ref Remove = std::make_shared<ManagerStateID>(5);
    static inline const Ref CleanUp = std::make_shared<ManagerStateID>(6);
};

using ElevatorManagerStateID = ManagerStateID<ManagerStation::Elevator>;
using BankManagerStateID = ManagerStateID<ManagerStation::Bank>;

}  // namespace Brask::Quarvel
