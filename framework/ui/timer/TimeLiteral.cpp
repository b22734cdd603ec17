#include "framework/ui/timer/TimeLiteral.h"

namespace LumHost::UI::detail {

std::string paddedNumber(std::int64_t value, int digits) {
    // The magnitude as unsigned, so that the lowest value has one too.
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string number = std::to_string(magnitude);
    if (number.size() < static_cast<std::size_t>(digits)) number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
    return negative ? "-" + number : number;
}

}  // namespace LumHost::UI::detail
