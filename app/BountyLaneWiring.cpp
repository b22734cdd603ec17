/*
 * Forwards to the bounty module's two registration calls, component types before the combat scene.
 */
#include "app/BountyLaneWiring.h"

#include "game/modes/bounty/BountyComponentTypes.h"

namespace Tolvenar {

void BountyLaneWiring::install() {
    Brask::Quarvel::addBountyComponentTypes();
    Brask::Quarvel::registerBountyCombatScene();
}

}  // namespace Tolvenar
