/*
 * Drives the game-flow machine through the battle's initialisation, clean-up, tower inventory and
 * back key, and checks what each path loads, builds and stores. Set-up hooks the loading panel and
 * the save call so that both append to the shared list `calls`, while `lumLog` shows which
 * transition took place. A test starts a transition, runs frames where loads have to finish, then
 * reads the current state, the pools and the root. The battle's entry from its initialisation
 * moves on to the return screen, so tests that need the mine itself go through enterMine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/mine/camera/CameraController.h"
#include "game/mine/root/BattleStates.h"
#include "game/mine/towers/TowerController.h"
#include "game/shell/currency/CurrencyGainPool.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/startup/LoadErrorPopupUIPanel.h"
#include "game/shell/startup/LoadingUIPanel.h"
#include "game/shell/uimodel/CharacterUISkelPool.h"
#include "tests/game/mine/StationFixture.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;
using ::testing::Contains;
namespace fs = std::filesystem;

// The game-flow machine with the mine's battle states, the battle scene's
// root and world "1" with floors 1 to 4 unlocked.
class BattleFlowTest : public StationFixture {
protected:
    // The two hooks go in last, so nothing that initMachine does while it runs is recorded through
    // them.
    void SetUp() override {
        unlockFloors(4);
        root = makeRoot();
        installBattleStates();
        initMachine();
        const auto& loading = LoadingUIPanel::instance();
        // The panel is captured as a raw pointer: a shared pointer held inside the panel's own
        // callback would keep the panel alive in a cycle. Each showing adds one entry, "loading
        // bar Loading_GameAssets" with the bar on and "loading Loading_StartGame" without it;
        // hiding adds none.
        loading->onEnable = [this, panel = loading.get()](bool shown) {
            if (shown) calls.push_back(std::string("loading ") + (panel->loadingBar()->enabled() ? "bar " : "") + panel->label());
        };
        auto& game = GameForShell::instance();
        // Answers with a future that has already succeeded, so a step waiting for the save can go
        // on without a real one.
        game.save = [this] {
            calls.push_back("save");
            return LumEngine::concurrent::Futures::success(LumEngine::Unit{});
        };
    }

    // Enters the battle initialisation, lets the loads finish and comes back
    // to the mine from the return screen the battle went on to.
    void enterMine(LumEngine::StateParam* = nullptr) {
        // A failed ASSERT here returns from this helper only and the test carries on, which is why
        // the callers assert the current state again after calling it.
        goTo(TzState::Quarvel_BattleInitialization);
        // 0.2 s is 12 frames of 1/60 s.
        run(0.2);
        ASSERT_TRUE(battleOpened());
        goTo(TzState::Quarvel_Battle);
    }

    // Whether the battle opened from its initialisation since the last look
    // and, on that first entry, went on to the return screen.
    bool battleOpened() {
        // The log is read before it is cleared, and cleared whatever the answer, so a second call
        // is true only after a further entry into the battle.
        const bool opened = lumLog.contains("Entering Quarvel_Battle from Quarvel_BattleInitialization");
        lumLog.clear();
        return opened && current() == TzState::Quarvel_IdleCashGain;
    }

};

// Only tw01 is given, so only its template may be in the tower pool afterwards; tw02 stands for
// the towers the player does not have.
TEST_F(BattleFlowTest, TheInitialisationLoadsTheWorldsTemplatesBuildsTheMineAndOpensTheBattle) {
    giveTower("tw01", 1);
    goTo(TzState::Quarvel_BattleInitialization);
    // No frame has run yet, so the machine must still be waiting for its loads here.
    EXPECT_EQ(current(), TzState::Quarvel_BattleInitialization);
    EXPECT_THAT(calls, Contains("loading bar Loading_GameAssets"));
    EXPECT_THAT(calls, Contains("save"));
    // The futures counted below add up as 1 for the floors, 3 for the tower, 1 for the monsters, 1
    // for the transporters, 2 for the managers, 1 for the damage numbers and 4 for the currencies:
    // 13.
    const auto state = DevStateMachine::instance().machine()->getStateAs<BattleInitializationState>(
        TzState::Quarvel_BattleInitialization);
    ASSERT_TRUE(state);
    // Floors, a tower with its shot and its menu model, the world's monsters,
    // the transporters and the two managers, the damage numbers and the four
    // currency fly-ins.
    EXPECT_EQ(state->futures().size(), 13u);

    run(0.2);
    EXPECT_TRUE(battleOpened());
    EXPECT_THAT(calls, Contains("loading Loading_StartGame"));
    // Locked floors are built too: 30 stand here although four are unlocked.
    EXPECT_EQ(root->getTotalFloorNum(), 30);
    EXPECT_TRUE(FloorControllerPool::instance().isAssetLoaded("Floor"));
    EXPECT_TRUE(TowerControllerPool::instance().isAssetLoaded("tw01"));
    EXPECT_FALSE(TowerControllerPool::instance().isAssetLoaded("tw02"));
    EXPECT_TRUE(MonsterControllerPool::instance().isAssetLoaded("Monster_1"));
    EXPECT_TRUE(TransporterControllerPool::instance().isAssetLoaded("Transporter"));
    EXPECT_TRUE(BankManagerControllerPool::instance().isAssetLoaded("BankManager33"));
    EXPECT_TRUE(CharacterUISkelPool::instance().isAssetLoaded("tw01"));
    for (const CurrencyType type : {CurrencyType::Hard, CurrencyType::Soft, CurrencyType::GachaTicket, CurrencyType::InvasionToken})
        EXPECT_TRUE(CurrencyGainPool::instance().isAssetLoaded(type, 0)) << LumEngine::enumName(type);
    run(2.0);
    EXPECT_TRUE(root->getFloorController(1)->isTowerExist());
}

// One template is missing on the first attempt. The machine must then stay in the initialisation
// with no floor built, and a click on retry must carry the same initialisation through to the
// battle.
TEST_F(BattleFlowTest, AFailedTemplateLoadOffersARetryThatFinishesTheInitialisation) {
    const fs::path copy = fs::temp_directory_path() / "tolvenar-mine-templates";
    // Clears what an earlier run may have left, since a failed ASSERT below skips the removal at
    // the end.
    fs::remove_all(copy);
    fs::copy(LumTest::sourceRoot() / "data" / "Resources", copy, fs::copy_options::recursive);
    // The file is taken out of a private copy, so the source tree that other tests read stays
    // whole.
    fs::remove(copy / "UI" / "Monster" / "MonsterDamage.json");
    // The root has to change before the initialisation is entered, because that is where the loads
    // start.
    engine.resources().setRoot(copy);

    goTo(TzState::Quarvel_BattleInitialization);
    run(0.2);
    EXPECT_EQ(current(), TzState::Quarvel_BattleInitialization);
    const auto& offer = LoadErrorPopupUIPanel::instance();
    ASSERT_TRUE(offer->enabled());
    EXPECT_EQ(root->getTotalFloorNum(), 0);

    // The template must be back before the click, or the retry would meet the same gap.
    fs::copy_file(LumTest::sourceRoot() / "data" / "Resources" / "UI" / "Monster" / "MonsterDamage.json",
                  copy / "UI" / "Monster" / "MonsterDamage.json");
    LumHost::UI::unboxCallback(offer->get("retryButton.leftClickCallback"))(LumEngine::Dynamic(), {});
    run(0.2);
    EXPECT_TRUE(battleOpened());
    EXPECT_EQ(root->getTotalFloorNum(), 30);
    fs::remove_all(copy);
}

// The first clean-up names world "2" and needs frames for its loads; the second names none and
// must reuse what the first one loaded.
TEST_F(BattleFlowTest, ACleanUpBuildsTheNextWorldAndARevisitStartsNoLoad) {
    enterMine();
    ASSERT_EQ(current(), TzState::Quarvel_Battle);
    const auto machine = DevStateMachine::instance().machine();

    // The clean-up leads through the initialisation into the battle by itself, so battleOpened
    // finds the same log entry as on a first start.
    machine->changeState(TzState::Quarvel_BattleCleanUp, std::make_shared<BattleCleanUpStateParam>("2"));
    run(0.2);
    EXPECT_TRUE(battleOpened());
    EXPECT_EQ(QuarvelController::mapID(), "2");
    EXPECT_TRUE(MonsterControllerPool::instance().isAssetLoaded("Monster_2"));

    // No parameter: the current world again; every pool exists, so nothing loads.
    goTo(TzState::Quarvel_Battle);
    // Emptied so that the clean-up label found below can only come from the second clean-up.
    calls.clear();
    machine->changeState(TzState::Quarvel_BattleCleanUp, nullptr);
    // No frames are run before this check: with nothing to load, the whole way to the return
    // screen happens inside changeState.
    EXPECT_TRUE(battleOpened());
    EXPECT_EQ(QuarvelController::mapID(), "2");
    const auto state = machine->getStateAs<BattleInitializationState>(TzState::Quarvel_BattleInitialization);
    EXPECT_TRUE(state->futures().empty());
    EXPECT_THAT(calls, Contains("loading Loading_CleanUp"));
    EXPECT_EQ(root->getTotalFloorNum(), 30);
}

// Towers on floors 1 and 3 leave 2 and 4 free among the four unlocked. Five towers are offered, so
// the first, tw03, goes to floor 4, the second, tw05, to floor 2, and the other three stay in the
// inventory.
TEST_F(BattleFlowTest, EquipAllFillsTheDeepestFreeFloorsFirstInListOrder) {
    giveTower("tw01", 1);
    giveTower("tw01", 3);
    auto equip = std::make_shared<BattleStateEquipAllSelectedParam>();
    for (const char* id : {"tw03", "tw05", "tw02", "tw04", "tw06"}) equip->towerItemList.push_back(giveTower(id));
    enterMine();
    ASSERT_EQ(current(), TzState::Quarvel_Battle);
    const auto camera = CameraController::instance();
    ASSERT_TRUE(camera);
    run(0.1);
    // The way down must be open first, otherwise the camera would have nowhere to travel and the
    // check below would prove nothing.
    ASSERT_TRUE(LeftBarArrows::instance().IsDownArrowEnabled());

    // The list travels as the parameter of a state change, so the machine leaves the battle first
    // and carries it on the way back in.
    DevStateMachine::instance().goToState(TzState::Quarvel_TowerInventory);
    DevStateMachine::instance().goToState(TzState::Quarvel_Battle, equip);
    // The camera travels down to the floors.
    EXPECT_TRUE(camera->arrowsMovingCamera());
    run(0.2);

    EXPECT_EQ(profile().getTowerExistInFloor("1", 4), equip->towerItemList[0]->itemID);
    EXPECT_EQ(profile().getTowerExistInFloor("1", 2), equip->towerItemList[1]->itemID);
    EXPECT_EQ(root->getFloorController(4)->towerCtrl()->towerID(), "tw03");
    // Looked up again by id in the inventory, so the check reads the stored item and not just the
    // pointer in the list.
    for (std::size_t i = 2; i < 5; ++i)
        EXPECT_FALSE(InventoryController::instance().getTowerItem(equip->towerItemList[i]->itemID)->isSetToFloor());

    // With no free floor nothing moves, the camera neither (back at the top,
    // it offers the way down again).
    camera->GoToTop();
    // Gives the camera time to reach the top, so that a movement seen later can only come from the
    // second equip.
    run(1.0);
    ASSERT_TRUE(LeftBarArrows::instance().IsDownArrowEnabled());
    // The same list goes in again; floors 1 to 4 are all taken by now.
    DevStateMachine::instance().goToState(TzState::Quarvel_TowerInventory);
    DevStateMachine::instance().goToState(TzState::Quarvel_Battle, equip);
    EXPECT_FALSE(camera->arrowsMovingCamera());
}

TEST_F(BattleFlowTest, TheBackKeyInTheMineAsksWhetherToQuit) {
    enterMine();
    ASSERT_EQ(current(), TzState::Quarvel_Battle);
    // The popup is checked without running a frame, so it has to be enabled within this call.
    DevStateMachine::instance().backButton();
    EXPECT_TRUE(ConfirmExitPopupUIPanel::instance()->enabled());
}

}  // namespace
}  // namespace MineTest
