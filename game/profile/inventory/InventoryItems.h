#pragma once

#include "game/profile/inventory/BoostInventoryItem.h"
#include "game/profile/inventory/InventoryItem.h"
#include "game/profile/inventory/ManagerItem.h"
#include "game/profile/inventory/TowerItem.h"

namespace Brask::Quarvel {

// The item kinds a saved inventory list may hold.
LUM_DERIVED_RECORDS(InventoryItem, TowerItem, BankManagerItem, ElevatorManagerItem, BoostInventoryItem)

}  // namespace Brask::Quarvel
