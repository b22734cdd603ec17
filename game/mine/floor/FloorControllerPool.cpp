/*
 * Compiles the floor pool's template code here, for its includers to link against.
 */
#include "game/mine/floor/FloorController.h"

namespace Brask::Quarvel {

template class CharacterPools<FloorController>;

}  // namespace Brask::Quarvel
