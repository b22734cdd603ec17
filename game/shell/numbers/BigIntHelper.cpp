#include "game/shell/numbers/BigIntHelper.h"

#include <array>
#include <string_view>

#include "game/shell/preferences/PlayerPreferences.h"

namespace Brask::Quarvel {

namespace {

constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz";

// Suffix by exponent / 3: "k", "m", "b", "t", then the two letters of
// 15 + 78·i + 3·j for i, j over the alphabet ("aa" at 15 to "zz" at 2040).
using PrefixTable = std::array<std::array<char, 2>, BigIntHelper::prefixMaxKey / 3 + 1>;

[[nodiscard]] const PrefixTable& prefixTable() {
    static const PrefixTable table = [] {
        PrefixTable built{};
        built[1] = {'k', '\0'};
        built[2] = {'m', '\0'};
        built[3] = {'b', '\0'};
        built[4] = {'t', '\0'};
        for (std::size_t i = 0; i < kAlphabet.size(); ++i)
            for (std::size_t j = 0; j < kAlphabet.size(); ++j) built[5 + 26 * i + j] = {kAlphabet[i], kAlphabet[j]};
        return built;
    }();
    return table;
}

[[nodiscard]] std::string_view prefixOf(std::int32_t exponent) {
    const auto& suffix = prefixTable()[static_cast<std::size_t>(exponent / 3)];
    return std::string_view(suffix.data(), suffix[1] == '\0' ? 1 : 2);
}

}  // namespace

std::string BigIntHelper::toDisplayString(const mpz_class& x) {
    if (sgn(x) == 0) return "0";
    // The digits of |x| give both the exponent and the three shown digits.
    std::string digits = mpz_class(abs(x)).get_str();
    const auto exponent = static_cast<std::int32_t>(digits.size()) - 1;
    std::string text = sgn(x) < 0 ? "-" : "";
    if (exponent < 3) return text + digits;

    text.reserve(text.size() + 12);
    if (exponent < prefixMaxKey && PlayerPreferences::BigIntAB()) {
        // 1.23k, 12.3k, 123k: the point after the digits above the thousand.
        const std::int32_t thousands = exponent / 3 * 3;
        const auto leading = static_cast<std::size_t>(exponent - thousands + 1);
        text.append(digits, 0, leading);
        if (leading < 3) {
            text += '.';
            text.append(digits, leading, 3 - leading);
        }
        text += prefixOf(thousands);
        return text;
    }
    text += digits[0];
    text += '.';
    text.append(digits, 1, 2);
    text += 'e';
    text += std::to_string(exponent);
    return text;
}

std::int32_t BigIntHelper::getExponent(const mpz_class& x) {
    // sizeinbase may count one digit too many; 10^(n-1) tells.
    const std::size_t size = mpz_sizeinbase(x.get_mpz_t(), 10);
    if (size <= 1) return 0;
    mpz_class lowest;
    mpz_ui_pow_ui(lowest.get_mpz_t(), 10, size - 1);
    return static_cast<std::int32_t>(mpz_cmpabs(x.get_mpz_t(), lowest.get_mpz_t()) < 0 ? size - 2 : size - 1);
}

}  // namespace Brask::Quarvel
