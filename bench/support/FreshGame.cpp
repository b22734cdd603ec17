#include "bench/support/FreshGame.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/inventory/InventoryNeighbours.h"
#include "game/shell/preferences/PlayerPreferences.h"
#include "tests/game/mine/SampleMine.h"

namespace LumBench {

// As AppTest::resetSessionSingletons, with the shell's half from its own unit.
void resetGameSingletons() {
    resetShellSingletons();
    MineTest::resetMineSingletons();
    // The inventory first: its views follow the profile's floor records.
    Brask::Quarvel::InventoryController::resetForTests();
    Brask::Quarvel::InventoryNeighbours::resetForTests();
    // The number style is cached beside the device's preferences.
    Brask::Quarvel::PlayerPreferences::resetForTests();
    Brask::Quarvel::UserProfileController::resetForTests();
}

}  // namespace LumBench
