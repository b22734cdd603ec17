#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>

namespace Brask::Quarvel {

// The money text of whole amounts: every amount the player sees goes through
// `toDisplayString`. Works on the integer's digits alone, no floating point.
class BigIntHelper {
public:
    BigIntHelper() = delete;

    // The largest exponent with a suffix ("zz"); the letter form is used
    // only below it.
    static constexpr std::int32_t prefixMaxKey = 2040;

    // Plain digits below 1000; above, three significant digits, cut, with
    // the suffix of the power of a thousand ("1.23k", "12.3m", "123aa") when
    // the player's letter style is on (PlayerPreferences::BigIntAB), else the
    // scientific form ("1.23e4"). From 10^2040 on always scientific. Negative
    // amounts get a "-". Needs a current engine once the amount reaches 1000.
    [[nodiscard]] static std::string toDisplayString(const mpz_class& x);

    // The number of decimal digits of |x| minus 1 (0 for 0).
    [[nodiscard]] static std::int32_t getExponent(const mpz_class& x);
};

}  // namespace Brask::Quarvel
