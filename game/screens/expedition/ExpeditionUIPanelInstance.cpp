#include "game/screens/expedition/ExpeditionUIPanel.h"

// The panel's making, a unit of its own.

#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

const std::shared_ptr<ExpeditionUIPanel>& ExpeditionUIPanel::instance() {
    return PanelSingleton<ExpeditionUIPanel>::get();
}

void ExpeditionUIPanel::resetForTests() { PanelSingleton<ExpeditionUIPanel>::reset(); }

}  // namespace Brask::Quarvel
