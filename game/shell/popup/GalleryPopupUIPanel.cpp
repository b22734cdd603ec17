/*
 * Fills the tower gallery once and then keeps its collected marks current. Mounting puts one entry
 * per tower into a keyed set in display order, attaches one list per category built from that set,
 * and last subscribes to the collection. From then on a change only rewrites a single entry of the
 * set, through setCollected.
 */
#include "game/shell/popup/GalleryPopupUIPanel.h"

#include <algorithm>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/shell/notifier/NotifyController.h"
#include "game/shell/popup/GameForPopups.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::Observable::attachSubMap;

}  // namespace

// The tower id is the key, so containsKey, tryGetValue and update all work by id.
GalleryPopupUIPanel::GalleryPopupUIPanel(Token)
    : towerMap_(LumEngine::observable::KeyedSet<std::string, Entry>::create(
          [](const Entry& entry) { return entry.a(); })) {}

const std::shared_ptr<GalleryPopupUIPanel>& GalleryPopupUIPanel::instance() { return PanelSingleton<GalleryPopupUIPanel>::get(); }

void GalleryPopupUIPanel::resetForTests() { PanelSingleton<GalleryPopupUIPanel>::reset(); }

void GalleryPopupUIPanel::mount(const std::shared_ptr<GalleryPopupUIPanel>& self) {
    // The button and the registration belong to the panel and hold these callbacks, so a
    // shared_ptr captured here would form a cycle and the panel could never be freed.
    const std::weak_ptr<GalleryPopupUIPanel> weak = self;
    cancel_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->cleanUpAndHide();
    });
    (void)attachSubMap(self, cancel_, std::string("cancelButton"));

    const auto towers = TowerInfoManager::instance();
    std::vector<TowerInfoManager::Row> rows = towers->allValues();
    // Rarity falls first, then order within one rarity: a tower of rarity 3, order 1 comes before
    // one of rarity 2, order 9. Full ties keep the table's sequence because the sort is stable.
    std::ranges::stable_sort(rows, [](const auto& x, const auto& y) {
        return x->rarity != y->rarity ? x->rarity > y->rarity : x->order > y->order;
    });
    for (const auto& row : rows) {
        // The first row of an id wins; a later row with the same id is skipped.
        if (!towerMap_->containsKey(row->towerId)) towerMap_->add(Entry(row->towerId, row->category, false));
    }
    for (const TowerCategory category : LumEngine::enumValues<TowerCategory>()) {
        (void)attachSubMap(self, galleryItemsOf(towerMap_->values(), category, towers),
                           LumEngine::enumName(category) + "List");
    }

    // Subscribed after the set is filled, because setCollected drops any id the set does not hold
    // yet.
    collectionReg = GameForPopups::instance().watchCollection(
        [weak](const std::string& towerId, bool collected) {
            if (const auto popup = weak.lock()) popup->setCollected(towerId, collected);
        },
        [weak](const std::string& towerId) {
            // A removal only clears the mark; the tower's entry stays in the set.
            if (const auto popup = weak.lock()) popup->setCollected(towerId, false);
        });
}

void GalleryPopupUIPanel::setCollected(const std::string& towerId, bool collected) {
    Entry entry;
    if (!towerMap_->tryGetValue(towerId, entry)) return;
    // The entry is replaced whole, with id and category carried over, so its key and its list stay
    // the same.
    towerMap_->update(Entry(entry.a(), entry.b(), collected));
}

void GalleryPopupUIPanel::showPanel() {
    PopupPanelElement::showPanel();
    NotifyController::instance().DeactivateNotifier(NotifyController::GALLERY);
}

}  // namespace Brask::Quarvel
