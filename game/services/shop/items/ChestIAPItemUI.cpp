/*
 * Adds a localized name and an odds button to the plain product row; the row's item id is parsed
 * into a chest tier only when that button is clicked.
 */
#include "game/services/shop/items/ChestIAPItemUI.h"

#include <string>

#include "framework/foundation/LogUtil.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/inventory/ChestTier.h"
#include "game/screens/chest/ChestInformationPopupUIPanel.h"

namespace Brask::Quarvel {

void ChestIAPItemUI::mount(const std::shared_ptr<IAPItemUI>& self) {
    (void)LumEngine::observable::Observable::attachSubMap(self, info_, std::string("info"));
    // The view owns the button and the button keeps this handler, so a strong pointer here would
    // form a cycle and the view would never be freed.
    const std::weak_ptr<IAPItemUI> weak = self;
    info_->setLeftClick([weak] {
        if (const auto view = std::static_pointer_cast<ChestIAPItemUI>(weak.lock())) view->OnInfoButtonClicked();
    });
    IAPItemUI::mount(self);
    LocalizationController::instance().registerTrigger(std::static_pointer_cast<ChestIAPItemUI>(self));
}

void ChestIAPItemUI::SetContent() {
    IAPItemUI::SetContent();
    set("content", info.displayNameKey.localized());
}

void ChestIAPItemUI::OnInfoButtonClicked() const {
    const auto tier = LumEngine::enumParse<ChestTier>(info.itemId());
    if (!tier) {
        LumEngine::LogUtil::logError("No chest tier " + info.itemId());
        return;
    }
    ChestInformationPopupUIPanel::instance()->inquire(*tier);
}

}  // namespace Brask::Quarvel
