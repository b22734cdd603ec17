#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>

namespace Platform::detail {

// Floats joined by ", " in fixed notation with the given decimals, '.' as
// decimal mark whatever the process locale ("%.*f" in the C locale).
inline std::string fixedList(std::initializer_list<float> values, int decimals) {
    std::string text;
    char buffer[64];
    for (const float v : values) {
        if (!text.empty()) text += ", ";
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(v));
        text += buffer;
    }
    return text;
}

}  // namespace Platform::detail
