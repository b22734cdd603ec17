#pragma once

#include <utility>
#include <vector>

#include "framework/host/statemachine/StateParam.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/shell/data/rows/BountyMissionInfo.h"

namespace Brask::Quarvel {

// How `Quarvel_BountyCombatInitialization` opens: the towers picked for the
// mission, in the picker's order, and the mission itself.
struct BountyCombatInitializationStateParam final : LumEngine::StateParam {
    BountyCombatInitializationStateParam(std::vector<TowerItemPtr> towers, BountyMissionItemInfo mission)
        : selectedTowers(std::move(towers)), bountyMissionItemInfo(std::move(mission)) {}

    std::vector<TowerItemPtr> selectedTowers;
    BountyMissionItemInfo bountyMissionItemInfo;
};

}  // namespace Brask::Quarvel
