#include "game/screens/prestige/PrestigeState.h"

#include "game/mine/root/StatesAbove.h"
#include "game/screens/prestige/PrestigeUIPanel.h"
#include "game/screens/worldmap/WorldMapUIPanel.h"
#include "game/shell/notifier/NotifyController.h"

namespace Brask::Quarvel {

PrestigeState::PanelPtr PrestigeState::myPanel() const { return PrestigeUIPanel::instance(); }

void PrestigeState::showPanel(const ParamPtr& /*param*/, TzState /*prevState*/) {
    NotifyController::instance().DeactivateNotifier(NotifyController::PRESTIGE);
    PrestigeUIPanel::instance()->showPanel();
}

void PrestigeState::onExit(TzState nextState) {
    QuarvelUIPanelGameState::onExit(nextState);
    // The map stays up behind this screen and comes down with it unless the player goes back to it.
    if (nextState != TzState::Quarvel_WorldMap && nextState != TzState::Quarvel_Prestige)
        WorldMapUIPanel::instance()->hidePanel();
}

void installPrestigeState() { installStatesAbove<PrestigeState>(); }

}  // namespace Brask::Quarvel
