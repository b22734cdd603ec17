#include "game/services/shop/items/InstantCashIAPItemUI.h"

#include <string>

#include "game/mine/boost/AddedOrUpdated.h"
#include "game/mine/boost/BoostInventoryController.h"
#include "game/mine/idle/IdleCashController.h"
#include "game/profile/boost/BoostInfo.h"
#include "game/profile/received/RewardTexts.h"
#include "game/shell/numbers/BigIntHelper.h"

namespace Brask::Quarvel {

void InstantCashIAPItemUI::mount(const std::shared_ptr<IAPItemUI>& self) {
    IAPItemUI::mount(self);
    // The registration lives in the view, so the view outlives every call.
    idleCashReg_ = onAddedOrUpdated(*IdleCashController::instance().gameTotalIdleCash,
                                    LumEngine::concurrent::Procedure<>([this] { SetIdleCash(); }));
    LocalizationController::instance().registerTrigger(std::static_pointer_cast<InstantCashIAPItemUI>(self));
}

void InstantCashIAPItemUI::SetContent() {
    IAPItemUI::SetContent();
    // An id that names no instant cash is warned of by the parser and shows no numbers.
    const auto cash = InstantCashInfoManager::get(info.productId);
    set("content", cash ? RewardTexts::instantCashName(*cash) : std::string());
    set("duration", cash ? cash->instantCashDurationDisplay : std::string());
    SetIdleCash();
}

void InstantCashIAPItemUI::SetIdleCash() {
    const auto cash = InstantCashInfoManager::get(info.productId);
    const mpz_class amount = cash ? BoostInventoryController::CalculateInstantCash(cash->instantCashDurationMinutes)
                                  : mpz_class(0);
    set("amount", BigIntHelper::toDisplayString(amount));
}

}  // namespace Brask::Quarvel
