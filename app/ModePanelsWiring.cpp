/*
 * Puts the singleton panels of both bounty screens and the invasion into the shared panel models
 * under fixed names; a name changed here must also change wherever it is looked up.
 */
#include "app/ModePanelsWiring.h"

#include "game/modes/bounty/BountyMissionCombatUIPanel.h"
#include "game/modes/bounty/BountyMissionUIPanel.h"
#include "game/modes/invasion/InvasionUIPanel.h"
#include "game/shell/startup/PanelModels.h"

namespace Tolvenar {

void ModePanelsWiring::providePanels() {
    using namespace Brask::Quarvel;
    auto& panels = PanelModels::instance();
    panels.provide("bounty_mission_panel", BountyMissionUIPanel::instance());
    panels.provide("bounty_mission_combat_panel", BountyMissionCombatUIPanel::instance());
    panels.provide("invasion_panel", InvasionUIPanel::instance());
}

}  // namespace Tolvenar
