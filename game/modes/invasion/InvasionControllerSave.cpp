/*
 * Saves, loads and resets the invasion's local state. The record and the region set live apart in
 * memory but share one save file, so saving merges them and loading splits them again.
 * SaveLoadHandler drives all three through the callbacks registered here.
 */
#include "game/modes/invasion/InvasionController.h"

#include "game/profile/inventory/InventoryController.h"
#include "game/profile/save/SaveLoadHandler.h"

namespace Brask::Quarvel {

void InvasionController::saveInvasionDataToLocal() {
    InvasionRecord saved = invasionRecord();
    // Cleared first, so each region is written once even if the record already carries some.
    saved.regions.clear();
    for (const auto& [index, region] : *regionRecordSet_) saved.regions.push_back(region);
    SaveLoadHandler::writeSaveFile(saveName, saved);
}

void InvasionController::loadInvasionDataFromLocal() {
    SaveLoadHandler::readSaveFileAs<InvasionRecord>(
        saveName,
        [this](InvasionRecord read) {
            InventoryController::instance().ClearInvasionTowerDictionary();
            // Not valid until the server answers again: the next refresh fetches the event.
            read.currentInvasionStartDate = Platform::DateTime::maxValue();
            read.list.clear();
            // Copied out before the record is moved from, since `read.regions` cannot be relied on
            // afterwards.
            const std::vector<RegionRecord> regions = read.regions;
            publishRecord(std::move(read));
            replaceRegions(regions);
        },
        [this] { resetInvasionData(); });
}

// Also the fallback when readSaveFileAs delivers no record.
void InvasionController::resetInvasionData() {
    regionRecordSet_->removeAll();
    publishRecord(InvasionRecord{});
}

void InvasionController::registerSaveOwner() {
    SaveLoadHandler::registerOwner(SaveOwner::Invasion, {[] { instance().saveInvasionDataToLocal(); },
                                                         [] { instance().loadInvasionDataFromLocal(); },
                                                         [] { instance().resetInvasionData(); }});
}

}  // namespace Brask::Quarvel
