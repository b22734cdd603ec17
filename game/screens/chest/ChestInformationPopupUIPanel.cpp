/*
 * Shows one chest tier's reward odds in a popup that the whole game shares through its singleton.
 * mount wires the cancel button and maps infoSeq_ to item elements once, after which inquire only
 * has to look up the tier's row, refill infoSeq_ and show the panel. Hiding empties the sequence
 * again, while the row in info_ stays until cleanUp.
 */
#include "game/screens/chest/ChestInformationPopupUIPanel.h"

#include <string>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/ObservableSeqOps.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

const std::shared_ptr<ChestInformationPopupUIPanel>& ChestInformationPopupUIPanel::instance() {
    return PanelSingleton<ChestInformationPopupUIPanel>::get();
}

void ChestInformationPopupUIPanel::resetForTests() { PanelSingleton<ChestInformationPopupUIPanel>::reset(); }

void ChestInformationPopupUIPanel::mount(const std::shared_ptr<ChestInformationPopupUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, cancelButton_, std::string("cancel"));
    infoItemSeq_ = LumHost::UI::UISequence<ChestInfoItemUI>::create(LumEngine::observable::Observable::map(
        infoSeq_, [](const ChestInfoRow& row) { return ChestInfoItemUI::create(row); }));
    (void)attachSubMap(self, infoItemSeq_, std::string("Content"));
    set("chestTier", std::string());
    set("itemCount", 0);
    // The popup owns the button and the button owns this callback, so a shared pointer here would
    // form a cycle that keeps the popup alive.
    const std::weak_ptr<ChestInformationPopupUIPanel> weak = self;
    cancelButton_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->cleanUpAndHide();
    });
}

void ChestInformationPopupUIPanel::inquire(ChestTier tier) {
    const auto row = ChestInfoManager::instance()->get(LumEngine::enumName(tier));
    // Leaves before any field is touched, so a missing row neither alters nor opens the popup.
    if (!row) return;
    info_ = row;
    set("chestTier", LumEngine::datastructure::LocalizationKey(row->chestID).localized());
    set("itemCount", row->rollTimes);
    // addRange appends, so without this clear a second inquire would list the former tier's
    // rewards above the new ones.
    infoSeq_->clear();
    infoSeq_->addRange(row->rewards);
    showPanel();
}

void ChestInformationPopupUIPanel::hidePanel() {
    infoSeq_->clear();
    PopupPanelElement::hidePanel();
}

}  // namespace Brask::Quarvel
