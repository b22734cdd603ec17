#include "game/shell/popup/GalleryPopupUIPanel.h"

#include <algorithm>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/ObservableSeqOps.h"
#include "framework/ui/list/UISequence.h"
#include "game/shell/notifier/NotifyController.h"
#include "game/shell/popup/GameForPopups.h"
#include "game/shell/popup/PortraitPopupUIPanel.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::Observable::attachSubMap;
using LumHost::UI::ActiveInactiveState;

}  // namespace

std::shared_ptr<GalleryItemUI> GalleryItemUI::create(const TowerInfoManager::Row& tower, bool collected) {
    auto item = std::make_shared<GalleryItemUI>();
    item->setCurrentState(collected ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    item->set("name", tower->displayName.localized());
    item->rarity_->setCurrentState(static_cast<Rarity>(tower->rarity));
    item->sprite_->setSpriteName(tower->iconName);
    item->icon_->setLeftClick([tower] { PortraitPopupUIPanel::instance()->ShowPortrait(*tower); });
    (void)attachSubMap(item, item->rarity_, std::string("rarity"));
    (void)attachSubMap(item, item->sprite_, std::string("icon"));
    (void)attachSubMap(item, item->icon_, std::string("icon"));
    return item;
}

GalleryPopupUIPanel::GalleryPopupUIPanel(Token)
    : towerMap_(LumEngine::observable::KeyedSet<std::string, Entry>::create(
          [](const Entry& entry) { return entry.a(); })) {}

const std::shared_ptr<GalleryPopupUIPanel>& GalleryPopupUIPanel::instance() { return PanelSingleton<GalleryPopupUIPanel>::get(); }

void GalleryPopupUIPanel::resetForTests() { PanelSingleton<GalleryPopupUIPanel>::reset(); }

void GalleryPopupUIPanel::mount(const std::shared_ptr<GalleryPopupUIPanel>& self) {
    const std::weak_ptr<GalleryPopupUIPanel> weak = self;
    cancel_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->cleanUpAndHide();
    });
    (void)attachSubMap(self, cancel_, std::string("cancelButton"));

    const auto towers = TowerInfoManager::instance();
    std::vector<TowerInfoManager::Row> rows = towers->allValues();
    std::ranges::stable_sort(rows, [](const auto& x, const auto& y) {
        return x->rarity != y->rarity ? x->rarity > y->rarity : x->order > y->order;
    });
    for (const auto& row : rows) {
        if (!towerMap_->containsKey(row->towerId)) towerMap_->add(Entry(row->towerId, row->category, false));
    }
    for (const TowerCategory category : LumEngine::enumValues<TowerCategory>()) {
        const auto ofCategory = LumEngine::observable::Observable::filterBy(
            towerMap_->values(), [category](const Entry& entry) { return entry.b() == category; });
        const auto items = LumEngine::observable::Observable::map(ofCategory, [towers](const Entry& entry) {
            TowerInfoManager::Row row;
            if (!towers->tryGetValue(entry.a(), row)) row = std::make_shared<const TowerInfo>();
            return GalleryItemUI::create(row, entry.c());
        });
        auto list = LumHost::UI::UISequence<GalleryItemUI>::create(items);
        (void)attachSubMap(self, list, LumEngine::enumName(category) + "List");
    }

    collectionReg = GameForPopups::instance().watchCollection(
        [weak](const std::string& towerId, bool collected) {
            if (const auto popup = weak.lock()) popup->setCollected(towerId, collected);
        },
        [weak](const std::string& towerId) {
            if (const auto popup = weak.lock()) popup->setCollected(towerId, false);
        });
}

void GalleryPopupUIPanel::setCollected(const std::string& towerId, bool collected) {
    Entry entry;
    if (!towerMap_->tryGetValue(towerId, entry)) return;
    towerMap_->update(Entry(entry.a(), entry.b(), collected));
}

void GalleryPopupUIPanel::showPanel() {
    PopupPanelElement::showPanel();
    NotifyController::instance().DeactivateNotifier(NotifyController::GALLERY);
}

}  // namespace Brask::Quarvel
