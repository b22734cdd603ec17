#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/RatioReporter.h"
#include "framework/ui/panel/UIController.h"
#include "game/mine/delivery/TransporterController.h"
#include "game/mine/managers/ManagerController.h"
#include "game/mine/root/BattleStates.h"
#include "game/mine/root/StationsWiring.h"
#include "game/screens/bars/TopBarUIPanel.h"
#include "game/shell/data/rows/BankLevelInfo.h"
#include "game/shell/data/rows/BankManagerInfo.h"
#include "game/shell/data/rows/ElevatorLevelInfo.h"
#include "game/shell/data/rows/ElevatorManagerInfo.h"
#include "game/shell/flow/DevStateMachine.h"
#include "platform/SceneTemplate.h"
#include "tests/game/mine/SampleMine.h"
#include "tests/game/screens/ScreenSingletons.h"
#include "tests/game/shell/ShellSingletons.h"
#include "tests/support/FixtureDirectory.h"

namespace {

using namespace Brask::Quarvel;

constexpr float kFrame = 1.0f / 120.0f;

std::string readSource(const std::string& relative) {
    std::ifstream in(LumTest::sourceRoot() / relative);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The floor row's template without its widgets: the same floor, nothing bound to its model.
std::shared_ptr<Platform::SceneObject> unboundFloor(Platform::Resources& resources) {
    auto floor = nlohmann::json::parse(readSource("data/Resources/Characters/Floor.json"));
    auto& children = floor["children"];
    for (auto child = children.begin(); child != children.end();)
        child = (*child)["name"] == "faces" ? children.erase(child) : child + 1;
    for (auto& component : floor["components"])
        if (component["type"] == "Brask.Quarvel.FloorController") component["fields"]["towerPlaceholder"] = nullptr;
    return Platform::SceneTemplate::parse(floor.dump(), resources);
}

// The top bar's panel under the UI root, bound to its model and shown; false when it does not load.
bool showTopBar(Platform::Engine& engine) {
    engine.resources().add("UI/TopBar/top_bar_ui_panel",
                           Platform::SceneTemplate::parse(
                               readSource("data/bundles/main/Assets/Resources/UI/TopBar/top_bar_ui_panel.prefab"),
                               engine.resources()));
    auto& ui = LumHost::UI::UIController::instance();
    ui.loadRoot("LocalUI/UIRoot");
    const auto load = ui.loadPanel("UI/TopBar/top_bar_ui_panel");
    for (int i = 0; i < 10 && !load.isCompleted(); ++i) engine.step(kFrame);
    if (!load.isSuccess()) return false;
    ui.attachUI("top_bar_ui_panel", TopBarUIPanel::instance());
    TopBarUIPanel::instance()->showPanel();
    return true;
}

// One frame of the full mine of world "1" in the mine screen: 30 floors
// unlocked, each with a tower fighting its queue, the elevator, the
// warehouse, the transporters and the bank carrying the money on (after 20
// s of play). bound: the floor rows' widgets and the top bar's panel drawn
// from their models; otherwise the same mine with neither.
void mineFrame(benchmark::State& state, bool bound) {
    ShellTest::resetShellSingletons();
    MineTest::resetMineSingletons();
    ScreenTest::resetScreenSingletons();
    LumHost::UI::UIController::resetForTests();
    {
        Platform::Engine engine;
        MineTest::prepareSampleMine(engine);
        MineTest::loadSampleTable<ElevatorLevelInfoManager>();
        MineTest::loadSampleTable<BankLevelInfoManager>();
        MineTest::loadSampleTable<ElevatorManagerInfoManager>();
        MineTest::loadSampleTable<BankManagerInfoManager>();
        MineTest::makeSampleProfile();
        auto& profile = UserProfileController::instance();
        for (const auto& room : SpaceshipInfoManager::instance()->allValues())
            profile.spaceShipRoomRecordSet->upsert(std::make_shared<const SpaceShipRoomRecord>(room->roomKey, 0, Platform::DateTime()));
        for (std::int32_t row = 1; row <= 30; ++row) {
            profile.unblockFloor("1", row);
            profile.unlockFloor("1", row);
            static_cast<void>(MineTest::giveSampleTower(row % 2 ? "tw01" : "tw03", row));
        }
        installStationSeams();
        installBattleStates();
        LumHost::scheduler::installSchedulerFactory();
        DevStateMachine::instance().init();
        DevStateMachine::instance().goToState(TzState::Quarvel_Battle);
        if (bound && !showTopBar(engine)) {
            state.SkipWithError("the top bar's panel does not load");
            return;
        }

        const auto rootObject = MineTest::makeSampleRoot(engine);
        const auto load = [&engine](const std::string& path) {
            return engine.resources().load<Platform::SceneObject>(path);
        };
        const auto floor = bound ? load("Characters/Floor") : unboundFloor(engine.resources());
        if (!rootObject || !floor) {
            state.SkipWithError("the sample templates are missing");
            return;
        }
        // The battle initialisation's pools, the floors' from the template of the variant.
        FloorControllerPool::instance().initialize("Floor", floor, 30);
        MonsterControllerPool::instance().initialize("Monster_1", load("Characters/Monsters/monsterCharacter_map1"), 5);
        MonsterDamageControllerPool::instance().initialize("MonsterDamage", load("UI/Monster/MonsterDamage"), 10);
        for (const auto& row : TowerInfoManager::instance()->allValues()) {
            TowerControllerPool::instance().initialize(row->towerId, load(row->modelPath), 30);
            TowerProjectilePool::instance().initialize(row->towerId, load(row->projectilePath), 30);
        }
        TransporterControllerPool::instance().initialize("Transporter", load("Characters/Transporter"), 3);
        ElevatorManagerControllerPool::instance().initialize("ElevatorManager33", load("Characters/Managers/ElevatorManager33"), 1);
        BankManagerControllerPool::instance().initialize("BankManager33", load("Characters/Managers/BankManager33"), 1);
        const auto root = rootObject->getComponent<QuarvelController>();
        root->initialize();
        root->start_();
        engine.runFor(20.0f, kFrame);
        for (auto _ : state) engine.step(kFrame);
        root->clear();
    }
    LumHost::UI::UIController::resetForTests();
    ScreenTest::resetScreenSingletons();
    MineTest::resetMineSingletons();
    ShellTest::resetShellSingletons();
}

void BM_MineFrameUnbound(benchmark::State& state) { mineFrame(state, false); }
void BM_MineFrameRowsAndBar(benchmark::State& state) { mineFrame(state, true); }
BENCHMARK(BM_MineFrameUnbound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MineFrameRowsAndBar)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return LumBench::runWithSummary(argc, argv, [](const LumBench::RunSeconds& seconds) {
        const auto without = seconds.find("BM_MineFrameUnbound");
        const auto with = seconds.find("BM_MineFrameRowsAndBar");
        if (without == seconds.end() || with == seconds.end() || without->second <= 0.0) return;
        std::printf("mine frame: %.1f us without rows and bar, %.1f us with 30 bound rows and the bar: %+.2f%% (goal: at most +5%%)\n",
                    without->second * 1e6, with->second * 1e6, 100.0 * (with->second / without->second - 1.0));
    });
}
