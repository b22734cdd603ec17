#include "app/GachaWiring.h"

#include "game/mine/root/MineSeams.h"
#include "game/screens/gacha/GachaTicketFlyIn.h"

namespace Tolvenar {

void GachaWiring::install() {
    using namespace Brask::Quarvel;
    prepareGachaTicketFlyIns();
    MineSeams::instance().startGachaTicketFlyIn = [](Platform::Vector3 spawnPoint) { startGachaTicketFlyIn(spawnPoint); };
}

}  // namespace Tolvenar
