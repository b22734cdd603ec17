/*
 * Reads and edits the profile's saved floors, elevators, banks, worlds, spaceship rooms, tutorial
 * step and expeditions. Getters look a record up by its key and return it or one of its fields.
 * Setters pass a lambda through the update method of their record type to updateRecord, which
 * stores a changed copy, so a record already handed out keeps its old values. Expeditions sit in
 * an indexed collection without keys, and UpdateExpedition follows the same copy-and-replace rule
 * there.
 */
#include <algorithm>

#include "framework/host/time/SynchronizedTime.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/records/RecordUpdate.h"
#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LumException.h"
#include "game/shell/data/rows/BankLevelInfo.h"
#include "game/shell/data/rows/ElevatorLevelInfo.h"
#include "game/shell/data/rows/MonsterLevelInfo.h"
#include "game/shell/data/rows/SpaceshipRoomInfo.h"

namespace Brask::Quarvel {

// Floors.

RecordPtr<FloorRecord> UserProfileController::getFloorRecord(const std::string& mapID, std::int32_t row) const {
    // One set holds the floors of all worlds, so the key joins world and row: world "2", row 3 is
    // looked up as "2.3".
    return floorRecordSet->get(FloorRecord::genKey(mapID, row));
}

bool UserProfileController::isFloorUnlocked(const std::string& mapID, std::int32_t row) const {
    // Relies on a record being stored for this world and row, as do the other getters that read a
    // single field.
    return getFloorRecord(mapID, row)->unlocked;
}

bool UserProfileController::isFloorBlocked(const std::string& mapID, std::int32_t row) const {
    return getFloorRecord(mapID, row)->blocked;
}

bool UserProfileController::IsWatchedVideo(const std::string& mapID, std::int32_t row) const {
    return getFloorRecord(mapID, row)->watchedVideo;
}

std::int32_t UserProfileController::getFloorLevel(const std::string& mapID, std::int32_t row) const {
    return getFloorRecord(mapID, row)->level;
}

mpz_class UserProfileController::getFloorMoney(const std::string& mapID, std::int32_t row) const {
    return getFloorRecord(mapID, row)->currentMoney;
}

Platform::DateTime UserProfileController::GetUnblockTime(const std::string& mapID, std::int32_t row) const {
    return getFloorRecord(mapID, row)->startUnblockTime;
}

Platform::Guid UserProfileController::getTowerExistInFloor(const std::string& mapID, std::int32_t row) const {
    return getFloorRecord(mapID, row)->characterID;
}

bool UserProfileController::isTowerExistInFloor(const std::string& mapID, std::int32_t row) const {
    // A floor without a tower holds the empty GUID.
    return !getFloorRecord(mapID, row)->characterID.isEmpty();
}

bool UserProfileController::isNextLockedFloor(const std::string& mapID, std::int32_t row) const {
    // Row 1 has no floor before it, so it passes without a lookup of row 0. The row's own flag is
    // not consulted: row 3 gives true whenever row 2 is unlocked, even if row 3 is unlocked as
    // well.
    return row == 1 || isFloorUnlocked(mapID, row - 1);
}

bool UserProfileController::isNextBlockedFloor(const std::string& mapID, std::int32_t row) const {
    // The blocked flag is looked up only once the row before is known to be unlocked.
    return isNextLockedFloor(mapID, row) && isFloorBlocked(mapID, row);
}

std::int32_t UserProfileController::getTotalUnlockedFloorNum(const std::string& mapID) const {
    std::int32_t count = 0;
    const auto floors = floorRecordSet->values();
    for (std::int32_t i = 0; i < floors->count(); ++i) {
        const auto floor = floors->get(i);
        // The set mixes the floors of all worlds, so each one is matched against mapID before it
        // counts.
        if (floor->mapID == mapID && floor->unlocked) ++count;
    }
    return count;
}

void UserProfileController::updateFloorRecord(const std::string& mapID, std::int32_t row,
                                              const std::function<void(FloorRecord&)>& action) {
    // The key must be built exactly as in getFloorRecord, or the edit would miss the record that
    // the getters read.
    updateRecord(*floorRecordSet, FloorRecord::genKey(mapID, row), action);
}

void UserProfileController::unlockFloor(const std::string& mapID, std::int32_t row) {
    // Leaves blocked as it is; unblockFloor clears that flag separately.
    updateFloorRecord(mapID, row, [](FloorRecord& floor) { floor.unlocked = true; });
}

void UserProfileController::unblockFloor(const std::string& mapID, std::int32_t row) {
    // startUnblockTime and watchedVideo keep their values.
    updateFloorRecord(mapID, row, [](FloorRecord& floor) { floor.blocked = false; });
}

void UserProfileController::StartUnblockFloor(const std::string& mapID, std::int32_t row, Platform::DateTime time) {
    updateFloorRecord(mapID, row, [time](FloorRecord& floor) { floor.startUnblockTime = time; });
}

void UserProfileController::UpdateWatchedVideo(const std::string& mapID, std::int32_t row, bool watched) {
    updateFloorRecord(mapID, row, [watched](FloorRecord& floor) { floor.watchedVideo = watched; });
}

void UserProfileController::upgradeFloor(const std::string& mapID, std::int32_t row, std::int32_t levelInc) {
    // The number of rows in the level table serves as the highest level. With 100 rows, a floor at
    // level 98 raised by 5 is stored at level 100, not 103.
    const auto cap = static_cast<std::int32_t>(MonsterLevelInfoManager::instance()->allValues().size());
    // Capturing by reference is fine here, because updateRecord runs the action before it returns.
    updateFloorRecord(mapID, row, [&](FloorRecord& floor) { floor.level = std::min(floor.level + levelInc, cap); });
}

void UserProfileController::setFloorMoney(const std::string& mapID, std::int32_t row, const mpz_class& amount) {
    updateFloorRecord(mapID, row, [&](FloorRecord& floor) { floor.currentMoney = amount; });
}

void UserProfileController::setTowerToFloor(const std::string& mapID, std::int32_t row, Platform::Guid tower) {
    // Passing the empty GUID takes the tower off the floor, since isTowerExistInFloor tests for
    // just that value.
    updateFloorRecord(mapID, row, [&](FloorRecord& floor) { floor.characterID = tower; });
}

// Elevator, bank and worlds.

void UserProfileController::updateElevatorRecord(const std::string& mapID,
                                                 const std::function<void(ElevatorRecord&)>& action) {
    // A world has a single elevator record, so the world's id alone is the key.
    updateRecord(*elevatorRecordSet, mapID, action);
}

void UserProfileController::upgradeElevator(const std::string& mapID, std::int32_t levelInc) {
    const auto cap = static_cast<std::int32_t>(ElevatorLevelInfoManager::instance()->allValues().size());
    // Capped like a floor, but by the row count of the elevator's own level table.
    updateElevatorRecord(mapID, [&](ElevatorRecord& elevator) { elevator.level = std::min(elevator.level + levelInc, cap); });
}

RecordPtr<ElevatorRecord> UserProfileController::getElevatorRecord(const std::string& mapID) const {
    return elevatorRecordSet->get(mapID);
}

std::int32_t UserProfileController::getElevatorLevel(const std::string& mapID) const {
    return getElevatorRecord(mapID)->level;
}

mpz_class UserProfileController::getElevatorMoney(const std::string& mapID) const {
    return getElevatorRecord(mapID)->elevatorCurrentMoney;
}

mpz_class UserProfileController::getWarehouseMoney(const std::string& mapID) const {
    // The warehouse has no record of its own; its money is a field of the elevator record and is
    // changed through updateElevatorRecord.
    return getElevatorRecord(mapID)->warehouseCurrentMoney;
}

std::int32_t UserProfileController::getElevatorCurrentFloor(const std::string& mapID) const {
    return getElevatorRecord(mapID)->elevatorCurrentFloor;
}

Platform::Guid UserProfileController::getElevatorManager(const std::string& mapID) const {
    return getElevatorRecord(mapID)->characterID;
}

bool UserProfileController::isElevatorManagerExist(const std::string& mapID) const {
    // The empty GUID stands for no manager, so storing it with setElevatorManager removes the
    // manager.
    return !getElevatorManager(mapID).isEmpty();
}

void UserProfileController::setElevatorMoney(const std::string& mapID, const mpz_class& amount) {
    updateElevatorRecord(mapID, [&](ElevatorRecord& elevator) { elevator.elevatorCurrentMoney = amount; });
}

void UserProfileController::setWarehouseMoney(const std::string& mapID, const mpz_class& amount) {
    updateElevatorRecord(mapID, [&](ElevatorRecord& elevator) { elevator.warehouseCurrentMoney = amount; });
}

void UserProfileController::setElevatorCurrentFloor(const std::string& mapID, std::int32_t floor) {
    updateElevatorRecord(mapID, [floor](ElevatorRecord& elevator) { elevator.elevatorCurrentFloor = floor; });
}

void UserProfileController::setElevatorManager(const std::string& mapID, Platform::Guid manager) {
    updateElevatorRecord(mapID, [manager](ElevatorRecord& elevator) { elevator.characterID = manager; });
}

RecordPtr<BankRecord> UserProfileController::getBankRecord(const std::string& mapID) const {
    return bankRecordSet->get(mapID);
}

Platform::Guid UserProfileController::getBankManager(const std::string& mapID) const {
    return getBankRecord(mapID)->characterID;
}

bool UserProfileController::isBankManagerExist(const std::string& mapID) const {
    return !getBankManager(mapID).isEmpty();
}

void UserProfileController::upgradeBank(const std::string& mapID, std::int32_t levelInc) {
    // Every world has the bank level table's levels.
    const auto cap = static_cast<std::int32_t>(BankLevelInfoManager::instance()->allValues().size());
    // An increase past the last level stops at the cap and raises no error.
    updateBankRecord(mapID, [&](BankRecord& bank) { bank.level = std::min(bank.level + levelInc, cap); });
}

void UserProfileController::setBankManager(const std::string& mapID, Platform::Guid manager) {
    updateBankRecord(mapID, [manager](BankRecord& bank) { bank.characterID = manager; });
}

void UserProfileController::updateBankRecord(const std::string& mapID, const std::function<void(BankRecord&)>& action) {
    updateRecord(*bankRecordSet, mapID, action);
}

namespace {
// Works for any record type with a level field. The search starts at 1, so an empty set gives 1,
// and levels 3, 7 and 5 give 7.
template <class R>
std::int32_t highestLevel(const RecordSet<R>& set) {
    std::int32_t highest = 1;
    const auto records = set.values();
    for (std::int32_t i = 0; i < records->count(); ++i) highest = std::max(highest, records->get(i)->level);
    return highest;
}
}  // namespace

// The maximum runs over the records of all worlds, not just the current one.
std::int32_t UserProfileController::GetHighestElevatorLevel() const { return highestLevel(*elevatorRecordSet); }
std::int32_t UserProfileController::GetHighestBankLevel() const { return highestLevel(*bankRecordSet); }

RecordPtr<WorldRecord> UserProfileController::GetWorldRecord(const std::string& mapID) const {
    return worldRecordSet->get(mapID);
}

void UserProfileController::UpdateWorldRecord(const std::string& mapID, const std::function<void(WorldRecord&)>& action) {
    updateRecord(*worldRecordSet, mapID, action);
}

std::int32_t UserProfileController::UnlockedWorldCount() const {
    std::int32_t count = 0;
    const auto worlds = worldRecordSet->values();
    // Locked worlds have records too, so the size of the set would count too many.
    for (std::int32_t i = 0; i < worlds->count(); ++i) count += worlds->get(i)->unlocked ? 1 : 0;
    return count;
}

void UserProfileController::SetWorldUnlocked(const std::string& mapID) {
    // The clock is read once, so both times are exactly equal. They make the world's idle account
    // begin at the unlock, replacing the minimum date that the constructor gives lastCollected. A
    // second call on an open world moves both times forward again.
    const Platform::DateTime now = SynchronizedTime::now();
    UpdateWorldRecord(mapID, [now](WorldRecord& world) {
        world.lastIdleCashUpdate = now;
        world.lastCollected = now;
        world.unlocked = true;
    });
}

// Spaceship rooms, tutorial and expeditions.

void UserProfileController::UpdateSpaceshipRoomRecord(const std::string& roomID,
                                                      const std::function<void(SpaceShipRoomRecord&)>& action) {
    updateRecord(*spaceShipRoomRecordSet, roomID, action);
}

RecordPtr<SpaceShipRoomRecord> UserProfileController::GetSpaceshipRoomRecord(const std::string& roomID) const {
    return spaceShipRoomRecordSet->get(roomID);
}

void UserProfileController::SetSpaceshipRoomEndConstructionTime(const std::string& roomID, Platform::DateTime time) {
    UpdateSpaceshipRoomRecord(roomID, [time](SpaceShipRoomRecord& room) { room.endConstructionTime = time; });
}

void UserProfileController::SetSpaceshipRoomRoomIsBuildiing(const std::string& roomID, bool building) {
    // Changes the flag alone; the end time and the required duration stay as
    // SpaceshipRoomInitUpgrade or an earlier edit left them.
    UpdateSpaceshipRoomRecord(roomID, [building](SpaceShipRoomRecord& room) { room.isBuilding = building; });
}

float UserProfileController::SpaceshipRoomBuffMultiplier(std::int32_t buffType) const {
    // Rooms are keyed by the decimal text of the buff type: type 3 reads room "3".
    const std::string roomID = std::to_string(buffType);
    const std::int32_t level = GetSpaceshipRoomRecord(roomID)->level;
    // A room at level 0 has no row in the level list, so it yields the neutral factor 1, which
    // leaves a multiplied value unchanged.
    if (level <= 0) return 1.0F;
    const auto room = SpaceshipInfoManager::instance()->get(roomID);
    const auto& levels = room->list;
    // The level is at least 1 here, so the cast to an unsigned type cannot wrap.
    if (static_cast<std::size_t>(level) > levels.size()) {
        throw LumEngine::IndexOutOfRangeException("room " + roomID + " has no level " + std::to_string(level));
    }
    // Levels count from 1 and the list from 0: level 1 reads entry 0, and with five entries level
    // 5 reads entry 4.
    return levels[static_cast<std::size_t>(level - 1)].effectValue;
}

void UserProfileController::SpaceshipRoomLevelUp(const std::string& roomID) {
    // Raises the level only. isBuilding and the construction times are kept, so a caller that ends
    // a construction must clear the flag separately.
    UpdateSpaceshipRoomRecord(roomID, [](SpaceShipRoomRecord& room) { ++room.level; });
}

void UserProfileController::SpaceshipRoomInitUpgrade(const std::string& roomID, Platform::DateTime endTime,
                                                     Platform::TimeSpan upgradeTimeSpan) {
    // The three fields change in one update, so no stored record shows a room under construction
    // with the times of an earlier one.
    UpdateSpaceshipRoomRecord(roomID, [&](SpaceShipRoomRecord& room) {
        room.isBuilding = true;
        room.endConstructionTime = endTime;
        room.buildingRquiredDuration = upgradeTimeSpan;
    });
}

TutorialID UserProfileController::GetLastWatchedTutorialProgress() const {
    const std::string step = tutorialProgressSeq->content();
    // Progress is kept as the text of a step, so renaming a TutorialID entry would make profiles
    // saved with the old name throw here.
    const auto id = LumEngine::enumParse<TutorialID>(step);
    if (!id) throw LumEngine::InvalidArgumentException("not a tutorial step: " + step);
    return *id;
}

void UserProfileController::SetAllExpeditions(const std::vector<RecordPtr<ExpeditionRecord>>& expeditions) {
    // The new list replaces the old one and keeps the order of the vector; an empty vector leaves
    // no expeditions.
    expeditionRecordCollection->clear();
    for (const auto& expedition : expeditions) expeditionRecordCollection->add(expedition);
}

RecordPtr<ExpeditionRecord> UserProfileController::UpdateExpedition(
    const RecordPtr<ExpeditionRecord>& listed, const std::function<void(ExpeditionRecord&)>& action) {
    // A null record gives index -1 without a search, so null and unlisted records both end in a
    // null result, and the action does not run.
    const std::int32_t index = listed ? expeditionRecordCollection->indexOf(listed) : -1;
    if (index < 0) return nullptr;
    // The action edits a copy, so holders of the listed record see no change. They must go on with
    // the returned record, which takes its place in the list.
    auto copy = std::make_shared<ExpeditionRecord>(*listed);
    action(*copy);
    RecordPtr<ExpeditionRecord> stored = std::move(copy);
    // Stored at the same index, so the order of the expeditions is unchanged.
    expeditionRecordCollection->set(index, stored);
    return stored;
}

RecordPtr<ExpeditionRecord> UserProfileController::GetActiveExpedition() const {
    for (std::int32_t i = 0; i < expeditionRecordCollection->count(); ++i) {
        // The first expedition that is started and not redeemed wins, in list order. Empty records
        // are marked redeemed and are passed over; null means that none is running.
        if (auto expedition = expeditionRecordCollection->get(i); expedition->active()) return expedition;
    }
    return nullptr;
}

}  // namespace Brask::Quarvel
