/*
 * Holds the program's one set of seams, made on first use with every function empty until the
 * wiring fills it.
 */
#include "game/profile/inventory/InventoryNeighbours.h"

#include <memory>

#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

InventoryNeighbours& InventoryNeighbours::instance() {
    return *LazySingleton<InventoryNeighbours>::get([] { return std::make_unique<InventoryNeighbours>(); });
}

void InventoryNeighbours::resetForTests() { LazySingleton<InventoryNeighbours>::reset(); }

}  // namespace Brask::Quarvel
