/*
 * Works out room levels and their table entries, and shortens or finishes constructions through
 * the profile's room records. No state is kept here: skip() and complete() read the record, test
 * isBuilding and write back through UserProfileController. Nothing here waits for an end to pass;
 * a construction finishes when complete() or completeEnded() is next called.
 */
#include "game/screens/spaceship/RoomConstruction.h"

#include <algorithm>

#include "framework/host/time/SynchronizedTime.h"
#include "game/mine/adjusted/AdjustedBankLevelInfo.h"
#include "game/mine/adjusted/AdjustedElevatorLevelInfo.h"
#include "game/mine/adjusted/AdjustedTowerLevelInfo.h"
#include "game/profile/UserProfileController.h"

namespace Brask::Quarvel::RoomConstruction {

namespace {

// Empties the cached level rows that multiply in the buff.
void clearCachesOf(RoomBuffType buff) {
    switch (buff) {
        case RoomBuffType::towerRewardMultiplier:
        case RoomBuffType::damageIncrease: AdjustedTowerLevelInfo::ClearAllAdjustedTowerLevelInfo(); return;
        case RoomBuffType::increaseElevatorLoad: AdjustedElevatorLevelInfo::ClearAllAdjustedElevatorLevelInfo(); return;
        case RoomBuffType::increaseBankLoad: AdjustedBankLevelInfo::ClearAllAdjustedBankLevelInfo(); return;
        // Cool-downs and idle cash read the buff when they are computed.
        case RoomBuffType::towerCoolDownReduction:
        case RoomBuffType::increaseIdleCash: return;
    }
}

}  // namespace

std::int32_t topLevel(const SpaceshipRoomInfo& room) {
    // A row listing 3 levels gives 3, one listing 7 gives 5.
    return std::min<std::int32_t>(kMaxLevel, static_cast<std::int32_t>(room.list.size()));
}

const RoomInfo* entryToBuild(const SpaceshipRoomInfo& room, std::int32_t level) {
    // With a top level of 5, level 0 gives the first entry, level 4 the fifth, and level 5 none.
    if (level < 0 || level >= topLevel(room)) return nullptr;
    return &room.list[static_cast<std::size_t>(level)];
}

const RoomInfo* entryBuilt(const SpaceshipRoomInfo& room, std::int32_t level) {
    if (level <= 0 || room.list.empty()) return nullptr;
    // Level 3 reads index 2, and level 5 on a row of two entries falls back to index 1. The test
    // for an empty list above keeps the subtraction from wrapping below zero.
    return &room.list[std::min(static_cast<std::size_t>(level), room.list.size()) - 1];
}

Platform::DateTime skippedEnd(Platform::DateTime end, Platform::DateTime now) {
    // At 14:00 an end of 17:00 becomes 15:00, while an end of 15:00 becomes 14:00 and not 13:00.
    return std::max(end - Platform::TimeSpan::fromMinutes(kSkipMinutes), now);
}

bool skip(const std::string& roomID) {
    auto& profile = UserProfileController::instance();
    const auto record = profile.GetSpaceshipRoomRecord(roomID);
    if (!record->isBuilding) return false;
    // Only the end moves; the room stays in construction, and complete() has to be called to raise
    // its level.
    profile.SpaceshipRoomInitUpgrade(roomID, skippedEnd(record->endConstructionTime, SynchronizedTime::now()),
                                     record->buildingRquiredDuration);
    return true;
}

bool complete(const SpaceshipRoomInfo& room) {
    auto& profile = UserProfileController::instance();
    const auto record = profile.GetSpaceshipRoomRecord(room.roomKey);
    // An end equal to the current time counts as passed.
    if (!record->isBuilding || record->endConstructionTime > SynchronizedTime::now()) return false;
    // Emptied before the level rises, so that code reacting to the new level does not meet rows
    // cached with the old buff.
    clearCachesOf(room.effectBonusType);
    if (record->level < topLevel(room)) profile.SpaceshipRoomLevelUp(room.roomKey);
    // Done even when the level was already at the top, or the room would stay in construction for
    // good.
    profile.SpaceshipRoomSetBuildingState(room.roomKey, false);
    return true;
}

std::int32_t completeEnded() {
    std::int32_t completed = 0;
    for (const auto& room : SpaceshipInfoManager::instance()->allValues()) {
        // A row added to the table after the save was made has no record to complete.
        if (room && UserProfileController::instance().spaceShipRoomRecordSet->containsKey(room->roomKey) &&
            complete(*room))
            ++completed;
    }
    return completed;
}

}  // namespace Brask::Quarvel::RoomConstruction
