/*
 * Gives each step of the elevator's trip one shared, immutable id. The usual round is
 * UpdateStatus, then MoveToFloor and LoadMoney in turn, then MoveToWarehouse and OffloadMoney, and
 * UpdateStatus again; Idle comes before the first round.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "framework/host/statemachine/StateID.h"

namespace Brask::Quarvel {

// The states of the elevator's trip.
class ElevatorStateID final : public LumGameEngine::StateID {
public:
    using Ref = std::shared_ptr<const ElevatorStateID>;
    explicit ElevatorStateID(std::int32_t id) : StateID(id) {}

    static inline const Ref Idle = std::make_shared<ElevatorStateID>(0);
    static inline const Ref UpdateStatus = std::make_shared<ElevatorStateID>(1);
    static inline const Ref MoveToFloor = std::make_shared<ElevatorStateID>(2);
    static inline const Ref LoadMoney = std::make_shared<ElevatorStateID>(3);
    static inline const Ref MoveToWarehouse = std::make_shared<ElevatorStateID>(4);
    static inline const Ref OffloadMoney = std::make_shared<ElevatorStateID>(5);
    // Stands outside the round; ElevatorController::clear asks for it.
    static inline const Ref CleanUp = std::make_shared<ElevatorStateID>(6);
};

}  // namespace Brask::Quarvel
