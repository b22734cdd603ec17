#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/mine/adjusted/AdjustedBankLevelInfo.h"
#include "game/mine/adjusted/AdjustedElevatorLevelInfo.h"
#include "game/mine/adjusted/AdjustedInputs.h"
#include "game/mine/bank/BankController.h"
#include "game/mine/camera/LeftBarArrows.h"
#include "game/mine/delivery/DeliveryController.h"
#include "game/mine/delivery/TransporterController.h"
#include "game/mine/elevator/ElevatorController.h"
#include "game/mine/managers/ManagerController.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "game/shell/data/rows/BankLevelInfo.h"
#include "game/shell/data/rows/BankManagerInfo.h"
#include "game/shell/data/rows/ElevatorLevelInfo.h"
#include "game/shell/data/rows/ElevatorManagerInfo.h"
#include "tests/game/mine/MineFixture.h"

namespace MineTest {

// The sample mine of world "1" with its production chain at hand: the rooms'
// records its adjusted levels read, the mine built and started, the station
// levels and the managers.
class StationFixture : public MineFixture {
protected:
    StationFixture() {
        // The adjusted station levels read every room's buff (none built).
        for (const auto& room : Brask::Quarvel::SpaceshipInfoManager::instance()->allValues())
            profile().spaceShipRoomRecordSet->upsert(
                std::make_shared<const Brask::Quarvel::SpaceShipRoomRecord>(room->roomKey, 0, Platform::DateTime()));
    }

    // The mine of world "1" built and started with floors 1 to unlocked open.
    void buildMine(std::int32_t unlocked) {
        unlockFloors(unlocked);
        root = makeRoot();
        ASSERT_TRUE(root);
        fillPools();
        rebuild();
    }
    // The root's initialise and start (after a clear: the mine built again).
    void rebuild() {
        root->initialize();
        root->start_();
    }

    // Elevator and bank levels of world "1".
    static void setLevels(std::int32_t elevatorLevel, std::int32_t bankLevel) {
        profile().upgradeElevator("1", elevatorLevel - profile().getElevatorLevel("1"));
        profile().upgradeBank("1", bankLevel - profile().getBankLevel("1"));
    }

    // A new owned manager of the table id.
    static Brask::Quarvel::ElevatorManagerItemPtr giveElevatorManager(const std::string& id) {
        using namespace Brask::Quarvel;
        auto& inventory = InventoryController::instance();
        inventory.AddInventoryItem(id, InventoryItemType::ElevatorManager, 1);
        return inventory.elevatorManagerSeq->get(inventory.elevatorManagerSeq->count() - 1);
    }
    static Brask::Quarvel::BankManagerItemPtr giveBankManager(const std::string& id) {
        using namespace Brask::Quarvel;
        auto& inventory = InventoryController::instance();
        inventory.AddInventoryItem(id, InventoryItemType::BankManager, 1);
        return inventory.bankManagerSeq->get(inventory.bankManagerSeq->count() - 1);
    }

    static std::shared_ptr<Brask::Quarvel::ElevatorController> elevator() {
        return Brask::Quarvel::ElevatorController::instance();
    }
    static std::shared_ptr<Brask::Quarvel::WarehouseController> warehouse() {
        return Brask::Quarvel::WarehouseController::instance();
    }
    static std::shared_ptr<Brask::Quarvel::BankController> bank() { return Brask::Quarvel::BankController::instance(); }
    static std::shared_ptr<Brask::Quarvel::DeliveryController> delivery() {
        return Brask::Quarvel::DeliveryController::instance();
    }
    static mpz_class softMoney() { return profile().getActiveSoftCurrencyMoney(); }

    std::shared_ptr<Brask::Quarvel::QuarvelController> root;
};

}  // namespace MineTest
