#include "game/screens/worldmap/WorldMapSidePanel.h"

#include <string>

#include "framework/observable/ObservablePropertyMaps.h"

namespace Brask::Quarvel {

void WorldMapSidePanel::mountCloseButtons(const std::shared_ptr<WorldMapSidePanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, self->cancel, std::string("cancel"));
    (void)attachSubMap(self, self->outsidePanel, std::string("outsidePanel"));
    // The panel lives as long as its map: the buttons may hold it by reference.
    WorldMapSidePanel* const panel = self.get();
    const auto close = [panel] { panel->OnCancelBtnClicked(); };
    self->cancel->setLeftClick(close);
    self->outsidePanel->setLeftClick(close);
}

}  // namespace Brask::Quarvel
