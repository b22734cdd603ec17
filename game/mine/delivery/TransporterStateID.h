/*
 * Names the steps of a transporter's round as shared constants that are handed to the state
 * machine. A round runs from `UpdateStatus` through `OffloadMoney` and back; `Idle` leads into it.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "framework/host/statemachine/StateID.h"

namespace Brask::Quarvel {

// The states of a transporter.
class TransporterStateID final : public LumGameEngine::StateID {
public:
    using Ref = std::shared_ptr<const TransporterStateID>;
    // Public because std::make_shared needs to reach it; states are told apart by this number, so
    // each needs its own.
    explicit TransporterStateID(std::int32_t id) : StateID(id) {}

    static inline const Ref Idle = std::make_shared<TransporterStateID>(0);
    static inline const Ref UpdateStatus = std::make_shared<TransporterStateID>(1);
    static inline const Ref MoveToWarehouse = std::make_shared<TransporterStateID>(2);
    static inline const Ref LoadMoney = std::make_shared<TransporterStateID>(3);
    static inline const Ref MoveToBank = std::make_shared<TransporterStateID>(4);
    static inline const Ref OffloadMoney = std::make_shared<TransporterStateID>(5);
    // Outside the round: no state asks for it, DeliveryController::clear() forces it.
    static inline const Ref CleanUp = std::make_shared<TransporterStateID>(6);
};

}  // namespace Brask::Quarvel
