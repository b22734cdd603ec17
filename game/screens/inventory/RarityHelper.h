#pragma once

#include <string_view>

#include "game/shell/data/Rarity.h"

namespace Brask::Quarvel {

struct RarityHelper {
    RarityHelper() = delete;

    // The member whose name is exactly `name` ("rarity3" → rarity3).
    // Throws InvalidArgumentException on any other text.
    [[nodiscard]] static Rarity RarityParser(std::string_view name);
};

}  // namespace Brask::Quarvel
