/*
 * Compiles the boost and expedition record sequences, which have no keyed set beside them here.
 */
#include "game/profile/containers/ProfileContainers.h"

namespace LumEngine::observable {

template class MutableSeq<Brask::Quarvel::RecordPtr<Brask::Quarvel::BoostMultiplierRecord>>;
template class MutableSeq<Brask::Quarvel::RecordPtr<Brask::Quarvel::ExpeditionRecord>>;

}  // namespace LumEngine::observable
