#pragma once

#include <string>

namespace Brask::Quarvel {

// Arabic text made ready for a renderer that draws left to right: letters
// in their joined forms, diacritics kept, digits left Western, and the line
// in visual (right-to-left) order. Text that ICU cannot read is returned
// unchanged.
[[nodiscard]] std::string shapeArabic(const std::string& text);

}  // namespace Brask::Quarvel
