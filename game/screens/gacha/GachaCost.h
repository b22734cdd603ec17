#pragma once

#include <cstdint>

#include <gmpxx.h>

#include "game/shell/numbers/CurrencyType.h"

namespace Brask::Quarvel {

// The next draw's price of one gacha id, kept by the screens that offer it.
struct GachaCost {
    CurrencyType currencyType{};
    mpz_class cost;
    mpz_class baseCost;
    std::int32_t increasePerGacha = 1;

    friend bool operator==(const GachaCost&, const GachaCost&) = default;
};

// baseCost × increasePerGacha ^ count, exact at any count (a double power
// overflows within a few hundred draws). A factor of 1 or a count of 0 or
// less gives baseCost.
[[nodiscard]] mpz_class gachaPrice(const mpz_class& baseCost, std::int32_t increasePerGacha, std::int32_t count);

}  // namespace Brask::Quarvel
