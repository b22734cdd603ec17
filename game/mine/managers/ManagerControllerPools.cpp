/*
 * Gives the extern-declared character pools of both station managers their definition.
 */
#include "game/mine/managers/ManagerController.h"

namespace Brask::Quarvel {

template class CharacterPools<ElevatorManagerController>;
template class CharacterPools<BankManagerController>;

}  // namespace Brask::Quarvel
