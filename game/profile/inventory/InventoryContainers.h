#pragma once

#include <string>

#include "framework/foundation/datastructure/Pair.h"
#include "framework/observable/KeyedSet.h"
#include "framework/observable/MutableMap.h"
#include "framework/observable/MutableSeq.h"
#include "game/profile/inventory/InventoryItem.h"

// The inventory's observable containers, instantiated once in
// InventoryContainers.cpp and InventoryContainerSeqs.cpp and only declared
// everywhere else (as the profile's are).

namespace Brask::Quarvel {

using InventoryItemSet = LumEngine::observable::KeyedSet<Platform::Guid, InventoryItemPtr>;
// Left to implicit instantiation: a sequence of bool cannot be instantiated whole.
using CollectionMap = LumEngine::observable::MutableMap<std::string, bool>;

}  // namespace Brask::Quarvel

namespace LumEngine::observable {

extern template class KeyedSet<Platform::Guid, Brask::Quarvel::InventoryItemPtr>;
extern template class LiveSequences<Platform::Guid, Brask::Quarvel::InventoryItemPtr>;
extern template class MutableSeq<Brask::Quarvel::InventoryItemPtr>;
extern template class MutableSeq<Platform::Guid>;
extern template class MutableSeq<datastructure::Pair<Platform::Guid, Brask::Quarvel::InventoryItemPtr>>;
extern template class MutableSeq<datastructure::Pair<std::string, bool>>;

}  // namespace LumEngine::observable
