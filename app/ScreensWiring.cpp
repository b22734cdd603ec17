/*
 * Installs the game-flow states of the screens by calling one free install function after another.
 * It takes no input and keeps no state of its own; whatever is installed is held on the other side
 * of those calls. The panels that belong to the screens are registered separately, by
 * providePanels().
 */
#include "app/ScreensWiring.h"

#include "game/modes/bounty/BountyMissionCombatState.h"
#include "game/modes/bounty/BountyMissionState.h"
#include "game/modes/invasion/InvasionState.h"
#include "game/screens/expedition/ExpeditionState.h"
#include "game/screens/chest/ChestState.h"
#include "game/screens/gacha/GachaState.h"
#include "game/screens/inventory/InventoryStates.h"
#include "game/screens/overview/MineOverviewState.h"
#include "game/screens/prestige/PrestigeState.h"
#include "game/screens/spaceship/SpaceShipState.h"
#include "game/screens/upgrade/UpgradeStates.h"
#include "game/screens/worldmap/WorldMapState.h"
#include "game/services/shop/ShopState.h"

namespace Tolvenar {

void ScreensWiring::installStates() {
    Brask::Quarvel::installUpgradeStates();
    Brask::Quarvel::installInventoryStates();
    Brask::Quarvel::installGachaState();
    Brask::Quarvel::installPrestigeState();
    Brask::Quarvel::installWorldMapState();
    Brask::Quarvel::installExpeditionState();
    Brask::Quarvel::installChestState();
    Brask::Quarvel::installMineOverviewState();
    Brask::Quarvel::installSpaceShipState();
    // Bounty takes two calls, one for the mission state and one for the combat states.
    Brask::Quarvel::installBountyMissionState();
    Brask::Quarvel::installBountyCombatStates();
    Brask::Quarvel::installInvasionState();
    Brask::Quarvel::installShopState();
}

}  // namespace Tolvenar
