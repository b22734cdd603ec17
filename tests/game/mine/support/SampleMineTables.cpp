/*
 * Prepares an engine for the sample mine: scheduler, component types, resource root and data
 * tables, in that order. It has to run before fillSamplePools and makeSampleRoot, which load
 * prefabs through the same engine.
 */
#include "framework/host/scheduler/InstallSchedulerFactory.h"
#include "framework/ui/UIComponentTypes.h"
#include "game/mine/MineComponentTypes.h"
#include "game/shell/ShellComponentTypes.h"
#include "game/shell/data/rows/BankLevelInfo.h"
#include "game/shell/data/rows/BankManagerInfo.h"
#include "game/shell/data/rows/ElevatorLevelInfo.h"
#include "game/shell/data/rows/ElevatorManagerInfo.h"
#include "game/shell/data/rows/MonsterLevelInfo.h"
#include "game/shell/data/rows/MonsterRowInfo.h"
#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/data/rows/TowerLevelInfo.h"
#include "game/shell/data/rows/WorldInfo.h"
#include "game/shell/data/rows/WorldPrestigeInfo.h"
#include "platform/WorldComponentTypes.h"
#include "tests/game/mine/SampleMine.h"

namespace MineTest {

void prepareSampleMine(Platform::Engine& engine) {
    using namespace Brask::Quarvel;
    LumHost::scheduler::installSchedulerFactory();
    // The component types are registered before anything is loaded, since a prefab's components
    // can be built only from types that are known by then.
    Platform::addWorldComponentTypes();
    LumHost::UI::addUIComponentTypes();
    // The stations' in-scene panels use the shell's world-space widgets.
    addShellComponentTypes();
    addMineComponentTypes();
    // The paths used elsewhere, such as "Characters/Floor", are relative to this folder.
    engine.resources().setRoot(LumTest::sourceRoot() / "data" / "Resources");
    loadSampleTable<MonsterRowInfoManager>();
    loadSampleTable<MonsterLevelInfoManager>();
    // fillSamplePools goes through these rows to set up the tower pools, so without this table it
    // would create none.
    loadSampleTable<TowerInfoManager>();
    loadSampleTable<TowerLevelInfoManager>();
    loadSampleTable<WorldInfoManager>();
    loadSampleTable<PrestigeInfoManager>();
    loadSampleTable<SpaceshipInfoManager>();
    loadSampleTable<ElevatorLevelInfoManager>();
    loadSampleTable<BankLevelInfoManager>();
    loadSampleTable<ElevatorManagerInfoManager>();
    loadSampleTable<BankManagerInfoManager>();
}

}  // namespace MineTest
