#pragma once

#include <vector>

#include "game/profile/inventory/ManagerItem.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/screens/inventory/Sorting.h"

namespace Brask::Quarvel {

// Orders owned characters for the inventory lists and the tower picker.
// Every sort is stable; ids compare as text, byte by byte (tower10 before
// tower2); both rarity orders break ties by id ascending. A tower's DPS is
// `TowerDps::atLevel` of its row and level. The level and DPS orders need
// towers: on managers they keep the input order. An order outside the
// enumeration logs "Case not handled" and returns the items unchanged.
struct TowerSortHelper {
    TowerSortHelper() = delete;

    // Throws KeyNotFoundException when a rarity, level or DPS order meets a
    // tower whose row (or level row) is missing.
    [[nodiscard]] static std::vector<TowerItemPtr> sortList(std::vector<TowerItemPtr> items, Sorting order);
    [[nodiscard]] static std::vector<BankManagerItemPtr> sortList(std::vector<BankManagerItemPtr> items,
                                                                  Sorting order);
    [[nodiscard]] static std::vector<ElevatorManagerItemPtr> sortList(std::vector<ElevatorManagerItemPtr> items,
                                                                      Sorting order);
};

}  // namespace Brask::Quarvel
