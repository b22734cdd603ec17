#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Nrbf {

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates).
[[nodiscard]] bool validUtf8(std::string_view text) noexcept;

// `text` with every ill-formed sequence replaced by U+FFFD, as the platform's
// decoder does.
[[nodiscard]] std::string replaceInvalidUtf8(std::string_view text);

// Decodes the code point starting at `text[pos]` of well-formed UTF-8 and
// moves `pos` past it.
[[nodiscard]] char32_t nextCodePoint(std::string_view text, std::size_t& pos) noexcept;

}  // namespace Platform::Nrbf
