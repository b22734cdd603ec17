#include "framework/observable/ObservableGroupOps.h"
#include "game/profile/inventory/InventoryViews.h"

namespace Brask::Quarvel::InventoryViews {

LumEngine::observable::MapPtr<Platform::Guid, SeqPtr<RecordPtr<FloorRecord>>> floorsByTower(
    const SeqPtr<RecordPtr<FloorRecord>>& floors) {
    return LumEngine::observable::Observable::groupBy(
        floors, [](const RecordPtr<FloorRecord>& floor) { return floor->characterID; });
}

}  // namespace Brask::Quarvel::InventoryViews
