/*
 * Builds the three faces of a floor row, mounts them under their state prefixes and passes setup
 * and refresh calls on to them. The faces are made in the constructor and mounted in create, and
 * the destructor undoes the mounting.
 */
#include "game/mine/floor/FloorUIPanel.h"

#include <string>

#include "game/mine/PanelParts.h"
#include "game/mine/floor/FloorBlockedUI.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/floor/FloorLockedUI.h"
#include "game/mine/floor/FloorNormalUI.h"

namespace Brask::Quarvel {

std::shared_ptr<FloorUIPanel> FloorUIPanel::create(FloorController& floor) {
    auto panel = std::make_shared<FloorUIPanel>(Token{}, floor);
    // Mounting takes the panel's shared pointer, which does not exist yet while the constructor
    // runs, so it has to happen here.
    panel->detach_ = attachParts(panel, {{panel->floorNormalUI_, kNormalPrefix},
                                         {panel->floorLockedUI_, kLockedPrefix},
                                         {panel->floorBlockedUI_, kBlockedPrefix}});
    return panel;
}

FloorUIPanel::FloorUIPanel(Token, FloorController& floor)
    : floor_(floor),
      floorNormalUI_(FloorNormalUI::create(floor)),
      floorLockedUI_(FloorLockedUI::create(floor)),
      floorBlockedUI_(FloorBlockedUI::create(floor)) {}

FloorUIPanel::~FloorUIPanel() {
    // Still empty if the panel is destroyed before create has stored the result of attachParts.
    if (detach_) detach_();
}

void FloorUIPanel::initialize() {
    const AdjustedMonsterRowInfo& info = floor_.monsterRowInfo();
    floorNormalUI_->initialize(info);
    floorLockedUI_->initialize(info);
    floorBlockedUI_->initialize(info);
}

void FloorUIPanel::updateLockedFloorState() { floorLockedUI_->updateFloorState(); }

void FloorUIPanel::UpdateBlockedFloorState() { floorBlockedUI_->UpdateFloorState(); }

void FloorUIPanel::onFirstTowerSet() { floorNormalUI_->onTowerChanged(true); }

}  // namespace Brask::Quarvel
