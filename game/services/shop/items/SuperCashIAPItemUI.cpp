/*
 * Writes the pack's amount and, once purchasing is initialized, the buy button's price.
 */
#include "game/services/shop/items/SuperCashIAPItemUI.h"

namespace Brask::Quarvel {

void SuperCashIAPItemUI::SetContent() { set("content", info.amount); }

void SuperCashIAPItemUI::OnIAPInitialized() { buyButton()->set(costLabel, shownPrice()); }

}  // namespace Brask::Quarvel
