/*
 * Compiles the single-value sequences for strings, statistics records and purchase records, once
 * for the program.
 */
#include "game/profile/containers/ProfileContainers.h"

namespace LumEngine::observable {

template class MutableSingleSeq<std::string>;
template class MutableSingleSeq<std::shared_ptr<Brask::Quarvel::StatisticsRecord>>;
template class MutableSingleSeq<std::shared_ptr<Brask::Quarvel::PurchaseRecord>>;

}  // namespace LumEngine::observable
