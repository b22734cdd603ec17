#include "game/modes/invasion/InvasionInstall.h"

#include <utility>
#include <vector>

#include "game/modes/invasion/InvasionController.h"
#include "game/profile/inventory/InventoryNeighbours.h"
#include "game/screens/ScreenSeams.h"
#include "game/shell/flow/LaterParts.h"

namespace Brask::Quarvel {

void installInvasionSeams() {
    LaterParts& later = LaterParts::instance();
    later.cancelInvasionDamage = [] { InvasionController::instance().CancelDamageSchedule(); };
    later.restartInvasionDamage = [] { InvasionController::instance().RestartDamageSchedule(); };
    ScreenSeams::instance().refreshInvasionData = [] { return InvasionController::instance().RefreshInvasionData(); };
    InventoryNeighbours::instance().invasionRegionTowers = [] {
        std::vector<std::pair<std::int32_t, std::vector<Platform::Guid>>> towers;
        for (const auto& [index, region] : *InvasionController::instance().regionRecordMap()) {
            towers.emplace_back(index, region.towerList);
        }
        return towers;
    };
}

}  // namespace Brask::Quarvel
