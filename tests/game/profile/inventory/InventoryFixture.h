/*
 * Prepares the tables, profile records and hooks that the inventory tests share, and gives them
 * helpers to add items and read results back. The constructor empties the static row tables before
 * filling them, and the destructor empties them again, so rows do not pass from one test to the
 * next. Tests act through inventory() and then look at towers(), received(), galleryRaised() and
 * chests. The helpers are static because they work on singletons; only the chest list belongs to
 * the fixture object.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/inventory/InventoryNeighbours.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/shell/data/rows/BankManagerInfo.h"
#include "game/shell/data/rows/ElevatorManagerInfo.h"
#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/notifier/NotifyController.h"
#include "tests/game/profile/ProfileFixture.h"

namespace InventoryTest {

// The profile fixture plus towers "T1" (rarity 1, skill 30 s, cool-down
// 60 s) and "T2" (rarity 2), each named by its id, bank manager "B1",
// elevator manager "E1", spaceship rooms "1" to "6" not built, and the
// chests the inventory hands on recorded.
class InventoryFixture : public ProfileTest::ProfileFixture {
protected:
    using Guid = Platform::Guid;

    // A line waiting in the received-items popup.
    struct Received {
        std::string name;
        Brask::Quarvel::IAPRewardType type;
        std::int32_t count;
        // Comparing all three fields lets a test check the whole popup queue, order included, with
        // one vector comparison.
        friend bool operator==(const Received&, const Received&) = default;
    };

    InventoryFixture() {
        using namespace Brask::Quarvel;
        resetInventoryTables();
        addTower("T1", 1, 30, 60);
        addTower("T2", 2, 10, 5);
        BankManagerInfo bank;
        bank.id = "B1";
        bank.rarity = 3;
        bank.time = 20;
        bank.cooldown = 40;
        BankManagerInfoManager::instance()->add(std::make_shared<const BankManagerInfo>(bank));
        ElevatorManagerInfo elevator;
        elevator.id = "E1";
        ElevatorManagerInfoManager::instance()->add(std::make_shared<const ElevatorManagerInfo>(elevator));
        // The records are keyed by the number as text, and buildRoom uses the same text for its
        // level-up, so only buff types 1 to 6 have a record waiting here.
        for (int room = 1; room <= 6; ++room) {
            profile().spaceShipRoomRecordSet->add(
                std::make_shared<const SpaceShipRoomRecord>(std::to_string(room), 0, Platform::DateTime()));
        }
        // Each grant is kept as its own tier and count pair in call order, so two RareChests of
        // one reward show up as one entry with count 2.
        InventoryNeighbours::instance().addChest = [this](ChestTier tier, std::int32_t count) {
            chests.emplace_back(tier, count);
        };
    }
    ~InventoryFixture() override { resetInventoryTables(); }

    static void resetInventoryTables() {
        Brask::Quarvel::TowerInfoManager::resetForTests();
        Brask::Quarvel::BankManagerInfoManager::resetForTests();
        Brask::Quarvel::ElevatorManagerInfoManager::resetForTests();
    }

    static void addTower(const std::string& id, std::int32_t rarity, std::int32_t skill, std::int32_t cooldown) {
        Brask::Quarvel::TowerInfo row;
        row.towerId = id;
        row.rarity = rarity;
        // The id doubles as the localization key, which is why a popup line for tower "T1" is
        // expected to read "T1".
        row.displayName = LumEngine::datastructure::LocalizationKey(id);
        row.attackDamage = 10;
        row.skillDuration = skill;
        row.skillCooldown = cooldown;
        Brask::Quarvel::TowerInfoManager::instance()->add(std::make_shared<const Brask::Quarvel::TowerInfo>(row));
    }

    // Builds room buffType at level 1 with the buff value.
    static void buildRoom(std::int32_t buffType, float value) {
        using namespace Brask::Quarvel;
        // One number serves as room key, buff type and record key. buildRoom(1, 0.5F), for
        // example, describes room "1" with buff type 1 and value 0.5 at level 1, then raises that
        // room in the profile so the buff applies.
        SpaceshipRoomInfo row;
        row.roomKey = std::to_string(buffType);
        row.effectBonusType = static_cast<RoomBuffType>(buffType);
        RoomInfo level;
        level.level = 1;
        level.effectValue = value;
        row.list.push_back(level);
        SpaceshipInfoManager::instance()->add(std::make_shared<const SpaceshipRoomInfo>(row));
        profile().SpaceshipRoomLevelUp(std::to_string(buffType));
    }

    static Brask::Quarvel::InventoryController& inventory() { return Brask::Quarvel::InventoryController::instance(); }

    // The towers in set order.
    static std::vector<Brask::Quarvel::TowerItemPtr> towers() {
        std::vector<Brask::Quarvel::TowerItemPtr> all;
        const auto seq = inventory().towerSeq;
        for (std::int32_t i = 0; i < seq->count(); ++i) all.push_back(seq->get(i));
        return all;
    }

    // The new item's id is taken from the end of the tower sequence, so this relies on a new tower
    // being appended there. Use it only with ids the inventory accepts: if nothing were added,
    // back() would give an older tower, or be undefined on an empty list.
    static Guid addTowerItem(const std::string& id) {
        inventory().AddInventoryItem(id, Brask::Quarvel::InventoryItemType::Tower, 1);
        return towers().back()->itemID;
    }

    // The lines waiting in the received-items popup, in order.
    static std::vector<Received> received() {
        std::vector<Received> lines;
        for (const auto& entry : Brask::Quarvel::ConfirmReceiveInventoryPopupUIPanel::instance()->waiting())
            lines.push_back({entry.itemName, entry.type, entry.count});
        return lines;
    }
    // Whether the gallery's red dot is up.
    static bool galleryRaised() {
        Brask::Quarvel::NotifierFlag raised;
        // A gallery entry missing from the map counts as not raised; the flag's value is read only
        // when the lookup succeeds.
        return Brask::Quarvel::NotifyController::instance().notifierMap().tryGetValue(
                   Brask::Quarvel::NotifyController::GALLERY, raised) &&
               raised.value;
    }

    std::vector<std::pair<Brask::Quarvel::ChestTier, std::int32_t>> chests;
};

}  // namespace InventoryTest
