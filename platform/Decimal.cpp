/*
 * Parses, prints and compares decimals held as three 32-bit words, a sign and a scale, using GMP
 * integers for the arithmetic. Text becomes one digit string plus a count of decimals, which is
 * then split into words; printing reverses this. Comparison brings both values to the largest
 * scale first.
 */
#include "platform/Decimal.h"

#include <gmpxx.h>

namespace Platform {

namespace {

mpz_class magnitudeOf(const Decimal& d) {
    mpz_class m = d.hi();
    m <<= 32;
    m += d.mid();
    m <<= 32;
    m += d.lo();
    return m;
}

// The signed value times 10^28, so values of any two scales compare.
mpz_class scaledValue(const Decimal& d) {
    // 1.5 becomes 15 * 10^27 and 1.500 becomes 1500 * 10^25, the same integer. GMP has no negative
    // zero, so -0 equals 0 too.
    mpz_class ten_power;
    mpz_ui_pow_ui(ten_power.get_mpz_t(), 10, Decimal::kMaxScale - d.scale());
    mpz_class v = magnitudeOf(d) * ten_power;
    return d.isNegative() ? mpz_class(-v) : v;
}

}  // namespace

std::optional<Decimal> Decimal::tryParse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string digits;
    std::size_t scale = 0;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits += c;
            if (point) ++scale;
        } else {
            return std::nullopt;
        }
    }
    // Refuses a lone sign and a trailing point such as "5.", while ".5" passes and prints as
    // "0.5".
    if (digits.empty() || scale > kMaxScale || (point && scale == 0)) return std::nullopt;
    const mpz_class magnitude(digits, 10);
    // With at most 96 bits, what is left after two 32-bit shifts fits in hi_.
    if (mpz_sizeinbase(magnitude.get_mpz_t(), 2) > 96) return std::nullopt;
    Decimal d;
    mpz_class rest = magnitude;
    d.lo_ = static_cast<std::uint32_t>(mpz_get_ui(mpz_class(rest & 0xFFFF'FFFFu).get_mpz_t()));
    rest >>= 32;
    d.mid_ = static_cast<std::uint32_t>(mpz_get_ui(mpz_class(rest & 0xFFFF'FFFFu).get_mpz_t()));
    rest >>= 32;
    d.hi_ = static_cast<std::uint32_t>(mpz_get_ui(rest.get_mpz_t()));
    d.scale_ = static_cast<std::uint8_t>(scale);
    d.negative_ = negative;
    return d;
}

std::optional<Decimal> Decimal::fromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi,
                                          std::uint32_t flags) noexcept {
    const std::uint32_t scale = flags >> 16 & 0xFF;
    // The mask covers bits 0 to 15 and 24 to 30, which must be clear. Flags 0x80030000 with lo
    // 12345 give -12.345.
    if ((flags & 0x7F00'FFFFu) != 0 || scale > kMaxScale) return std::nullopt;
    Decimal d;
    d.lo_ = lo;
    d.mid_ = mid;
    d.hi_ = hi;
    d.scale_ = static_cast<std::uint8_t>(scale);
    d.negative_ = (flags & 0x8000'0000u) != 0;
    return d;
}

std::string Decimal::toString() const {
    std::string digits = magnitudeOf(*this).get_str();
    // Pads so that a digit stands before the point: magnitude 1 at scale 4 becomes "00001", then
    // "0.0001".
    if (digits.size() <= scale_) digits.insert(0, scale_ + 1 - digits.size(), '0');
    if (scale_ != 0) digits.insert(digits.size() - scale_, 1, '.');
    return negative_ ? "-" + digits : digits;
}

int Decimal::compare(const Decimal& a, const Decimal& b) noexcept {
    const int c = cmp(scaledValue(a), scaledValue(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace Platform
