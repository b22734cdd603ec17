/*
 * Looks up and changes the player's owned items, all held in one keyed set, itemSet. Queries cast
 * the stored pointer to the wanted kind; edits run through updateItemAs, which copies the item,
 * lets a callback change the copy and stores it under the same id. The kind sequences, the sorted
 * towers and the floor map are live views, so no method here refreshes them by hand.
 * towerRegionDict stands apart: it is a plain map that changes only by explicit calls.
 */
#include "game/profile/inventory/InventoryController.h"

#include <algorithm>
#include <limits>

#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/CVRange.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryViews.h"
#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

InventoryController& InventoryController::instance() {
    return *LazySingleton<InventoryController>::get([] { return std::make_unique<InventoryController>(); });
}

void InventoryController::resetForTests() { LazySingleton<InventoryController>::reset(); }

// Members are built in the order the header declares them: itemSet must come before the views made
// from it, and towerSeq before towerSortedSeq.
InventoryController::InventoryController()
    : itemSet(InventoryItemSet::create([](const InventoryItemPtr& item) { return item->itemID; })),
      collectionSet(CollectionMap::create()),
      towerSeq(InventoryViews::itemsOf<TowerItem>(*itemSet)),
      towerSortedSeq(InventoryViews::byLevelDescending(towerSeq)),
      bankManagerSeq(InventoryViews::itemsOf<BankManagerItem>(*itemSet)),
      elevatorManagerSeq(InventoryViews::itemsOf<ElevatorManagerItem>(*itemSet)),
      boostInventoryItemSeq(InventoryViews::itemsOf<BoostInventoryItem>(*itemSet)),
      towerFloorMap(InventoryViews::floorsByTower(UserProfileController::instance().floorRecordSet->values())) {
    // Subscribing while the set is still empty means that towers added by a later load reach the
    // gallery too.
    collectionReg = LumEngine::observable::BulkChangeExtension::registerAddedOnly<std::int32_t, TowerItemPtr>(
        *towerSeq, LumEngine::observable::AddedProcedure<std::int32_t, TowerItemPtr>(
                       [this](std::int32_t, const TowerItemPtr& tower) { onTowerCollected(*tower); }));
}

template <class T>
std::shared_ptr<const T> InventoryController::getItemAs(Platform::Guid itemID) const {
    InventoryItemPtr item;
    if (!itemSet->tryGetValue(itemID, item)) return nullptr;
    // An item of another kind gives null, so callers cannot tell it from a missing id.
    return std::dynamic_pointer_cast<const T>(item);
}

// The action must leave itemID alone, since the set reads its key from the item.
template <class T>
void InventoryController::updateItemAs(Platform::Guid itemID, const std::function<void(T&)>& action) {
    const std::shared_ptr<const T> item = getItemAs<T>(itemID);
    if (!item) return;
    // The stored item is const and others may hold it, so the edit goes to a copy.
    auto copy = std::make_shared<T>(*item);
    action(*copy);
    itemSet->update(std::move(copy));
}

bool InventoryController::tryGetInventoryItem(Platform::Guid itemID, InventoryItemPtr& item) const {
    return itemSet->tryGetValue(itemID, item);
}

TowerItemPtr InventoryController::getTowerItem(Platform::Guid itemID) const { return getItemAs<TowerItem>(itemID); }

BankManagerItemPtr InventoryController::getBankManagerItem(Platform::Guid itemID) const {
    return getItemAs<BankManagerItem>(itemID);
}

ElevatorManagerItemPtr InventoryController::getElevatorManagerItem(Platform::Guid itemID) const {
    return getItemAs<ElevatorManagerItem>(itemID);
}

BoostInventoryItemPtr InventoryController::getBoostInventoryItem(Platform::Guid itemID) const {
    return getItemAs<BoostInventoryItem>(itemID);
}

// Both kinds are stored as BoostInventoryItem and differ only in their serialized type.
bool InventoryController::isBoostInventoryItem(const InventoryItem& item) {
    return item.type() == InventoryItemType::BoostItem || item.type() == InventoryItemType::InstantCash;
}

std::vector<std::int32_t> InventoryController::GetHighestLevelTowerList(std::int32_t count) const {
    std::vector<std::int32_t> levels;
    // Asking for 5 with 3 towers of levels 9, 4 and 2 gives all three; a count of 0 or less gives
    // an empty list.
    const std::int32_t taken = std::min(count, towerSortedSeq->count());
    for (std::int32_t i = 0; i < taken; ++i) levels.push_back(towerSortedSeq->get(i)->level);
    return levels;
}

RecordPtr<FloorRecord> InventoryController::floorOfTower(Platform::Guid towerID) const {
    SeqPtr<RecordPtr<FloorRecord>> floors;
    // A plain read would create a group for an unknown tower, hence tryGetValue; the count check
    // keeps get(0) off an empty group.
    if (!towerFloorMap->tryGetValue(towerID, floors) || !floors || floors->count() == 0) return nullptr;
    return floors->get(0);
}

void InventoryController::updateTowerItem(Platform::Guid itemID, const std::function<void(TowerItem&)>& action) {
    // The template's item type is deduced from the action's parameter.
    updateItemAs(itemID, action);
}

void InventoryController::updateBankManagerItem(Platform::Guid itemID,
                                                const std::function<void(BankManagerItem&)>& action) {
    updateItemAs(itemID, action);
}

void InventoryController::updateElevatorManagerItem(Platform::Guid itemID,
                                                    const std::function<void(ElevatorManagerItem&)>& action) {
    updateItemAs(itemID, action);
}

void InventoryController::UpdateBoostInventoryItem(Platform::Guid itemID,
                                                   const std::function<void(BoostInventoryItem&)>& action) {
    updateItemAs(itemID, action);
}

void InventoryController::upgradeTower(Platform::Guid itemID, std::int32_t levelInc) {
    updateTowerItem(itemID, [levelInc](TowerItem& tower) { tower.level += levelInc; });
}

void InventoryController::resetTowerLevel(Platform::Guid itemID) {
    updateTowerItem(itemID, [](TowerItem& tower) { tower.level = 1; });
}

void InventoryController::resetAllTowerLevel() {
    // Ids first: every reset replaces an element of the sequence walked.
    std::vector<Platform::Guid> ids;
    for (const TowerItemPtr& tower : LumEngine::observable::Observable::asEnumerable(*towerSeq)) {
        ids.push_back(tower->itemID);
    }
    // A tower already at level 1 is replaced by a fresh clone as well.
    for (const Platform::Guid& id : ids) resetTowerLevel(id);
}

// Neither a running skill nor a cool-down is checked here: calling again restarts the timing from
// now, so callers test first.
void InventoryController::invokeTowerSkill(Platform::Guid itemID) {
    updateTowerItem(itemID, [](TowerItem& tower) { tower.lastSkillInvokedTime = SynchronizedTime::now(); });
}

void InventoryController::invokeBankManagerSkill(Platform::Guid itemID) {
    updateBankManagerItem(itemID,
                          [](BankManagerItem& manager) { manager.lastSkillInvokedTime = SynchronizedTime::now(); });
}

void InventoryController::invokeElevatorManagerSkill(Platform::Guid itemID) {
    updateElevatorManagerItem(
        itemID, [](ElevatorManagerItem& manager) { manager.lastSkillInvokedTime = SynchronizedTime::now(); });
}

void InventoryController::AddItemStack(Platform::Guid itemID, std::int32_t amount) {
    // Amounts come from outside (rewards, the shop): the count saturates, never wraps.
    UpdateBoostInventoryItem(itemID, [amount](BoostInventoryItem& stack) {
        // Widening before the addition keeps the sum exact: 2147483600 + 100 gives 2147483700,
        // which the clamp then lowers to 2147483647.
        const std::int64_t sum = std::int64_t{stack.quantityHeld} + amount;
        stack.quantityHeld = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    });
}

bool InventoryController::ReduceItemStack(Platform::Guid itemID) {
    const BoostInventoryItemPtr stack = getBoostInventoryItem(itemID);
    // The test also covers a count below 0, which AddItemStack can leave after a negative amount.
    if (!stack || stack->quantityHeld <= 0) return false;
    // A stack of 1 drops to 0 and stays in the set; the next call then returns false.
    UpdateBoostInventoryItem(itemID, [](BoostInventoryItem& changed) { --changed.quantityHeld; });
    return true;
}

// Only the set changes here: the gallery keeps the id of a removed tower.
bool InventoryController::removeItem(Platform::Guid itemID) {
    if (!itemSet->containsKey(itemID)) return false;
    itemSet->remove(itemID);
    return true;
}

void InventoryController::UpdateInvasionTower(std::int32_t regionIndex, const std::vector<Platform::Guid>& oldTowers,
                                              const std::vector<Platform::Guid>& newTowers) {
    // Old towers must leave first. With old A, B and new B, C, tower B is erased and then assigned
    // again; the other order would lose it. The erase does not look at which region a tower was
    // in.
    for (const Platform::Guid& tower : oldTowers) towerRegionDict.erase(tower);
    // One region per tower: a tower named again moves to this region.
    for (const Platform::Guid& tower : newTowers) towerRegionDict.insert_or_assign(tower, regionIndex);
}

}  // namespace Brask::Quarvel
