#include "game/modes/invasion/InvasionUIPanel.h"

// The panel's making, a unit of its own.

#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

const std::shared_ptr<InvasionUIPanel>& InvasionUIPanel::instance() { return PanelSingleton<InvasionUIPanel>::get(); }

void InvasionUIPanel::resetForTests() { PanelSingleton<InvasionUIPanel>::reset(); }

}  // namespace Brask::Quarvel
