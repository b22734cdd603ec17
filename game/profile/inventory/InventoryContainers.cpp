#include "game/profile/inventory/InventoryContainers.h"

// The set itself; its live sequences are in InventoryContainerSeqs.cpp, so
// that neither unit compiles them all.
namespace LumEngine::observable {

template class KeyedSet<Platform::Guid, Brask::Quarvel::InventoryItemPtr>;
template class MutableSeq<Brask::Quarvel::InventoryItemPtr>;

}  // namespace LumEngine::observable
