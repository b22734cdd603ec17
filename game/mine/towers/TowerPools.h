#pragma once

#include "game/mine/character/CharacterPools.h"
#include "game/mine/towers/TowerController.h"
#include "game/mine/towers/TowerProjectileController.h"

namespace Brask::Quarvel {

// Towers and their shots, one pool per tower id.
using TowerControllerPool = CharacterPools<TowerController>;
using TowerProjectilePool = CharacterPools<TowerProjectileController>;
// Both instantiated once, in TowerPools.cpp.
extern template class CharacterPools<TowerController>;
extern template class CharacterPools<TowerProjectileController>;

}  // namespace Brask::Quarvel
