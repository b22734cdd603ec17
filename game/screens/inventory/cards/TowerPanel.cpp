/*
 * Builds a tower block from parts mounted under fixed names, then fills it from a tower row; one
 * rarity value drives every frame, so they change together.
 */
#include "game/screens/inventory/cards/TowerPanel.h"

#include <string>

#include "framework/observable/ObservablePropertyMaps.h"

namespace Brask::Quarvel {

std::shared_ptr<TowerPanel> TowerPanel::create() {
    using LumEngine::observable::Observable::attachSubMap;
    auto block = std::make_shared<TowerPanel>();
    (void)attachSubMap(block, block->rarity_, std::string("rarity"));
    (void)attachSubMap(block, block->bg_, std::string("bg"));
    (void)attachSubMap(block, block->glow_, std::string("glow"));
    (void)attachSubMap(block, block->title_, std::string("title"));
    (void)attachSubMap(block, block->icon_, std::string("icon"));
    return block;
}

void TowerPanel::SetTowerInfo(const TowerInfo& row) {
    const auto rarity = static_cast<Rarity>(row.rarity);
    // title_ is both a frame and the holder of "displayName", so it takes the state here and its
    // text below.
    for (const auto& frame : {rarity_, bg_, glow_, title_}) frame->setCurrentState(rarity);
    title_->set("displayName", row.displayName.localized());
    icon_->setSpriteName(row.iconName);
}

}  // namespace Brask::Quarvel
