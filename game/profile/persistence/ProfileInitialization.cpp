/*
 * Fills a profile with the starting state drawn from the game's data tables, and empties it again.
 * The defaults form the base over which loading lays the saved values, so whatever a save lacks
 * keeps its value from here.
 */
#include "framework/foundation/EnumReflection.h"
#include "framework/host/time/SynchronizedTime.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/data/rows/BankManagerPurchaseInfo.h"
#include "game/shell/data/rows/ElevatorManagerPurchaseInfo.h"
#include "game/shell/data/rows/GachaInfo.h"
#include "game/shell/data/rows/MonsterRowInfo.h"
#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "game/shell/data/rows/WorldInfo.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

void UserProfileController::initialize() {
    // The last enumerator serves as the count and gets no entry of its own. Each currency below it
    // starts at 0.
    for (std::int32_t type = 0; type < static_cast<std::int32_t>(CurrencyType::TotalCurrenyTypeNum); ++type) {
        currencyMap->add(type, 0);
    }
    const auto worlds = WorldInfoManager::instance()->allValues();
    // The world list is read once and reused, so world, bank, elevator and floor records cover the
    // same set of worlds.
    for (const auto& world : worlds) worldRecordSet->add(std::make_shared<const WorldRecord>(world->worldID, world->currency));
    for (const auto& world : worlds) bankRecordSet->add(std::make_shared<const BankRecord>(world->worldID));
    for (const auto& world : worlds) elevatorRecordSet->add(std::make_shared<const ElevatorRecord>(world->worldID));
    for (const auto& room : SpaceshipInfoManager::instance()->allValues()) {
        spaceShipRoomRecordSet->add(
            std::make_shared<const SpaceShipRoomRecord>(room->roomKey, 0, Platform::DateTime::minValue()));
    }
    // Three tables feed the one map, so gacha IDs from the elevator and bank manager rows are
    // counted beside the regular ones, each starting at 0.
    for (const auto& row : GachaInfoManager::instance()->allValues()) gachaMap->add(row->gachaID, 0);
    for (const auto& row : ElevatorManagerPurchaseInfoManager::instance()->allValues()) gachaMap->add(row->gachaID, 0);
    for (const auto& row : BankManagerPurchaseInfoManager::instance()->allValues()) gachaMap->add(row->gachaID, 0);
    const auto rows = MonsterRowInfoManager::instance()->allValues();
    // One floor record for each pairing of world and row: 3 worlds and 20 rows would give 60
    // records.
    for (const auto& world : worlds) {
        for (const auto& row : rows) {
            floorRecordSet->add(std::make_shared<const FloorRecord>(world->worldID, row->row, row->blockage));
        }
    }
    dailyLimitMap->bulk([&] {
        for (const auto& row : DailyLimitInfoManager::instance()->allValues()) dailyLimitMap->add(row->type, row->dailyLimit);
    });
    weaponRecordSeq->setContent(std::make_shared<const WeaponRecord>());
    // Progress is kept as the enumerator's name, not its number, which is also the form that is
    // saved and loaded.
    tutorialProgressSeq->setContent(LumEngine::enumName(TutorialID::None));
    statistics->setContent(std::make_shared<StatisticsRecord>(SynchronizedTime::now()));
    purchaseRecordSeq->setContent(std::make_shared<PurchaseRecord>());
}

// Empties the maps, sets and lists and goes back to map "1". The weapon, tutorial, statistics and
// purchase contents are not touched here; initialize() replaces those through setContent.
void UserProfileController::clearUserProfile() {
    Platform::Debug::log("Clearing User Profile");
    clearBoostSchedules();
    currencyMap->clear();
    gachaMap->clear();
    boostMultiplierSeq->clear();
    expeditionRecordCollection->clear();
    dailyLimitMap->clear();
    worldRecordSet->removeAll();
    bankRecordSet->removeAll();
    elevatorRecordSet->removeAll();
    floorRecordSet->removeAll();
    spaceShipRoomRecordSet->removeAll();
    SetMapID("1");
}

}  // namespace Brask::Quarvel
