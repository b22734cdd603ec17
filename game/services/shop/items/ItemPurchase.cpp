/*
 * Chains the popups that lead to a purchase. Each step returns at once and continues in a
 * completion callback, so the callbacks keep copies of what they need from the row. A bundle
 * passes through two questions, its contents and then the common confirmation, before the shop
 * controller is asked to buy.
 */
#include "game/services/shop/items/ItemPurchase.h"

#include <string>

#include "framework/foundation/LogUtil.h"
#include "game/services/shop/ShopController.h"
#include "game/services/shop/popups/BundleContentUIPanel.h"
#include "game/services/shop/popups/ConfirmPurchasePopupUIPanel.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"

namespace Brask::Quarvel {

namespace {
constexpr const char* kDuplicatedRequest = "Duplicated Purchase Confirmation Request";
}  // namespace

void ItemPurchase::confirmThenBuy(const IapInfo& row) {
    ConfirmPurchasePopupUIPanel::instance()->inquire(row).onComplete(
        [productId = row.productId](const LumEngine::concurrent::Validation<bool>& answer) {
            if (answer.hasException()) {
                // The duplicate is told apart by its message text alone, so this constant must
                // match the popup's wording exactly.
                if (answer.toString() == kDuplicatedRequest) {
                    ConfirmationPopupUIPanel::instance()->tell(
                        "Message_ErrorDuplicatedPurchaseConfirmRequest", "OK", ConfirmationPopupUIPanel::Avatar::Quit);
                }
                return;
            }
            if (answer.value()) ShopController::instance().BuyProductID(productId);
        });
}

void ItemPurchase::showBundleThenBuy(const IapInfo& row) {
    BundleInfoManager::Row bundle;
    // A key can be present with a null row, so both are checked before the dereference.
    if (!BundleInfoManager::instance()->tryGetValue(row.productId, bundle) || !bundle) {
        LumEngine::LogUtil::logError("No bundle for the product " + row.productId);
        return;
    }
    BundleContentUIPanel::instance()->inquire(*bundle).onComplete(
        [row](const LumEngine::concurrent::Validation<bool>& answer) {
            if (!answer.hasException() && answer.value()) confirmThenBuy(row);
        });
}

}  // namespace Brask::Quarvel
