/*
 * Provides the one compiled copy of the string-keyed rate containers and of the game total's cell,
 * matching the header's extern declarations.
 */
#include "game/mine/idle/IdleCashController.h"

namespace LumEngine::observable {

template class MutableMap<std::string, Brask::Quarvel::BigIntFloat>;
template class LiveSequences<std::string, Brask::Quarvel::BigIntFloat>;
// Has no key type, so the floor-rate map relies on this same instantiation.
template class MutableSeq<Brask::Quarvel::BigIntFloat>;
template class MutableSeq<datastructure::Pair<std::string, Brask::Quarvel::BigIntFloat>>;
template class MutableSingleSeq<Brask::Quarvel::BigIntFloat>;

}  // namespace LumEngine::observable
