#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace Brask::Quarvel {

// The player's currencies, the keys of the profile's currency map; the count
// TotalCurrenyTypeNum (spelled so) also stands for no currency.
LUM_ENUM(CurrencyType, std::int32_t, Soft = 0, Hard = 1, GachaTicket = 2, InvasionToken = 3, TotalCurrenyTypeNum = 4)

// What a shop item costs: a store purchase, or one of the currencies.
LUM_ENUM(IAPCostType, std::int32_t, USD = 0, HardCurrency = 1, InvasionToken = 2, None = 3)

}  // namespace Brask::Quarvel
