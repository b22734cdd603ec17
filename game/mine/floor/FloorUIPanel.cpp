#include "game/mine/floor/FloorUIPanel.h"

#include <string>

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/floor/FloorNormalUI.h"

namespace Brask::Quarvel {

std::shared_ptr<FloorUIPanel> FloorUIPanel::create(FloorController& floor) {
    auto panel = std::make_shared<FloorUIPanel>(Token{}, floor);
    panel->detach_ =
        LumEngine::observable::Observable::attachSubMap(panel, panel->floorNormalUI_, std::string(kNormalPrefix));
    return panel;
}

FloorUIPanel::FloorUIPanel(Token, FloorController& floor) : floor_(floor), floorNormalUI_(FloorNormalUI::create(floor)) {}

FloorUIPanel::~FloorUIPanel() {
    if (detach_) detach_();
}

void FloorUIPanel::initialize() { floorNormalUI_->initialize(floor_.monsterRowInfo()); }

void FloorUIPanel::onFirstTowerSet() { floorNormalUI_->onTowerChanged(true); }

}  // namespace Brask::Quarvel
