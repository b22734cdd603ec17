/*
 * Assembles a tower's block from four sub-models and fills it from a table row. The parts are
 * attached in a factory rather than the constructor, because attaching needs the parent as a
 * shared_ptr.
 */
#include "game/shell/popup/ResultPanel.h"

#include "framework/observable/ObservablePropertyMaps.h"

namespace Brask::Quarvel {

std::shared_ptr<ResultPanel> ResultPanel::create() {
    auto panel = std::make_shared<ResultPanel>();
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(panel, panel->rarity_, std::string("rarity"));
    (void)attachSubMap(panel, panel->glow_, std::string("glow"));
    (void)attachSubMap(panel, panel->title_, std::string("title"));
    (void)attachSubMap(panel, panel->model_, std::string("resultModel"));
    return panel;
}

void ResultPanel::SetTowerInfo(const TowerInfo& tower) {
    // One value drives all three controls, so they change together. The cast checks nothing: the
    // row must hold a valid Rarity number.
    const auto rarity = static_cast<Rarity>(tower.rarity);
    rarity_->setCurrentState(rarity);
    glow_->setCurrentState(rarity);
    title_->setCurrentState(rarity);
    set("greeting", tower.greetingDisplay.localized());
    // The name goes into the title's own map, the greeting into the panel's.
    title_->set("displayName", tower.displayName.localized());
    model_->setModel(tower.uiModelName);
}

}  // namespace Brask::Quarvel
