/*
 * Writes a floor's price to the button's cost label, grouping the digits of a 32-bit price itself
 * and leaving a GMP price to BigIntHelper.
 */
#include "game/mine/floor/FloorUnlockButton.h"

#include "game/shell/numbers/BigIntHelper.h"

namespace Brask::Quarvel {

void FloorUnlockButton::setCost(std::int32_t cost) { setProperty(costLabel, groupedDigits(cost)); }

void FloorUnlockButton::setCost(const mpz_class& cost) { setProperty(costLabel, BigIntHelper::toDisplayString(cost)); }

std::string FloorUnlockButton::groupedDigits(std::int64_t value) {
    const bool negative = value < 0;
    // Through the unsigned magnitude, so the lowest value has one too.
    const std::string digits = std::to_string(negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
    std::string out = negative ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits left are a multiple of three: "12345" gets one at i = 2,
        // giving "12,345". The i > 0 test keeps "123" from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace Brask::Quarvel
