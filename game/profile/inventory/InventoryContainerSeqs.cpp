/*
 * Compiles the inventory set's sequences of ids, pairs and live values, and the gallery map's pair
 * sequence.
 */
#include "game/profile/inventory/InventoryContainers.h"

namespace LumEngine::observable {

template class LiveSequences<Platform::Guid, Brask::Quarvel::InventoryItemPtr>;
template class MutableSeq<Platform::Guid>;
template class MutableSeq<datastructure::Pair<Platform::Guid, Brask::Quarvel::InventoryItemPtr>>;
template class MutableSeq<datastructure::Pair<std::string, bool>>;

}  // namespace LumEngine::observable
