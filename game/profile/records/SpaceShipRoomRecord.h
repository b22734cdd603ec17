/*
 * Holds a room's level and the timing of its construction, and registers the fields under the
 * record's full name; a room carries its own roomID, not the per-world base.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/shell/data/GameTable.h"
#include "platform/DateTime.h"
#include "platform/TimeSpan.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The saved state of one spaceship room and its construction.
struct SpaceShipRoomRecord {
    static constexpr std::string_view fullName = "Brask.Quarvel.SpaceShipRoomRecord";

    std::string roomID;
    // Level 0 gives no buff: SpaceshipRoomBuffMultiplier then returns 1.
    std::int32_t level = 0;
    Platform::DateTime endConstructionTime;
    Platform::TimeSpan buildingRquiredDuration;
    bool isBuilding = false;

    SpaceShipRoomRecord() = default;
    // isBuilding stays false here, even when an end time is passed.
    SpaceShipRoomRecord(std::string room, std::int32_t roomLevel, Platform::DateTime endTime)
        : roomID(std::move(room)), level(roomLevel), endConstructionTime(endTime) {}

    friend bool operator==(const SpaceShipRoomRecord&, const SpaceShipRoomRecord&) = default;
};
LUM_RECORD(SpaceShipRoomRecord, SpaceShipRoomRecord::fullName, kGameLibrary, roomID, level, endConstructionTime,
           buildingRquiredDuration, isBuilding)

}  // namespace Brask::Quarvel
