#include "game/screens/worldmap/WorldCollectItem.h"

#include "framework/foundation/datastructure/LocalizationKey.h"

namespace Brask::Quarvel {

WorldCollectItem::WorldCollectItem(const WorldRecord& record) : mapID(record.mapID) {
    set("world", LumEngine::datastructure::LocalizationKey("WorldUI").localized() + " " + mapID);
    // Blank until the map writes it: a reused row view must not keep an old amount.
    set("value", std::string());
}

std::shared_ptr<WorldCollectItem> WorldCollectItem::create(const RecordPtr<WorldRecord>& record) {
    return std::make_shared<WorldCollectItem>(*record);
}

}  // namespace Brask::Quarvel
