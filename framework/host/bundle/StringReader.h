#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace LumHost::loader {

// Reads a text line by line, with a look at the next character. Ill-formed
// UTF-8 is replaced by U+FFFD first, as the platform's decoder does.
class StringReader {
public:
    explicit StringReader(std::string text);

    // The next code point without consuming it; -1 at the end.
    [[nodiscard]] std::int32_t peek() const noexcept;
    // The next line without its end (a line feed, a carriage return, or
    // both); nothing at the end of the text.
    [[nodiscard]] std::optional<std::string> readLine();
    // The number of lines read so far.
    [[nodiscard]] std::size_t lineNumber() const noexcept { return lines_; }

private:
    std::string text_;
    std::size_t pos_ = 0;
    std::size_t lines_ = 0;
};

}  // namespace LumHost::loader
