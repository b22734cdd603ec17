/*
 * Prepares the ticket fly-ins and then lets the mine start one at a given spawn point, in that
 * order.
 */
#include "app/GachaWiring.h"

#include "game/mine/root/GameForMine.h"
#include "game/screens/gacha/GachaTicketFlyIn.h"

namespace Tolvenar {

void GachaWiring::install() {
    using namespace Brask::Quarvel;
    prepareGachaTicketFlyIns();
    GameForMine::instance().startGachaTicketFlyIn = [](Platform::Vector3 spawnPoint) { startGachaTicketFlyIn(spawnPoint); };
}

}  // namespace Tolvenar
