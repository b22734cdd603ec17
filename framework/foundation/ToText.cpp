#include "framework/foundation/ToText.h"

#include <cmath>
#include <cstdio>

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
    // glibc prints the exact binary value; round that decimal text by hand.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals + 30, std::fabs(value));
    std::string digits(buffer);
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
