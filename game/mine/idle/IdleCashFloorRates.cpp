/*
 * Provides the one compiled copy of the containers keyed by floor; the keyless MutableSeq of
 * BigIntFloat is instantiated with the string-keyed maps.
 */
#include "game/mine/idle/IdleCashController.h"

namespace LumEngine::observable {

template class MutableMap<datastructure::StringIntPair, Brask::Quarvel::BigIntFloat>;
template class LiveSequences<datastructure::StringIntPair, Brask::Quarvel::BigIntFloat>;
template class MutableSeq<datastructure::Pair<datastructure::StringIntPair, Brask::Quarvel::BigIntFloat>>;

}  // namespace LumEngine::observable
