#pragma once

#include <cstdint>
#include <string>

namespace Brask::Quarvel {

// Floats shown with at most a number of decimals.
class FloatHelper {
public:
    FloatHelper() = delete;

    // "0" for 0; whole values as integers; NaN and infinities in the general form; otherwise rounded to
    // maxDecimalPlace decimals (halves away from zero) with trailing zeros,
    // and a bare point, dropped. A maxDecimalPlace of 0 or less logs the
    // warning "Max decimal place must be greater than 0." and gives the
    // float's general text.
    [[nodiscard]] static std::string toDisplayString(float value, std::int32_t maxDecimalPlace);
};

}  // namespace Brask::Quarvel
