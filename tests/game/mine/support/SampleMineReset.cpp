/*
 * Returns the mine's shared state to its starting point, so that one test's mine cannot influence
 * the next. It drops the pools and stations, then the cached level rows, the inventory and the
 * profile, and finally puts the idle hooks back in place.
 */
#include "game/mine/MineRandom.h"
#include "game/mine/adjusted/AdjustedBankLevelInfo.h"
#include "game/mine/adjusted/AdjustedElevatorLevelInfo.h"
#include "game/mine/adjusted/AdjustedInputs.h"
#include "game/mine/adjusted/AdjustedMonsterLevelInfo.h"
#include "game/mine/adjusted/AdjustedTowerLevelInfo.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/idle/IdleCashController.h"
#include "game/mine/map/MapUIPanel.h"
#include "game/mine/monster/MonsterDamageController.h"
#include "game/mine/monster/MonsterPools.h"
#include "game/mine/root/GameForMine.h"
#include "game/mine/towers/TowerPools.h"
#include "game/mine/weapons/WeaponsController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/profile/statistics/StatisticsHelper.h"
#include "game/shell/data/ConfigDataLoader.h"
#include "tests/game/mine/IdleGameForMine.h"
#include "tests/game/mine/SampleMine.h"
#include "tests/game/mine/StationSingletons.h"
#include "tests/game/profile/IdleNeighbours.h"

namespace MineTest {

void resetMineSingletons() {
    using namespace Brask::Quarvel;
    FloorControllerPool::resetForTests();
    MonsterControllerPool::resetForTests();
    MonsterDamageControllerPool::resetForTests();
    TowerControllerPool::resetForTests();
    TowerProjectilePool::resetForTests();
    resetStationSingletons();
    GameForMine::resetForTests();
    // The root's initialise starts the income's following of this profile.
    IdleCashController::resetForTests();
    MapUIPanel::resetForTests();
    MineRandom::resetForTests();
    // Cached rows keep the multipliers of their moment: each run starts without any.
    AdjustedBankLevelInfo::ClearAllAdjustedBankLevelInfo();
    AdjustedElevatorLevelInfo::ClearAllAdjustedElevatorLevelInfo();
    AdjustedTowerLevelInfo::ClearAllAdjustedTowerLevelInfo();
    AdjustedMonsterLevelInfo::resetForTests();
    AdjustedInputs::resetForTests();
    WeaponsController::resetForTests();
    InventoryController::resetForTests();
    UserProfileController::resetForTests();
    // Comes after the inventory and the profile have been reset, so that what it installs is not
    // swept away with them.
    ProfileTest::installIdleNeighbours();
    ConfirmReceiveInventoryPopupUIPanel::resetForTests();
    StatisticsHelper::resetForTests();
    ConfigDataLoader::resetForTests();
    // Has to follow the resets of GameForMine and AdjustedInputs, because it sets its hooks on
    // their instances; a reset after it would leave the mine without them.
    installIdleGameForMine();
}

}  // namespace MineTest
