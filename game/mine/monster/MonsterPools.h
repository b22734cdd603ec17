#pragma once

#include <string>

#include "game/mine/character/CharacterPools.h"
#include "game/mine/monster/MonsterController.h"

namespace Brask::Quarvel {

// The monster pools, one per world ("Monster_{0}" with the world id).
using MonsterControllerPool = CharacterPools<MonsterController>;
// Instantiated once, in MonsterPools.cpp.
extern template class CharacterPools<MonsterController>;

// The monster pool key of a world.
[[nodiscard]] inline std::string monsterPoolName(const std::string& mapID) { return "Monster_" + mapID; }

}  // namespace Brask::Quarvel
