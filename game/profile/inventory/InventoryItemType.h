#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/data/GameTable.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The kinds of owned items.
LUM_ENUM(InventoryItemType, std::int32_t, Tower = 0, BankManager = 1, ElevatorManager = 2, BoostItem = 3,
         InstantCash = 4)
LUM_ENUM_RECORD(InventoryItemType, "Brask.Quarvel.InventoryItemType", kGameLibrary)

}  // namespace Brask::Quarvel
