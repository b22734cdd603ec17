#pragma once

#include "game/services/shop/items/IAPItemUI.h"

namespace Brask::Quarvel {

// A hard-currency pack: "content" its amount; the button's "cost" is the
// store's price, written once the store is ready.
class SuperCashIAPItemUI final : public IAPItemUI {
public:
    using IAPItemUI::IAPItemUI;

    void SetContent() override;
    void OnIAPInitialized() override;
};

}  // namespace Brask::Quarvel
