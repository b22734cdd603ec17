#pragma once

#include "game/services/shop/items/IAPItemUI.h"

namespace Brask::Quarvel {

// A boost: the cost, "multiplier" ("x2") and "content" the boost's
// duration ("2h"), read from the row's item id.
class BoostIAPItemUI final : public IAPItemUI {
public:
    using IAPItemUI::IAPItemUI;

    void SetContent() override;
};

}  // namespace Brask::Quarvel
