#pragma once

#include <cstdint>
#include <string>

namespace Brask::Quarvel {

// A station level button's "level" text: the level, or "MAX" from maxLevel on.
[[nodiscard]] inline std::string stationLevelText(std::int32_t level, std::int32_t maxLevel) {
    return level >= maxLevel ? std::string("MAX") : std::to_string(level);
}

}  // namespace Brask::Quarvel
