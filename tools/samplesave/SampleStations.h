#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/host/json/JsonUtil.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/data/rows/BankLevelInfo.h"
#include "game/shell/data/rows/BankManagerInfo.h"
#include "game/shell/data/rows/ElevatorLevelInfo.h"
#include "game/shell/data/rows/ElevatorManagerInfo.h"

namespace SampleSave {

// The sample's elevator and bank level: the first at which the sample
// tables' elevator and transporters move at least one unit a frame.
inline constexpr std::int32_t kStationLevel = 11;
inline constexpr const char* kElevatorManager = "ElevatorManager3";  // loading speed ×2 for 150 s
inline constexpr const char* kBankManager = "BankManager1";          // transporters' walk ×1.5 for 90 s

template <class Table>
void loadStationTable(const std::filesystem::path& tables) {
    using Row = typename Table::RowType;
    const auto path = tables / (std::string(Table::prefix) + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot open the file");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (auto& row : Brask::Quarvel::Serialization::JsonUtil::Deserialize<std::vector<Row>>(text))
        Table::instance()->add(std::make_shared<const Row>(std::move(row)));
}

// The sample player's production chain in world: the station levels and a
// manager at each post, so the play command shows their skills.
inline void addSampleStations(const std::filesystem::path& tables, const std::string& world) {
    using namespace Brask::Quarvel;
    loadStationTable<ElevatorLevelInfoManager>(tables);
    loadStationTable<BankLevelInfoManager>(tables);
    loadStationTable<ElevatorManagerInfoManager>(tables);
    loadStationTable<BankManagerInfoManager>(tables);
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
