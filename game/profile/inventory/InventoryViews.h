#pragma once

#include <memory>

#include "framework/observable/Map.h"
#include "framework/observable/Seq.h"
#include "game/profile/containers/ProfileContainers.h"
#include "game/profile/inventory/InventoryContainers.h"
#include "game/profile/inventory/InventoryItems.h"

// The inventory's live views, each made in a unit of its own: a view type
// costs the compiler a gigabyte or more.

namespace Brask::Quarvel::InventoryViews {

template <class V>
using SeqPtr = LumEngine::observable::SeqPtr<V>;

// The items of the set whose class is exactly T, in set order.
template <class T>
[[nodiscard]] SeqPtr<std::shared_ptr<const T>> itemsOf(const InventoryItemSet& items);
template <>
SeqPtr<TowerItemPtr> itemsOf<TowerItem>(const InventoryItemSet& items);
template <>
SeqPtr<BankManagerItemPtr> itemsOf<BankManagerItem>(const InventoryItemSet& items);
template <>
SeqPtr<ElevatorManagerItemPtr> itemsOf<ElevatorManagerItem>(const InventoryItemSet& items);
template <>
SeqPtr<BoostInventoryItemPtr> itemsOf<BoostInventoryItem>(const InventoryItemSet& items);

// The towers by level, highest first.
[[nodiscard]] SeqPtr<TowerItemPtr> byLevelDescending(const SeqPtr<TowerItemPtr>& towers);

// Floor records grouped by the tower on them.
[[nodiscard]] LumEngine::observable::MapPtr<Platform::Guid, SeqPtr<RecordPtr<FloorRecord>>> floorsByTower(
    const SeqPtr<RecordPtr<FloorRecord>>& floors);

namespace detail {
// The items of the set that pass isKind, in set order.
[[nodiscard]] SeqPtr<InventoryItemPtr> itemsWhere(const InventoryItemSet& items,
                                                  bool (*isKind)(const InventoryItem&));
}  // namespace detail

}  // namespace Brask::Quarvel::InventoryViews

// The map of floors by tower is instantiated once, in FloorsByTowerView.cpp and
// FloorsByTowerSeqs.cpp.
namespace LumEngine::observable {

extern template class MutableMap<Platform::Guid, SeqPtr<Brask::Quarvel::RecordPtr<Brask::Quarvel::FloorRecord>>>;
extern template class LiveSequences<Platform::Guid, SeqPtr<Brask::Quarvel::RecordPtr<Brask::Quarvel::FloorRecord>>>;
extern template class MutableSeq<SeqPtr<Brask::Quarvel::RecordPtr<Brask::Quarvel::FloorRecord>>>;
extern template class MutableSeq<
    datastructure::Pair<Platform::Guid, SeqPtr<Brask::Quarvel::RecordPtr<Brask::Quarvel::FloorRecord>>>>;

}  // namespace LumEngine::observable
