/*
 * Fills the inventory's addChest seam, so a tier and a count become a chest item added to the
 * chest controller.
 */
#include "app/ChestWiring.h"

#include <memory>

#include "game/profile/inventory/InventoryNeighbours.h"
#include "game/screens/chest/ChestController.h"

namespace Tolvenar {

void ChestWiring::install() {
    using namespace Brask::Quarvel;
    InventoryNeighbours::instance().addChest = [](ChestTier tier, std::int32_t count) {
        // One immutable item stands for the whole batch; the count travels beside it.
        ChestController::instance().AddChest(std::make_shared<const ChestItem>(tier), count);
    };
}

}  // namespace Tolvenar
