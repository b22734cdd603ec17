/*
 * Works out which templates a world needs and how many copies each pool starts with. Each step
 * joins an asset path with one closure that asks whether its pool is filled and one that fills it,
 * so the loader can treat different kinds of pool alike. The numbers for towers come from the
 * player's collection and the world's floor records, while the other sizes are fixed or follow the
 * unlocked floors. The order of the returned list is the order in which the loads are started.
 */
#include "game/mine/root/BattleStates.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/mine/delivery/TransporterController.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/managers/ManagerController.h"
#include "game/mine/monster/MonsterDamageController.h"
#include "game/mine/monster/MonsterPools.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/towers/TowerPools.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/currency/CurrencyGainPool.h"
#include "game/shell/data/rows/MonsterRowInfo.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/uimodel/CharacterUISkelPool.h"

namespace Brask::Quarvel {

namespace {

// Pools must be a singleton with isAssetLoaded and initialize taking an asset name. The same name
// goes to both, so the check always asks about the pool that the step fills.
template <class Pools>
[[nodiscard]] TemplateStep poolStep(std::string assetName, std::string path, std::int32_t initSize) {
    // Both closures keep their own copy of assetName, because the step is used long after this
    // call has returned.
    return TemplateStep{std::move(path), [assetName] { return Pools::instance().isAssetLoaded(assetName); },
                        [assetName, initSize](const std::shared_ptr<Platform::SceneObject>& objectTemplate) {
                            Pools::instance().initialize(assetName, objectTemplate, initSize);
                        }};
}

// The pools of the transporters and the two managers.
void addCharacterSteps(std::vector<TemplateStep>& steps) {
    steps.push_back(poolStep<TransporterControllerPool>(TransporterController::kPoolName, "Characters/Transporter", 3));
    steps.push_back(poolStep<ElevatorManagerControllerPool>(std::string(ElevatorManagerController::kPoolName),
                                                             "Characters/Managers/ElevatorManager33", 1));
    steps.push_back(poolStep<BankManagerControllerPool>(std::string(BankManagerController::kPoolName),
                                                         "Characters/Managers/BankManager33", 1));
}

// The fly-in of a currency, index 0, from "UI/CurrencyGainAnimation/CurrencyGain_{type}_0".
[[nodiscard]] TemplateStep currencyFlyInStep(CurrencyType type, std::int32_t initSize) {
    // Path, check and filling all use index 0; a currency with another index would need a step of
    // its own.
    return TemplateStep{"UI/CurrencyGainAnimation/CurrencyGain_" + CurrencyGainPool::poolKey(type, 0),
                        [type] { return CurrencyGainPool::instance().isAssetLoaded(type, 0); },
                        [type, initSize](const std::shared_ptr<Platform::SceneObject>& objectTemplate) {
                            CurrencyGainPool::instance().initialize(type, 0, objectTemplate, initSize);
                        }};
}

// For every tower id of the collection, the floors of the world that carry it.
[[nodiscard]] std::vector<std::pair<std::string, std::int32_t>> towerCounts(const std::string& mapID) {
    // A vector rather than a map, so the towers keep the order in which they were first met.
    std::vector<std::pair<std::string, std::int32_t>> counts;
    // Finds the count of an id or adds it with 0. The reference points into the vector, so it must
    // be used before the next id is added.
    const auto indexOf = [&counts](const std::string& id) -> std::int32_t& {
        for (auto& [towerID, count] : counts)
            if (towerID == id) return count;
        return counts.emplace_back(id, 0).second;
    };
    auto& inventory = InventoryController::instance();
    // Every id of the collection gets an entry, even when no floor carries it. With A and B
    // collected and A on two floors, the result is A with 2 and B with 0, so B's templates are
    // loaded as well.
    for (const auto& [towerID, owned] : *inventory.collectionMap()) {
        static_cast<void>(owned);
        static_cast<void>(indexOf(towerID));
    }
    auto& profile = UserProfileController::instance();
    // The rows the table has: a world with fewer than 30 rows must not read past them.
    for (const auto& row : MonsterRowInfoManager::instance()->allValues()) {
        RecordPtr<FloorRecord> record;
        // A row without a floor record in this world adds nothing.
        if (!profile.floorRecordSet->tryGetValue(FloorRecord::genKey(mapID, row->row), record)) continue;
        // A default id means that no character stands on the floor.
        if (record->characterID == Platform::Guid()) continue;
        // The floor names a single item, while the count is kept per tower id, so two items of the
        // same tower raise one count to 2. An id the inventory cannot resolve is skipped.
        if (const auto tower = inventory.getTowerItem(record->characterID)) ++indexOf(tower->id);
    }
    return counts;
}

}  // namespace

std::vector<TemplateStep> BattleInitializationState::towerSteps(const TowerInfo& row, std::int32_t count) {
    std::vector<TemplateStep> steps;
    steps.push_back(poolStep<TowerControllerPool>(row.towerId, row.modelPath, count));
    steps.push_back(poolStep<TowerProjectilePool>(row.towerId, row.projectilePath, count));
    // The menu model is pooled under its own name with one copy, whatever the count. Rows that
    // share a model yield equal steps; the loader's second isLoaded check lets the first to arrive
    // fill the pool.
    steps.push_back(poolStep<CharacterUISkelPool>(row.uiModelName,
                                                  std::string(CharacterUISkelPool::kModelFolder) + row.uiModelName, 1));
    return steps;
}

std::vector<TemplateStep> BattleInitializationState::templateSteps(const std::string& mapID) {
    std::vector<TemplateStep> steps;
    // QuarvelController::start_ takes one floor from this pool for each monster row.
    steps.push_back(poolStep<FloorControllerPool>(FloorController::kPoolName, "Characters/Floor", 30));
    for (const auto& [towerID, count] : towerCounts(mapID)) {
        std::shared_ptr<const TowerInfo> row;
        // A collected id that has no row in the tower table gets no steps, so it does not hold up
        // the battle.
        if (!TowerInfoManager::instance()->tryGetValue(towerID, row)) continue;
        for (auto& step : towerSteps(*row, count)) steps.push_back(std::move(step));
    }
    // Pool name and path both depend on the world, so each world has its own monster template:
    // world "2" loads "Characters/Monsters/monsterCharacter_map2". The pool starts with one
    // monster per unlocked floor of that world.
    steps.push_back(poolStep<MonsterControllerPool>(monsterPoolName(mapID),
                                                    "Characters/Monsters/monsterCharacter_map" + mapID,
                                                    QuarvelController::getTotalUnlockedFloorNum(mapID)));
    addCharacterSteps(steps);
    steps.push_back(poolStep<MonsterDamageControllerPool>(MonsterDamageController::kPoolName, "UI/Monster/MonsterDamage", 10));
    // The second number of each pair is the starting size of that currency's pool.
    for (const auto& [type, preloaded] : {std::pair{CurrencyType::Hard, 2}, std::pair{CurrencyType::Soft, 2},
                                          std::pair{CurrencyType::GachaTicket, 3}, std::pair{CurrencyType::InvasionToken, 3}})
        steps.push_back(currencyFlyInStep(type, preloaded));
    return steps;
}

}  // namespace Brask::Quarvel
