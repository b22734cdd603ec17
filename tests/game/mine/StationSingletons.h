#pragma once

#include "game/mine/camera/LeftBarArrows.h"
#include "game/mine/delivery/TransporterController.h"
#include "game/mine/managers/ManagerController.h"

namespace MineTest {

// The production chain's pools and the left bar's arrows back to new.
inline void resetStationSingletons() {
    using namespace Brask::Quarvel;
    TransporterControllerPool::resetForTests();
    ElevatorManagerControllerPool::resetForTests();
    BankManagerControllerPool::resetForTests();
    LeftBarArrows::resetForTests();
}

}  // namespace MineTest
