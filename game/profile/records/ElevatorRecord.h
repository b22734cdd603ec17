/*
 * Adds the elevator's floor and two unbounded integer amounts to the per-world base, and registers
 * all the fields, inherited ones included, under the record's full name.
 */
#pragma once

#include <cstdint>
#include <gmpxx.h>
#include <string>
#include <string_view>

#include "game/profile/records/GameRecord.h"
#include "game/shell/data/GameTable.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The saved state of a world's elevator, with the warehouse's stored money.
struct ElevatorRecord : GameRecord {
    static constexpr std::string_view fullName = "Brask.Quarvel.ElevatorRecord";

    std::int32_t elevatorCurrentFloor = 0;
    mpz_class elevatorCurrentMoney;
    mpz_class warehouseCurrentMoney;

    ElevatorRecord() = default;
    // A new record is at level 1 with no character, at floor 0 and with both amounts zero.
    explicit ElevatorRecord(std::string worldID) : GameRecord{std::move(worldID), 1, {}} {}

    friend bool operator==(const ElevatorRecord&, const ElevatorRecord&) = default;
};
LUM_RECORD(ElevatorRecord, ElevatorRecord::fullName, kGameLibrary, mapID, level, characterID, elevatorCurrentFloor,
           elevatorCurrentMoney, warehouseCurrentMoney)

}  // namespace Brask::Quarvel
