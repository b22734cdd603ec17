/*
 * Compiles the sequence types used with the map from a GUID to its floor records, apart from the
 * map's own code.
 */
#include "game/profile/inventory/InventoryViews.h"

namespace LumEngine::observable {

template class LiveSequences<Platform::Guid, SeqPtr<Brask::Quarvel::RecordPtr<Brask::Quarvel::FloorRecord>>>;
template class MutableSeq<SeqPtr<Brask::Quarvel::RecordPtr<Brask::Quarvel::FloorRecord>>>;
template class MutableSeq<
    datastructure::Pair<Platform::Guid, SeqPtr<Brask::Quarvel::RecordPtr<Brask::Quarvel::FloorRecord>>>>;

}  // namespace LumEngine::observable
