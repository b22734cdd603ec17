#include "framework/foundation/ToText.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "framework/foundation/LumException.h"

namespace LumEngine {

namespace {

std::string general(double value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also -0
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*G", precision, value);
    return buffer;
}

}  // namespace

std::string toText(bool value) { return value ? "True" : "False"; }
std::string toText(float value) { return general(static_cast<double>(value), 7); }
std::string toText(double value) { return general(value, 15); }
std::string toText(std::string_view value) { return std::string(value); }
std::string toText(const char* value) { return value ? std::string(value) : std::string("null"); }
std::string toText(const std::string& value) { return value; }
std::string toText(char value) { return std::string(1, value); }
std::string toText(const std::exception_ptr& value) { return exceptionMessage(value); }
std::string toText(std::nullptr_t) { return "null"; }

std::string toFixed(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    // glibc prints the exact binary value; round that decimal text by hand,
    // from guard digits past the kept ones. The text is sized from the value:
    // a double reaches 309 digits before the point.
    constexpr int kGuardDigits = 30;
    if (decimals > std::numeric_limits<int>::max() - kGuardDigits)
        throw ArgumentOutOfRangeException("Too many decimals: " + std::to_string(decimals));
    const int precision = decimals + kGuardDigits;
    const double magnitude = std::fabs(value);
    const int length = std::snprintf(nullptr, 0, "%.*f", precision, magnitude);
    if (length < 0) throw ArgumentOutOfRangeException("Too many decimals: " + std::to_string(decimals));
    std::string digits(static_cast<std::size_t>(length), '\0');
    std::snprintf(digits.data(), digits.size() + 1, "%.*f", precision, magnitude);
    const auto point = digits.find('.');
    std::string kept = digits.substr(0, point + 1 + static_cast<std::size_t>(decimals));
    const bool roundUp = digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
    if (kept.back() == '.') kept.pop_back();
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[static_cast<std::size_t>(i)] == '.') continue;
            if (kept[static_cast<std::size_t>(i)] == '9') {
                kept[static_cast<std::size_t>(i)] = '0';
            } else {
                ++kept[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) kept.insert(kept.begin(), '1');
    }
    const bool isZero = kept.find_first_not_of("0.") == std::string::npos;
    return (value < 0 && !isZero ? "-" : "") + kept;
}

}  // namespace LumEngine
