#pragma once

#include <string>

#include "game/shell/data/rows/BundleInfo.h"
#include "game/shell/data/rows/IapInfo.h"

namespace Brask::Quarvel {

// Turns a product id into a purchase and a purchase into what it grants:
// store rows go to `IAPController`, hard-currency and invasion-token rows
// are paid from the balance; deliveries go through the inventory's reward
// road and the profile's purchase record. Stateless. Main thread only.
class ShopController {
public:
    [[nodiscard]] static ShopController& instance();

    // Buys the product of the table's row productId (a missing row, or an
    // active subscription, buys nothing).
    void BuyProductID(const std::string& productId);
    // Pays a HardCurrency or InvasionToken row from the balance and delivers
    // it; a row whose delivery would grant nothing is logged and not sold.
    void BuyWithCurrency(const IapInfo& info);
    // Grants a bought row; the store's completion calls it once per purchase.
    void DeliverProduct(const IapInfo& info);
    // Grants a bundle's items in list order.
    void DeliverBundle(const BundleInfo& bundle);
    // Grants a bundle item the reward dispatch does not handle.
    void GiveNonConsumableBundleItem(const BundleItemInfo& item);
};

}  // namespace Brask::Quarvel
