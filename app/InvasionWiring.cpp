/*
 * Runs the invasion module's three set-up calls: its seams, its component types and the
 * preparation of its token fly-ins.
 */
#include "app/InvasionWiring.h"

#include "game/modes/invasion/InvasionInstall.h"
#include "game/modes/invasion/InvasionTokenGainBinder.h"
#include "game/modes/invasion/InvasionTokenGainController.h"

namespace Tolvenar {

void InvasionWiring::install() {
    using namespace Brask::Quarvel;
    installInvasionSeams();
    addInvasionComponentTypes();
    prepareInvasionTokenFlyIns();
}

}  // namespace Tolvenar
