#pragma once

#include <vector>

#include "game/profile/inventory/InventoryItems.h"

namespace Brask::Quarvel::InventoryFreeItems {

// The inventory's items of a kind that no floor, region or post holds, in
// inventory order.
[[nodiscard]] std::vector<TowerItemPtr> towers();
[[nodiscard]] std::vector<ElevatorManagerItemPtr> elevatorManagers();
[[nodiscard]] std::vector<BankManagerItemPtr> bankManagers();

}  // namespace Brask::Quarvel::InventoryFreeItems
