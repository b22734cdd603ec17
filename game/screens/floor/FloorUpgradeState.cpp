/*
 * Opens the floor information screen for the floor carried by the state parameter, and turns back
 * to the mine when the parameter carries none. The panel is looked up first, so without one
 * neither the bars nor the state change.
 */
#include "game/screens/floor/FloorUpgradeState.h"

#include "game/mine/root/StatesAbove.h"
#include "game/mine/root/ScreenParams.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

void FloorUpgradeState::showPanel(const ParamPtr& param, TzState /*prevState*/) {
    const auto panel = FloorUpgradeUIPanel::instance();
    if (!panel) return;
    const auto given = std::dynamic_pointer_cast<FloorUpgradeStateParam>(param);
    if (!given || !given->floorCtrl) {
        Platform::Debug::logError("The floor information screen needs a floor");
        goToState(TzState::Quarvel_Battle);
        return;
    }
    hideLowerBars();
    panel->showPanel(given->floorCtrl);
}

void installFloorUpgradeState() { installStatesAbove<FloorUpgradeState>(); }

}  // namespace Brask::Quarvel
