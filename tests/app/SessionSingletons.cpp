#include "tests/app/SessionSingletons.h"

#include "game/mine/adjusted/AdjustedInputs.h"
#include "game/mine/idle/IdleCashController.h"
#include "game/mine/root/GameForMine.h"
#include "game/modes/invasion/InvasionShopViewMaker.h"
#include "game/profile/ProfileNeighbours.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/inventory/InventoryNeighbours.h"
#include "game/profile/received/ReceivedItemsNeighbours.h"
#include "game/screens/GameForScreens.h"
#include "game/screens/bars/TopBarPopups.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/popup/GameForPopups.h"
#include "game/shell/preferences/PlayerPreferences.h"
#include "game/shell/startup/StartupSteps.h"
#include "tests/app/UpperLayerResets.h"
#include "tests/game/mine/SampleMine.h"
#include "tests/game/screens/ScreenSingletons.h"
#include "tests/game/shell/ShellSingletons.h"

namespace AppTest {

void resetSessionSingletons() {
    resetServicesLayer();
    ShellTest::resetShellSingletons();
    MineTest::resetMineSingletons();
    resetModesLayer();
    ScreenTest::resetScreenSingletons();
    // The income totals follow one profile: a session keeping them would show the last one's.
    Brask::Quarvel::IdleCashController::resetForTests();
    // The inventory first: its views follow the profile's floor records.
    Brask::Quarvel::InventoryController::resetForTests();
    // The number style is cached beside the device's preferences.
    Brask::Quarvel::PlayerPreferences::resetForTests();
    Brask::Quarvel::UserProfileController::resetForTests();
    // The layers' resets give their seams idle answers for the layers' own
    // tests; a program starts with none, and its wiring installs each.
    Brask::Quarvel::GameForShell::resetForTests();
    Brask::Quarvel::GameForPopups::resetForTests();
    Brask::Quarvel::StartupSteps::resetForTests();
    Brask::Quarvel::GameForMine::resetForTests();
    Brask::Quarvel::AdjustedInputs::resetForTests();
    Brask::Quarvel::ProfileNeighbours::resetForTests();
    Brask::Quarvel::InventoryNeighbours::resetForTests();
    Brask::Quarvel::ReceivedItemsNeighbours::resetForTests();
    Brask::Quarvel::GameForScreens::resetForTests();
    Brask::Quarvel::TopBarPopups::resetForTests();
    Brask::Quarvel::InvasionShopViewMaker::resetForTests();
}

}  // namespace AppTest
