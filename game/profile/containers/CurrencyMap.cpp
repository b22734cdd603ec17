/*
 * Compiles the map from 32-bit keys to GMP integers, with its live, value and pair sequences.
 */
#include "game/profile/containers/ProfileContainers.h"

namespace LumEngine::observable {

template class MutableMap<std::int32_t, mpz_class>;
template class LiveSequences<std::int32_t, mpz_class>;
template class MutableSeq<mpz_class>;
template class MutableSeq<datastructure::Pair<std::int32_t, mpz_class>>;

}  // namespace LumEngine::observable
