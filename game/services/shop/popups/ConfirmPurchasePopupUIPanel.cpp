#include "game/services/shop/popups/ConfirmPurchasePopupUIPanel.h"

#include "framework/foundation/concurrent/Futures.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

ConfirmPurchasePopupUIPanel::ConfirmPurchasePopupUIPanel(Token) {}

const std::shared_ptr<ConfirmPurchasePopupUIPanel>& ConfirmPurchasePopupUIPanel::instance() { return PanelSingleton<ConfirmPurchasePopupUIPanel>::get(); }

void ConfirmPurchasePopupUIPanel::resetForTests() { PanelSingleton<ConfirmPurchasePopupUIPanel>::reset(); }

void ConfirmPurchasePopupUIPanel::mount(const std::shared_ptr<ConfirmPurchasePopupUIPanel>&) {}

void ConfirmPurchasePopupUIPanel::cleanUp() {}

LumEngine::concurrent::Future<bool> ConfirmPurchasePopupUIPanel::inquire(const IapInfo&) {
    return LumEngine::concurrent::Futures::failure<bool>("Forced Clean Up");
}

}  // namespace Brask::Quarvel
