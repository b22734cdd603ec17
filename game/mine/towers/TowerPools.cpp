/*
 * Emits the member code of both pools, which the header's extern declarations keep out of other
 * includers.
 */
#include "game/mine/towers/TowerPools.h"

namespace Brask::Quarvel {

template class CharacterPools<TowerController>;
template class CharacterPools<TowerProjectileController>;

}  // namespace Brask::Quarvel
