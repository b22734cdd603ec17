#include "framework/observable/ObservableGroupOps.h"
#include "game/profile/inventory/InventoryViews.h"

// The group map's own code is made here; its live sequences are in
// FloorsByTowerSeqs.cpp, so that neither unit compiles them all.
namespace LumEngine::observable {

template class MutableMap<Platform::Guid, SeqPtr<Brask::Quarvel::RecordPtr<Brask::Quarvel::FloorRecord>>>;

}  // namespace LumEngine::observable

namespace Brask::Quarvel::InventoryViews {

LumEngine::observable::MapPtr<Platform::Guid, SeqPtr<RecordPtr<FloorRecord>>> floorsByTower(
    const SeqPtr<RecordPtr<FloorRecord>>& floors) {
    return LumEngine::observable::Observable::groupBy(
        floors, [](const RecordPtr<FloorRecord>& floor) { return floor->characterID; });
}

}  // namespace Brask::Quarvel::InventoryViews
