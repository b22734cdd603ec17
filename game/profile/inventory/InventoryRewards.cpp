/*
 * Grants rewards by changing the player's items, stacks, chests and money. A reward string enters
 * at dispatchRewardString, which has checkedRewardString parse and vet it and then hands kind, id
 * and amount to dispatchReward. That method pays money and chests out directly and sends boosts,
 * instant cash and towers through AddInventoryItem, which either makes one item per unit or tops
 * up a stack. knowsRewardID and grantsRewardType mirror the switch in dispatchReward, so a new
 * reward kind means keeping all three in step.
 */
#include <optional>

#include <fmt/format.h>

#include "framework/foundation/LumException.h"
#include "framework/host/json/JsonTraits.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/boost/BoostInfo.h"
#include "game/profile/inventory/CurrencyByName.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/inventory/InventoryNeighbours.h"
#include "game/profile/inventory/ItemIdGenerator.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/shell/data/InfoUtil.h"
#include "game/shell/data/rows/BankManagerInfo.h"
#include "game/shell/data/rows/ElevatorManagerInfo.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/notifier/NotifyController.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::enumName;

// The substring test is case-sensitive and runs first, so an id without "boost" never reaches the
// table. "2xboost1h" passes it and then still needs a row.
[[nodiscard]] bool isBoostID(const std::string& id) {
    return id.find("boost") != std::string::npos && BoostInfoManager::get(id).has_value();
}

[[nodiscard]] bool isInstantCashID(const std::string& id) {
    return id.find("InstantCash") != std::string::npos && InstantCashInfoManager::get(id).has_value();
}

// Whether the reward kind grants something for rewardID; kinds that grant
// nothing here are left to `dispatchReward` to refuse.
[[nodiscard]] bool knowsRewardID(IAPRewardType type, const std::string& rewardID) {
    switch (type) {
        case IAPRewardType::tower: return TowerInfoManager::instance()->containsKey(rewardID);
        case IAPRewardType::boost: return isBoostID(rewardID);
        case IAPRewardType::instantcash: return isInstantCashID(rewardID);
        case IAPRewardType::chest: return LumEngine::enumParse<ChestTier>(rewardID).has_value();
        case IAPRewardType::currency: return currencyByName(rewardID).has_value();
        // Hard currency lands here as well: its grant ignores the id, so whatever id it carries is
        // accepted.
        default: return true;
    }
}

// The kinds `dispatchReward` grants (its switch's cases).
[[nodiscard]] bool grantsRewardType(IAPRewardType type) {
    switch (type) {
        case IAPRewardType::hardcurrency:
        case IAPRewardType::boost:
        case IAPRewardType::instantcash:
        case IAPRewardType::chest:
        case IAPRewardType::tower:
        case IAPRewardType::currency: return true;
        default: return false;
    }
}

}  // namespace

void InventoryController::onTowerCollected(const TowerItem& tower) {
    // The set keeps one entry per tower id, not per item, so a second copy of a tower neither
    // lights the gallery notifier nor preloads again.
    if (collectionSet->containsKey(tower.id)) return;
    collectionSet->add(tower.id, true);
    NotifyController::instance().ActivateNotifier(NotifyController::GALLERY);
    TowerInfoManager::Row row;
    // A tower without a table row still counts as collected; just the preload is skipped.
    if (TowerInfoManager::instance()->tryGetValue(tower.id, row) && row)
        InventoryNeighbours::instance().preloadTower(*row);
}

void InventoryController::AddInventoryItem(const std::string& id, InventoryItemType type, std::int32_t amount) {
    Platform::Debug::log(fmt::format("Adding Inventory Item: id = {0}, amount = {1}", id, amount));
    // Zero and negative amounts change nothing, so this method cannot be used to take items away.
    if (amount <= 0) return;
    switch (type) {
        case InventoryItemType::Tower:
        case InventoryItemType::BankManager:
        case InventoryItemType::ElevatorManager: addCharacters(id, type, amount); return;
        case InventoryItemType::BoostItem:
        case InventoryItemType::InstantCash: addToStack(id, type, amount); return;
    }
    // Both case groups above return, so this is reached just by types that have no case.
    Platform::Debug::log(enumName(type) + " not handled");
}

// Characters do not stack: an amount of 3 makes three items that share the table id but have
// separate item ids. Each one is added before the next is built, because the item constructors
// take their order from the number owned at that moment.
void InventoryController::addCharacters(const std::string& id, InventoryItemType type, std::int32_t amount) {
    for (std::int32_t i = 0; i < amount; ++i) {
        const Platform::Guid itemID = ItemIdGenerator::newItemID();
        if (type == InventoryItemType::Tower && TowerInfoManager::instance()->containsKey(id)) {
            itemSet->add(std::make_shared<const TowerItem>(itemID, id));
        } else if (type == InventoryItemType::BankManager && BankManagerInfoManager::instance()->containsKey(id)) {
            itemSet->add(std::make_shared<const BankManagerItem>(itemID, id));
        } else if (type == InventoryItemType::ElevatorManager &&
                   ElevatorManagerInfoManager::instance()->containsKey(id)) {
            itemSet->add(std::make_shared<const ElevatorManagerItem>(itemID, id));
        } else {
            const char* what = type == InventoryItemType::Tower         ? "Invalid TowerID: "
                               : type == InventoryItemType::BankManager ? "Invalid BankManagerID: "
                                                                        : "Invalid ElevatorManagerID: ";
            Platform::Debug::logError(what + id);
            Platform::Debug::logWarning("ID not found: " + id + " with inventory type of: " + enumName(type));
            // The id is the same on every pass, so a bad one fails on the first, before anything
            // is added, and is logged once instead of once per unit.
            return;
        }
    }
}

// Tops up the stack that matches both type and id, or starts a new one. With a stack of 2 and an
// amount of 3, the existing item gets 3 more and keeps its item id.
void InventoryController::addToStack(const std::string& id, InventoryItemType type, std::int32_t amount) {
    for (std::int32_t i = 0; i < boostInventoryItemSeq->count(); ++i) {
        const BoostInventoryItemPtr stack = boostInventoryItemSeq->get(i);
        if (stack->type() == type && stack->id == id) {
            AddItemStack(stack->itemID, amount);
            // Leaving right after the change means the loop never goes on over a sequence that the
            // change may have altered.
            return;
        }
    }
    // The tables are consulted just for a new stack; an id found in neither adds nothing.
    if (isBoostID(id) || isInstantCashID(id)) {
        itemSet->add(std::make_shared<const BoostInventoryItem>(ItemIdGenerator::newItemID(), id, type, amount));
    }
}

// Returns true once the reward has been passed on, false for a kind without a case. With enqueue
// set, it also queues the reward for the received popup and logs unhandled kinds.
bool InventoryController::dispatchReward(IAPRewardType rewardType, const std::string& rewardID, std::int32_t amount,
                                         bool enqueue) {
    UserProfileController& profile = UserProfileController::instance();
    switch (rewardType) {
        case IAPRewardType::hardcurrency: profile.addMoney(CurrencyType::Hard, amount); break;
        case IAPRewardType::boost: AddInventoryItem(rewardID, InventoryItemType::BoostItem, amount); break;
        case IAPRewardType::instantcash: AddInventoryItem(rewardID, InventoryItemType::InstantCash, amount); break;
        case IAPRewardType::chest: {
            const std::optional<ChestTier> tier = LumEngine::enumParse<ChestTier>(rewardID);
            // Leaves before anything is granted or queued. Strings vetted by checkedRewardString
            // do not get this far with a bad tier, since knowsRewardID runs the same parse.
            if (!tier) throw LumEngine::InvalidArgumentException("Requested value '" + rewardID + "' was not found.");
            InventoryNeighbours::instance().addChest(*tier, amount);
            break;
        }
        case IAPRewardType::tower: AddInventoryItem(rewardID, InventoryItemType::Tower, amount); break;
        case IAPRewardType::currency: {
            const std::optional<CurrencyType> currency = currencyByName(rewardID);
            if (!currency)
                throw LumEngine::InvalidArgumentException("Requested value '" + rewardID + "' was not found.");
            profile.addMoney(*currency, amount);
            break;
        }
        default:
            if (enqueue) Platform::Debug::logError("Unhandled Reward Type: " + enumName(rewardType));
            return false;
    }
    // Comes after the switch so that a throw or an unhandled kind queues no popup entry.
    if (enqueue) ConfirmReceiveInventoryPopupUIPanel::instance()->Enqueue(rewardID, rewardType, amount, "", "");
    return true;
}

// Returns a command that dispatchReward can carry out, or nullopt after logging why not. Nothing
// is granted here, so a refused string leaves the profile untouched.
std::optional<InventoryController::RewardCommand> InventoryController::checkedRewardString(const std::string& reward) {
    std::vector<std::string> arguments;
    RewardCommand command;
    try {
        command.type = InfoUtil::parseCommand<IAPRewardType>(reward, arguments);
    } catch (const LumEngine::LumException& error) {
        Platform::Debug::logError(fmt::format("Refused reward \"{0}\": {1}", reward, error.what()));
        return std::nullopt;
    }
    // Arguments after the second are accepted and ignored.
    if (arguments.size() < 2) {
        Platform::Debug::logError(fmt::format("Refused reward \"{0}\": it needs an id and an amount", reward));
        return std::nullopt;
    }
    command.id = arguments[0];
    const std::optional<std::int32_t> amount = InfoUtil::parseWholeNumber(arguments[1]);
    // An amount of 0 has to stop here: AddInventoryItem would drop it, yet dispatchReward would
    // still queue a popup entry for it.
    if (!amount || *amount <= 0) {
        Platform::Debug::logError(fmt::format("Refused reward \"{0}\": the amount is not a positive number", reward));
        return std::nullopt;
    }
    command.amount = *amount;
    if (!knowsRewardID(command.type, command.id)) {
        Platform::Debug::logError(fmt::format("Refused reward \"{0}\": unknown id {1}", reward, command.id));
        return std::nullopt;
    }
    // Kinds that grant nothing pass knowsRewardID through its default case, so this second check
    // is what turns them away.
    if (!grantsRewardType(command.type)) {
        // The error `dispatchReward` itself logs for such a kind.
        Platform::Debug::logError("Unhandled Reward Type: " + enumName(command.type));
        return std::nullopt;
    }
    return command;
}

bool InventoryController::dispatchRewardString(const std::string& reward) {
    const std::optional<RewardCommand> command = checkedRewardString(reward);
    // The command is read only when the check gave one; a refused string yields false.
    return command && dispatchReward(command->type, command->id, command->amount, true);
}

}  // namespace Brask::Quarvel
