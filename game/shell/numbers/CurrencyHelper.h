#pragma once

#include <optional>
#include <string>

#include "game/shell/numbers/CurrencyType.h"

namespace Brask::Quarvel {

// Currency names and the currency a shop cost is paid in.
class CurrencyHelper {
public:
    CurrencyHelper() = delete;

    // Hard for HardCurrency, InvasionToken for InvasionToken; any other kind
    // logs "IAP Cost Type not supported: " with its name and gives none, so
    // that a purchase priced in it buys nothing (no balance is read or taken).
    [[nodiscard]] static std::optional<CurrencyType> toCurrencyType(IAPCostType costType);

    // The currency's name in the current language ("CASH", "SUPER_CASH",
    // "GACHA_TICKET"; "INVASION_TOKEN" in its colour tag); empty for any other.
    [[nodiscard]] static std::string localizedCurrencyType(CurrencyType currency);
};

}  // namespace Brask::Quarvel
