/*
 * Builds the mine and the inventory screens' state machine for the inventory tests. The
 * constructor resets the screen singletons and loads the tables before SetUp gives towers and
 * builds the mine; the states are installed before the machine starts and enters the battle. The
 * destructor resets the singletons again, so the next test finds none of this one's panels.
 */
#include "tests/game/screens/inventory/InventoryFixture.h"

#include "game/mine/root/BattleStates.h"
#include "game/mine/root/ScreenParams.h"
#include "tests/game/screens/ScreenSingletons.h"
#include "tests/game/screens/inventory/InventoryTables.h"
#include "tests/game/shell/ScriptedAdService.h"

namespace ScreenTest {

using namespace Brask::Quarvel;

InventoryFixture::InventoryFixture() {
    resetScreenSingletons();
    loadInventoryTables();
}

InventoryFixture::~InventoryFixture() { resetScreenSingletons(); }

void InventoryFixture::SetUp() {
    firstTower = giveTower("tw03", 1);
    thirdTower = giveTower("tw01", 3);
    // As the profile's start seeds them.
    for (const char* hire : {"bankTower1", "elevatorTower1"}) profile().gachaMap->add(hire, 0);
    buildMine(3);
    run(1.0);
    installBattleStates();
    installInventoryStates();
    initMachine();
    goTo(TzState::Quarvel_Battle);
}

// The tower tab for floor's slot, as the mine's tap opens it.
void InventoryFixture::openTowerTab(std::int32_t floor) const {
    DevStateMachine::instance().goToState(
        TzState::Quarvel_TowerInventory,
        std::make_shared<TowerInventoryStateParam>(root->getFloorController(floor)));
}

void InventoryFixture::answerWatch() {
    PanelTest::click(*dialog().watchButton(), "");
    // Works only after the click above has asked for the advertisement; the reference cast throws
    // if another ad service is installed.
    ASSERT_TRUE(dynamic_cast<ScriptedAdService&>(*AdService::GetService())
                    .finish(AdAnswer::Watched));
}

}  // namespace ScreenTest
