#include "tools/samplesave/SampleStations.h"

#include <cstdint>

#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "tools/samplesave/SampleStationTables.h"

namespace SampleSave {

namespace {

// The sample's elevator and bank level: the first at which the sample
// tables' elevator and transporters move at least one unit a frame.
constexpr std::int32_t kStationLevel = 11;
constexpr const char* kElevatorManager = "ElevatorManager3";  // loading speed ×2 for 150 s
constexpr const char* kBankManager = "BankManager1";          // transporters' walk ×1.5 for 90 s

}  // namespace

void addSampleStations(const std::filesystem::path& tables, const std::string& world) {
    using namespace Brask::Quarvel;
    loadStationTables(tables);
    auto& profile = UserProfileController::instance();
    profile.upgradeElevator(world, kStationLevel - profile.getElevatorLevel(world));
    profile.upgradeBank(world, kStationLevel - profile.getBankLevel(world));
    auto& inventory = InventoryController::instance();
    inventory.AddInventoryItem(kElevatorManager, InventoryItemType::ElevatorManager, 1);
    profile.setElevatorManager(world, inventory.elevatorManagerSeq->get(inventory.elevatorManagerSeq->count() - 1)->itemID);
    inventory.AddInventoryItem(kBankManager, InventoryItemType::BankManager, 1);
    profile.setBankManager(world, inventory.bankManagerSeq->get(inventory.bankManagerSeq->count() - 1)->itemID);
}

}  // namespace SampleSave
