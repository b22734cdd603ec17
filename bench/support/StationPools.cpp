/*
 * Fills the pools the mine screen's benchmark draws from: the sample mine's own pools first, then
 * one for transporters and one for each of the two manager controllers, from templates loaded
 * through the engine's resources.
 */
#include "bench/support/StationMine.h"
#include "game/mine/delivery/TransporterController.h"
#include "game/mine/managers/ManagerController.h"
#include "tests/game/mine/SampleMine.h"

namespace LumBench {

bool fillStationPools(Platform::Engine& engine, const std::shared_ptr<Platform::SceneObject>& floorTemplate,
                      int towerCount) {
    using namespace Brask::Quarvel;
    const auto load = [&engine](const std::string& path) { return engine.resources().load<Platform::SceneObject>(path); };
    // A failure here returns before the three pools below are initialised.
    if (!MineTest::fillSamplePools(engine, towerCount, floorTemplate)) return false;
    TransporterControllerPool::instance().initialize("Transporter", load("Characters/Transporter"), 3);
    ElevatorManagerControllerPool::instance().initialize("ElevatorManager33", load("Characters/Managers/ElevatorManager33"), 1);
    BankManagerControllerPool::instance().initialize("BankManager33", load("Characters/Managers/BankManager33"), 1);
    return true;
}

}  // namespace LumBench
