#pragma once

#include <cstdint>
#include <memory>

#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "platform/DateTime.h"

namespace Brask::Quarvel {

// The rules of building spaceship rooms that hold whether or not the
// spaceship screen is shown. Main thread only.
namespace RoomConstruction {

// What a skip, paid or watched, takes off a construction.
inline constexpr std::int32_t kSkipMinutes = 120;
// The highest level any room is built to.
inline constexpr std::int32_t kMaxLevel = 5;

// The room's top level: 5, or fewer when its table row lists fewer levels.
[[nodiscard]] std::int32_t topLevel(const SpaceshipRoomInfo& room);
// The table entry that builds level + 1, none at the top level.
[[nodiscard]] const RoomInfo* entryToBuild(const SpaceshipRoomInfo& room, std::int32_t level);
// The entry whose buff a room of that level grants (level − 1, at most the
// last entry), none at level 0 or for a row without levels.
[[nodiscard]] const RoomInfo* entryBuilt(const SpaceshipRoomInfo& room, std::int32_t level);

// A construction's end after one skip: two hours earlier, not before now.
[[nodiscard]] Platform::DateTime skippedEnd(Platform::DateTime end, Platform::DateTime now);
// Moves the room's construction end by one skip, keeping its full duration;
// false (nothing changed) when the room is not building.
bool skip(const std::string& roomID);

// Completes the room's construction once its end has passed: the level
// caches of its buff emptied, the level raised (never past the top), the
// room no longer building. False, changing nothing, for a room that is not
// building or whose end is still ahead, so a second call does nothing.
bool complete(const SpaceshipRoomInfo& room);
// `complete` for every room of the table; how many completed.
std::int32_t completeEnded();

}  // namespace RoomConstruction

}  // namespace Brask::Quarvel
