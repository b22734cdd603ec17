/*
 * Builds the shared ground for the upgrade screen tests: a running mine with towers, the fly-in
 * pool and the game-flow machine, left in the battle state. Its helpers let a test raise towers
 * behind the screen's back, set an exact balance, open a tower's screen and read panel keys.
 * Singletons are reset before and after each test, because panels and their choices would
 * otherwise carry over into the next one.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/mine/root/BattleStates.h"
#include "game/mine/towers/TowerController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/screens/upgrade/UpgradeStates.h"
#include "game/shell/currency/CurrencyGainPool.h"
#include "game/shell/flow/DevStateMachine.h"
#include "tests/game/mine/StationFixture.h"
#include "tests/game/screens/ScreenSingletons.h"
#include "tests/support/PanelKeys.h"

namespace ScreenTest {

// The sample mine of world "1" with floors 1 to 3 open, tower tw03 on
// floor 1, none on floor 2 and tw01 on floor 3; the game-flow machine with
// the battle and upgrade states; the hard-currency fly-ins pooled.
class UpgradeFixture : public MineTest::StationFixture {
protected:
    UpgradeFixture() { resetScreenSingletons(); }
    ~UpgradeFixture() override { resetScreenSingletons(); }

    void SetUp() override {
        using namespace Brask::Quarvel;
        // The towers are given before the mine is built and run; the two assertions then confirm
        // that both stand, since the tests use their controllers.
        firstTower = giveTower("tw03", 1);
        thirdTower = giveTower("tw01", 3);
        buildMine(3);
        run(1.0);
        ASSERT_TRUE(towerOn(1));
        ASSERT_TRUE(towerOn(3));
        CurrencyGainPool::instance().initialize(CurrencyType::Hard, 0, Platform::SceneObject::create("HardGain"), 2);
        // The states are installed before the machine is initialised, and it must run before the
        // first change of state.
        installBattleStates();
        installUpgradeStates();
        initMachine();
        goTo(TzState::Quarvel_Battle);
    }

    [[nodiscard]] std::shared_ptr<Brask::Quarvel::TowerController> towerOn(std::int32_t floor) const {
        return root->getFloorController(floor)->towerCtrl();
    }
    static void showTower(const std::shared_ptr<Brask::Quarvel::TowerController>& tower) {
        Brask::Quarvel::DevStateMachine::instance().goToState(
            Brask::Quarvel::TzState::Quarvel_TowerUpgrade, std::make_shared<Brask::Quarvel::TowerUpgradeStateParam>(tower));
    }
    // The tower item as the inventory holds it now.
    static Brask::Quarvel::TowerItemPtr item(const Brask::Quarvel::TowerItemPtr& given) {
        // Looked up again by its ID, so that the level read is the current one even if the handle
        // passed in is older.
        return Brask::Quarvel::InventoryController::instance().getTowerItem(given->itemID);
    }
    static void raiseTower(const Brask::Quarvel::TowerItemPtr& given, std::int32_t levels) {
        // Adds levels to the present one and charges nothing: raising level 1 by 8 gives 9.
        Brask::Quarvel::InventoryController::instance().upgradeTower(given->itemID, levels);
    }
    static void setMoney(const mpz_class& amount) {
        auto& p = profile();
        // Empties the balance first and then adds the amount, so an open screen may see a balance
        // of zero in between.
        p.reduceActiveSoftCurrencyMoney(p.getActiveSoftCurrencyMoney());
        p.addActiveSoftCurrencyMoney(amount);
    }
    static mpz_class hardMoney() { return profile().getCurrencyMoney(Brask::Quarvel::CurrencyType::Hard); }
    static std::int32_t flyInsWaiting() {
        // Counts the fly-ins still in the pool; a payout shows as a lower count.
        return Brask::Quarvel::CurrencyGainPool::instance().pool(Brask::Quarvel::CurrencyType::Hard, 0)->count();
    }

    static bool interactable(const LumEngine::observable::PropertyMap& panel) {
        return panel.get("upgradeBtn.interactable").as<bool>();
    }
    static float fill(const LumEngine::observable::PropertyMap& panel, const std::string& key) {
        return panel.get(key + ".fillPercent").as<float>();
    }

    Brask::Quarvel::TowerItemPtr firstTower;
    Brask::Quarvel::TowerItemPtr thirdTower;
};

}  // namespace ScreenTest
