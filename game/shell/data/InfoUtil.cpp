/*
 * Splits a command in one pass by tracking parenthesis depth, and reads single arguments as
 * numbers.
 */
#include "game/shell/data/InfoUtil.h"

#include <cctype>
#include <charconv>

namespace Brask::Quarvel {

std::optional<std::int32_t> InfoUtil::parseWholeNumber(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so "12a" yields 12 with end at the
    // "a" and is rejected here.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::string> InfoUtil::parseCommand(std::string_view command, std::vector<std::string>& arguments) {
    // Local buffers rather than shared ones, so a parse inside a parse is safe.
    std::optional<std::string> name;
    std::vector<std::string> found;
    std::string buffer;
    int depth = 0;
    for (const char c : command) {
        // isspace is undefined for negative char values, hence the cast.
        if (std::isspace(static_cast<unsigned char>(c)) != 0) continue;
        if (c == '(') {
            if (depth == 0) {
                name = std::move(buffer);
                buffer.clear();
                depth = 1;
                continue;
            }
            ++depth;
        } else if (c == ')') {
            // In Name(f(x,y),z) the first ")" lowers the depth from 2 to 1 and is kept as text;
            // the second reaches 0 and ends the last argument.
            if (--depth == 0) {
                found.push_back(std::move(buffer));
                break;
            }
        } else if (c == ',' && depth == 1) {
            found.push_back(std::move(buffer));
            buffer.clear();
            continue;
        }
        buffer += c;
    }
    // Old contents are replaced even when no name was found.
    arguments = std::move(found);
    return name;
}

}  // namespace Brask::Quarvel
