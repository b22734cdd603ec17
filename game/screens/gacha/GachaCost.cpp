/*
 * Computes a draw's price in whole big numbers from the base price, the factor and the draw count.
 * A base of 100 with factor 2 and count 3 gives 100 × 8 = 800.
 */
#include "game/screens/gacha/GachaCost.h"

namespace Brask::Quarvel {

mpz_class gachaPrice(const mpz_class& baseCost, std::int32_t increasePerGacha, std::int32_t count) {
    if (increasePerGacha == 1 || count <= 0) return baseCost;
    mpz_class factor;
    if (increasePerGacha >= 0) {
        mpz_ui_pow_ui(factor.get_mpz_t(), static_cast<unsigned long>(increasePerGacha),
                      static_cast<unsigned long>(count));
    } else {
        // A negative factor alternates sign, as the power does.
        mpz_ui_pow_ui(factor.get_mpz_t(), static_cast<unsigned long>(-static_cast<std::int64_t>(increasePerGacha)),
                      static_cast<unsigned long>(count));
        // The power was taken of the magnitude, so odd counts need the sign back: factor -2 and
        // count 3 give 8, then -8.
        if (count % 2 != 0) factor = -factor;
    }
    return baseCost * factor;
}

}  // namespace Brask::Quarvel
