/*
 * Explicitly instantiates the observable templates for region records, so their member code is
 * generated in this unit.
 */
#include "game/modes/invasion/InvasionController.h"

namespace LumEngine::observable {

template class LiveSequences<std::int32_t, Brask::Quarvel::RegionRecord>;
template class MutableSeq<Brask::Quarvel::RegionRecord>;
template class MutableSeq<datastructure::Pair<std::int32_t, Brask::Quarvel::RegionRecord>>;

}  // namespace LumEngine::observable
