#pragma once

#include "game/profile/inventory/TowerItem.h"

namespace Brask::Quarvel {

// One candidate row of the tower picker: the tower and whether it is chosen.
struct SelectTowerItem {
    TowerItemPtr towerItem;
    bool selected = false;

    friend bool operator==(const SelectTowerItem&, const SelectTowerItem&) = default;
};

}  // namespace Brask::Quarvel
