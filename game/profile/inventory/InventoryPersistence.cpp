/*
 * Saves, loads and resets the item set and the gallery through the save container, and rebuilds
 * the tower-to-region map. Items and gallery ids go to separate entries. Loading merges into what
 * is already held, and the region map is rebuilt in a later step, once the invasion regions can be
 * read.
 */
#include <fmt/format.h>

#include "framework/observable/CVRange.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/inventory/InventoryNeighbours.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::Observable::asEnumerable;

// Saving and loading share these names, so changing one leaves existing saves unread.
constexpr const char* inventoryEntry = "inventory.byte";
constexpr const char* collectionEntry = "collection.byte";

using SavedItems = std::vector<std::shared_ptr<InventoryItem>>;

// Adds id to the gallery unless it is there. Every entry is true, so an
// update would tell nothing (and the framework's sequence of bool cannot
// update in place).
void collect(CollectionMap& gallery, const std::string& id) {
    if (!gallery.containsKey(id)) gallery.add(id, true);
}

}  // namespace

// The callbacks look up the instance when they run, so registering does not itself create the
// inventory.
void InventoryController::registerSaveOwner() {
    SaveLoadHandler::registerOwner(SaveOwner::Inventory,
                                   {[] { instance().saveInventoryDataToLocal(); },
                                    [] { instance().loadInventoryDataFromLocal(); },
                                    [] { instance().resetInventoryData(); }});
}

void InventoryController::saveInventoryDataToLocal() const {
    std::vector<InventoryItemPtr> items;
    for (const InventoryItemPtr& item : asEnumerable(*itemSet->values())) items.push_back(item);
    SaveLoadHandler::writeSaveFile(inventoryEntry, items);
    std::vector<std::string> towerIDs;
    for (const std::string& id : asEnumerable(*collectionSet->keys())) towerIDs.push_back(id);
    SaveLoadHandler::writeSaveFile(collectionEntry, towerIDs);
}

void InventoryController::loadInventoryDataFromLocal() {
    // Items load before the gallery because the fallback below walks towerSeq, which is filled
    // from them.
    SaveLoadHandler::readSaveFileAs<SavedItems>(inventoryEntry, [this](SavedItems items) {
        for (std::shared_ptr<InventoryItem>& item : items) {
            // Null entries are skipped, since the set's key function dereferences the item.
            if (item) itemSet->upsert(std::move(item));
        }
    });
    SaveLoadHandler::readSaveFileAs<std::vector<std::string>>(
        collectionEntry,
        [this](const std::vector<std::string>& towerIDs) {
            for (const std::string& id : towerIDs) collect(*collectionSet, id);
        },
        [this] {
            // Saves from before the gallery: every owned tower counts as collected.
            for (const TowerItemPtr& tower : asEnumerable(*towerSeq)) collect(*collectionSet, tower->id);
        });
}

void InventoryController::resetInventoryData() {
    // The gallery subscription reacts to additions only, so removing items leaves the gallery for
    // the next line to empty.
    itemSet->removeAll();
    collectionSet->clear();
}

void InventoryController::ResetTowerRegionDict() {
    towerRegionDict.clear();
    // The seam must be installed by now: calling an empty std::function throws.
    for (const auto& [regionIndex, towers] : InventoryNeighbours::instance().invasionRegionTowers()) {
        for (const Platform::Guid& tower : towers) {
            // One region per tower: the first region listing a tower keeps it.
            const auto [at, added] = towerRegionDict.try_emplace(tower, regionIndex);
            // A tower listed in region 1 and then 2 stays in 1 with a warning, whereas
            // UpdateInvasionTower lets the newest region win.
            if (!added) {
                Platform::Debug::logWarning(fmt::format("Tower {0} is listed in regions {1} and {2}; kept in {1}",
                                                        tower.toString(), at->second, regionIndex));
            }
        }
    }
}

}  // namespace Brask::Quarvel
