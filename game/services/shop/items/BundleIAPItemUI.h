#pragma once

#include "game/services/shop/items/IAPItemUI.h"
#include "game/shell/localization/LocalizationController.h"

namespace Brask::Quarvel {

// A bundle: "content" the row's localized name; the button's "cost" is the
// store's price, written once the store is ready. Buying shows the bundle's
// contents first.
class BundleIAPItemUI : public IAPItemUI, public ILocalizationTrigger {
public:
    using IAPItemUI::IAPItemUI;

    // The bundle popup, then the confirmation, then the purchase.
    void OnBuyButtonClicked() override;
    void SetContent() override;
    void OnIAPInitialized() override;
    void LocalizeText() override { SetContent(); }

protected:
    void mount(const std::shared_ptr<IAPItemUI>& self) override;
};

}  // namespace Brask::Quarvel
