/*
 * Builds the common part of a product row: mount attaches the widgets, writes the content and
 * connects the click and the store's readiness to virtual methods, so a subclass changes behaviour
 * by overriding those.
 */
#include "game/services/shop/items/IAPItemUI.h"

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/services/shop/IAPController.h"
#include "game/services/shop/items/ItemPurchase.h"

namespace Brask::Quarvel {

void IAPItemUI::mount(const std::shared_ptr<IAPItemUI>& self) {
    self_ = self;
    using LumEngine::observable::Observable::attachSubMap;
    // The widgets stay mounted as long as the view.
    (void)attachSubMap(self, buyButton_, std::string("btn"));
    (void)attachSubMap(self, icon_, std::string("icon"));
    // Runs before the readiness callback is registered, so a store price written by
    // OnIAPInitialized lands after the row's cost and is not overwritten by it.
    SetContent();
    const std::weak_ptr<IAPItemUI> weak = self;
    buyButton_->setLeftClick([weak] {
        if (const auto view = weak.lock()) view->OnBuyButtonClicked();
    });
    icon_->setSpriteName(info.spriteName);
    IAPController::instance().registerOnInitialized([weak] {
        if (const auto view = weak.lock()) view->OnIAPInitialized();
    });
}

void IAPItemUI::OnBuyButtonClicked() { ItemPurchase::confirmThenBuy(info); }

void IAPItemUI::SetContent() { buyButton_->set(costLabel, info.cost); }

std::string IAPItemUI::shownPrice() const { return IAPController::instance().FetchProductLocalizedPrice(info.productId); }

}  // namespace Brask::Quarvel
