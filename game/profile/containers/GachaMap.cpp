/*
 * Compiles the map from strings to 32-bit numbers, with its key, value and pair sequences.
 */
#include "game/profile/containers/ProfileContainers.h"

namespace LumEngine::observable {

template class MutableMap<std::string, std::int32_t>;
template class MutableSeq<std::string>;
template class MutableSeq<std::int32_t>;
template class MutableSeq<datastructure::Pair<std::string, std::int32_t>>;

}  // namespace LumEngine::observable
