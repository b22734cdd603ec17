/*
 * Compiles the map from daily limit type to a 32-bit number, with its live, key and pair
 * sequences.
 */
#include "game/profile/containers/ProfileContainers.h"

namespace LumEngine::observable {

template class MutableMap<Brask::Quarvel::DailyLimitType, std::int32_t>;
template class LiveSequences<Brask::Quarvel::DailyLimitType, std::int32_t>;
template class MutableSeq<Brask::Quarvel::DailyLimitType>;
template class MutableSeq<datastructure::Pair<Brask::Quarvel::DailyLimitType, std::int32_t>>;

}  // namespace LumEngine::observable
