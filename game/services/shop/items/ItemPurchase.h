#pragma once

#include "game/shell/data/rows/IapInfo.h"

namespace Brask::Quarvel {

// The shop's buying steps, shared by its item views and daily-reward buttons.
struct ItemPurchase {
    ItemPurchase() = delete;

    // The purchase confirmation of row; true buys it. A confirmation still
    // open answers with the duplicated-request message; any other failure
    // or false does nothing.
    static void confirmThenBuy(const IapInfo& row);
    // The bundle popup of the "BundleInfo" row keyed by row's product id
    // first; true goes on to `confirmThenBuy`. A row without a bundle buys
    // nothing (logged).
    static void showBundleThenBuy(const IapInfo& row);
};

}  // namespace Brask::Quarvel
