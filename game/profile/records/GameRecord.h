#pragma once

#include <cstdint>
#include <string>

#include "platform/Guid.h"

namespace Brask::Quarvel {

// The saved base of the per-world records: the world, a level and the
// character assigned to it (the empty GUID for none).
struct GameRecord {
    std::string mapID;
    std::int32_t level = 1;
    Platform::Guid characterID;

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

}  // namespace Brask::Quarvel
