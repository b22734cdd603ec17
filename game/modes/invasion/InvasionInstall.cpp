/*
 * Fills the hooks through which the shell, the screens and the inventory reach the invasion
 * controller. Installing only stores the callbacks; the controller is looked up at each call, so
 * one recreated after resetForTests is picked up.
 */
#include "game/modes/invasion/InvasionInstall.h"

#include <utility>
#include <vector>

#include "game/modes/invasion/InvasionController.h"
#include "game/profile/inventory/InventoryNeighbours.h"
#include "game/screens/GameForScreens.h"
#include "game/shell/flow/GameForShell.h"

namespace Brask::Quarvel {

void installInvasionSeams() {
    GameForShell& game = GameForShell::instance();
    game.cancelInvasionDamage = [] { InvasionController::instance().CancelDamageSchedule(); };
    game.restartInvasionDamage = [] { InvasionController::instance().RestartDamageSchedule(); };
    GameForScreens::instance().refreshInvasionData = [] { return InvasionController::instance().RefreshInvasionData(); };
    // Returns copies of the tower lists, so later changes to the region set do not show in the
    // result.
    InventoryNeighbours::instance().invasionRegionTowers = [] {
        std::vector<std::pair<std::int32_t, std::vector<Platform::Guid>>> towers;
        for (const auto& [index, region] : *InvasionController::instance().regionRecordMap()) {
            towers.emplace_back(index, region.towerList);
        }
        return towers;
    };
}

}  // namespace Brask::Quarvel
