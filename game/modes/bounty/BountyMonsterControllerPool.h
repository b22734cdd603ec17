#pragma once

#include "game/mine/character/CharacterPools.h"
#include "game/modes/bounty/BountyMonsterController.h"

namespace Brask::Quarvel {

// The bounty monsters' pools, one per mission template name; they live as
// long as the program, so a template loads once.
using BountyMonsterControllerPool = CharacterPools<BountyMonsterController>;

}  // namespace Brask::Quarvel
