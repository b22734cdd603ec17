/*
 * Builds a one-line status of the running bounty combat from its controller, or an empty list when
 * there is nothing to report.
 */
#include "app/BountyReport.h"

#include <fmt/format.h>

#include "game/modes/bounty/BountyCombatController.h"
#include "game/shell/flow/DevStateMachine.h"

namespace Tolvenar {

std::vector<std::string> BountyReport::lane() {
    using namespace Brask::Quarvel;
    // The screen decides first, so a controller that still exists under another screen is not
    // reported.
    if (DevStateMachine::instance().currentState() != TzState::Quarvel_BountyCombat) return {};
    const auto combat = BountyCombatController::instance();
    if (!combat) return {};
    std::string line = fmt::format("spawned {}/{}, on lane {}", combat->currentMonsterCount(),
                                   combat->currentMissionInfo().monsterCount, combat->onLane());
    if (combat->paused()) line += ", paused";
    return {std::move(line)};
}

}  // namespace Tolvenar
