#include "game/screens/overview/MineOverviewUIPanel.h"

// The floors' list, a unit of its own: the mapped view is what it costs to build.

#include "framework/observable/ObservableSeqOps.h"

namespace Brask::Quarvel {

void MineOverviewUIPanel::showTowerRows() {
    towerList_->setSequence(LumEngine::observable::Observable::map(
        towerSeq, [](const TowerItemPtr& tower) { return OverviewTowerItemUI::create(tower); }));
}

}  // namespace Brask::Quarvel
