/*
 * Turns a float into short text by printing a fixed number of decimals and cutting the zeros at
 * the end; zero, non-finite and whole values leave earlier.
 */
#include "game/shell/numbers/FloatHelper.h"

#include <fmt/format.h>

#include <cmath>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/ToText.h"

namespace Brask::Quarvel {

std::string FloatHelper::toDisplayString(float value, std::int32_t maxDecimalPlace) {
    if (value == 0.0f) return "0";
    if (!std::isfinite(value)) return LumEngine::toText(value);
    // A whole float prints all its digits, even beyond the range of an int.
    if (value == std::trunc(value)) return fmt::format("{:.0f}", value);
    if (maxDecimalPlace <= 0) {
        LumEngine::LogUtil::logWarning("Max decimal place must be greater than 0.");
        return LumEngine::toText(value);
    }
    std::string text = LumEngine::toFixed(value, maxDecimalPlace);
    const std::size_t fullLength = text.size();
    std::size_t removed = 0;
    // The count stops at maxDecimalPlace, so zeros left of the point stay.
    while (removed < static_cast<std::size_t>(maxDecimalPlace) && text.back() == '0') {
        text.pop_back();
        ++removed;
    }
    if (removed == 0) return text;
    // The point is last only when every decimal went: 0.001 with 2 decimals gives "0.00", then
    // "0.", whose size 2 equals 4 - 2, so "0" remains.
    if (text.size() <= fullLength - static_cast<std::size_t>(maxDecimalPlace)) text.pop_back();  // the point
    return text;
}

}  // namespace Brask::Quarvel
