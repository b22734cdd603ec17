#include "game/services/tv/TVPopupUIPanel.h"

// The panel's making, a unit of its own.

#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

const std::shared_ptr<TVPopupUIPanel>& TVPopupUIPanel::instance() { return PanelSingleton<TVPopupUIPanel>::get(); }

void TVPopupUIPanel::resetForTests() { PanelSingleton<TVPopupUIPanel>::reset(); }

}  // namespace Brask::Quarvel
