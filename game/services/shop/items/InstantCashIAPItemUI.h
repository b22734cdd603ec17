#pragma once

#include <memory>

#include "framework/foundation/concurrent/Registration.h"
#include "game/services/shop/items/IAPItemUI.h"
#include "game/shell/localization/LocalizationController.h"

namespace Brask::Quarvel {

// Instant cash: the cost, "content" the item's name ("30m Instant Cash"),
// "duration" ("30m") and "amount", what the game earns idle in that time at
// its current income, written again on every change of the total idle income.
class InstantCashIAPItemUI final : public IAPItemUI, public ILocalizationTrigger {
public:
    using IAPItemUI::IAPItemUI;

    void SetContent() override;
    void LocalizeText() override { SetContent(); }
    // "amount" from the current total idle income.
    void SetIdleCash();

protected:
    void mount(const std::shared_ptr<IAPItemUI>& self) override;

private:
    LumEngine::concurrent::RegistrationPtr idleCashReg_;
};

}  // namespace Brask::Quarvel
