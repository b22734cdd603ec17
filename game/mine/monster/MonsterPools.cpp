/*
 * Holds the explicit instantiations of both pool templates, which the headers declare extern.
 */
#include "game/mine/monster/MonsterPools.h"

#include "game/mine/monster/MonsterDamageController.h"

namespace Brask::Quarvel {

template class CharacterPools<MonsterController>;
template class CharacterPools<MonsterDamageController>;

}  // namespace Brask::Quarvel
