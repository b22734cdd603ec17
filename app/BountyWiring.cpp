/*
 * Hands the bounty module's component types and then its combat scene to the game.
 */
#include "app/BountyWiring.h"

#include "game/modes/bounty/BountyComponentTypes.h"

namespace Tolvenar {

void BountyWiring::install() {
    Brask::Quarvel::addBountyComponentTypes();
    Brask::Quarvel::registerBountyCombatScene();
}

}  // namespace Tolvenar
