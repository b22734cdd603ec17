#pragma once

#include <memory>

#include "framework/host/statemachine/StateParam.h"

namespace Brask::Quarvel {

class FloorController;
class TowerController;

// The parameters with which the mine opens the tower inventory, the tower
// upgrade and the floor upgrade screens.
struct TowerInventoryStateParam final : LumEngine::StateParam {
    explicit TowerInventoryStateParam(std::shared_ptr<FloorController> floor) : floorCtrl(std::move(floor)) {}
    std::shared_ptr<FloorController> floorCtrl;
};

struct TowerUpgradeStateParam final : LumEngine::StateParam {
    explicit TowerUpgradeStateParam(std::shared_ptr<TowerController> tower) : towerCtrl(std::move(tower)) {}
    std::shared_ptr<TowerController> towerCtrl;
};

struct FloorUpgradeStateParam final : LumEngine::StateParam {
    explicit FloorUpgradeStateParam(std::shared_ptr<FloorController> floor) : floorCtrl(std::move(floor)) {}
    std::shared_ptr<FloorController> floorCtrl;
};

}  // namespace Brask::Quarvel
