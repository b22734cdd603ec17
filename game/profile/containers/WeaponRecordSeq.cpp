/*
 * Compiles the code of MutableSingleSeq for weapon record pointers.
 */
#include "game/profile/containers/ProfileContainers.h"

namespace LumEngine::observable {

template class MutableSingleSeq<Brask::Quarvel::RecordPtr<Brask::Quarvel::WeaponRecord>>;

}  // namespace LumEngine::observable
