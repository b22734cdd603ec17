#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform::detail {

// name, then the floats in parentheses joined by ", " in fixed notation with
// the given decimals, '.' as decimal mark whatever the process locale ("%.*f"
// in the C locale): "RGBA(1.000, 0.500, 0.000, 1.000)". Built in one string;
// "(" + text at -O3 sets off GCC 12's false -Wrestrict report.
inline std::string fixedTuple(std::string_view name, std::initializer_list<float> values, int decimals) {
    std::string text(name);
    text += '(';
    char buffer[64];
    bool first = true;
    for (const float v : values) {
        if (!first) text += ", ";
        first = false;
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(v));
        text += buffer;
    }
    text += ')';
    return text;
}

}  // namespace Platform::detail
