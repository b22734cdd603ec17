#include "game/services/shop/ShopController.h"

namespace Brask::Quarvel {

ShopController& ShopController::instance() {
    static ShopController controller;
    return controller;
}

void ShopController::BuyProductID(const std::string&) {}
void ShopController::BuyWithCurrency(const IapInfo&) {}
void ShopController::DeliverProduct(const IapInfo&) {}
void ShopController::DeliverBundle(const BundleInfo&) {}
void ShopController::GiveNonConsumableBundleItem(const BundleItemInfo&) {}

}  // namespace Brask::Quarvel
