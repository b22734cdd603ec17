/*
 * Converts between GMP integers and the stored pair of sign and 32-bit magnitude words, choosing
 * the short form where the value allows it.
 */
#include "platform/serialization/BigIntegerParts.h"

#include <limits>

namespace Platform::Nrbf {

BigIntegerParts toBigIntegerParts(const mpz_class& value) {
    BigIntegerParts parts;
    if (value.fits_sint_p()) {
        const long small = value.get_si();
        // The 32-bit minimum is left to the word form: -2147483648 gives sign -1 and the single
        // word 0x80000000.
        if (small >= -std::numeric_limits<std::int32_t>::max() && small <= std::numeric_limits<std::int32_t>::max()) {
            parts.sign = static_cast<std::int32_t>(small);
            return parts;
        }
    }
    parts.sign = sgn(value) < 0 ? -1 : 1;
    // Rounds the bit length up to whole words: 33 bits need (33 + 31) / 32 = 2.
    const std::size_t words = (mpz_sizeinbase(value.get_mpz_t(), 2) + 31) / 32;
    parts.bits.resize(words);
    std::size_t written = 0;
    mpz_export(parts.bits.data(), &written, -1, sizeof(std::uint32_t), 0, 0, value.get_mpz_t());
    parts.bits.resize(written);
    return parts;
}

mpz_class bigIntegerFromSign(std::int32_t sign) { return mpz_class(static_cast<signed long>(sign)); }

mpz_class bigIntegerFromBits(std::int32_t sign, std::span<const std::uint8_t> littleEndianWords) {
    mpz_class value;
    if (littleEndianWords.size() <= sizeof(unsigned long)) {
        unsigned long small = 0;  // most table values: one or two words
        // Goes from the last byte to the first, so the bytes 01 02 00 00 give 0x0201.
        for (std::size_t i = littleEndianWords.size(); i-- > 0;) small = small << 8 | littleEndianWords[i];
        value = small;
    } else {
        mpz_import(value.get_mpz_t(), littleEndianWords.size() / 4, -1, 4, -1, 0, littleEndianWords.data());
    }
    if (sign < 0) mpz_neg(value.get_mpz_t(), value.get_mpz_t());
    return value;
}

}  // namespace Platform::Nrbf
