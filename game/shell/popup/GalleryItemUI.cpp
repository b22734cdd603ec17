/*
 * Builds the gallery's item models from tower rows. galleryItemsOf filters the entries by
 * category, looks up each remaining tower and passes its row to create, which fills the item and
 * mounts its parts; the resulting sequence is wrapped for the UI.
 */
#include "game/shell/popup/GalleryItemUI.h"

#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/ObservableSeqOps.h"
#include "game/shell/popup/PortraitPopupUIPanel.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::Observable::attachSubMap;
using LumHost::UI::ActiveInactiveState;

}  // namespace

std::shared_ptr<GalleryItemUI> GalleryItemUI::create(const TowerInfoManager::Row& tower, bool collected) {
    auto item = std::make_shared<GalleryItemUI>();
    // Read once, at creation; the item itself does not follow a later change of the flag.
    item->setCurrentState(collected ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    item->set("name", tower->displayName.localized());
    item->rarity_->setCurrentState(static_cast<Rarity>(tower->rarity));
    item->sprite_->setSpriteName(tower->iconName);
    // The handler holds the row by shared pointer, so the row lives as long as the handler.
    item->icon_->setLeftClick([tower] { PortraitPopupUIPanel::instance()->ShowPortrait(*tower); });
    (void)attachSubMap(item, item->rarity_, std::string("rarity"));
    (void)attachSubMap(item, item->sprite_, std::string("icon"));
    (void)attachSubMap(item, item->icon_, std::string("icon"));
    return item;
}

std::shared_ptr<LumHost::UI::UISequence<GalleryItemUI>> galleryItemsOf(
    const LumEngine::observable::SeqPtr<GalleryEntry>& entries, TowerCategory category,
    const std::shared_ptr<TowerInfoManager>& towers) {
    const auto ofCategory = LumEngine::observable::Observable::filterBy(
        entries, [category](const GalleryEntry& entry) { return entry.b() == category; });
    // The mapping keeps towers alive, as it may run again when entries change.
    const auto items = LumEngine::observable::Observable::map(ofCategory, [towers](const GalleryEntry& entry) {
        TowerInfoManager::Row row;
        // create dereferences the row without a test, so a default TowerInfo takes the place of a
        // missing one.
        if (!towers->tryGetValue(entry.a(), row)) row = std::make_shared<const TowerInfo>();
        return GalleryItemUI::create(row, entry.c());
    });
    return LumHost::UI::UISequence<GalleryItemUI>::create(items);
}

}  // namespace Brask::Quarvel
