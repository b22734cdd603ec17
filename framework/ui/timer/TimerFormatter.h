#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "framework/ui/timer/TimeLiteral.h"

namespace LumHost::UI {

// The countdown format language, read left to right:
// - 'D', 'H', 'M', 'S' (capitals only) print days, hours, minutes, seconds;
//   a letter doubled (DD, HH, MM, SS) prints at least two digits, so 'DDD'
//   is DD then D;
// - '\' makes the next character literal text; a '\' at the very end is
//   dropped;
// - anything else is literal text ('mm:ss' prints as it stands).
class TimerFormatter {
public:
    TimerFormatter() = delete;

    [[nodiscard]] static std::vector<TimeLiteralPtr> parse(std::string_view format);
    // Whether index lies inside text and holds character.
    [[nodiscard]] static bool characterIs(std::string_view text, std::size_t index, char character) {
        return index < text.size() && text[index] == character;
    }
};

}  // namespace LumHost::UI
