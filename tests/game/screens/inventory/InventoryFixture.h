#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/mine/root/BattleStates.h"
#include "game/mine/root/ScreenParams.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/screens/inventory/InventoryStates.h"
#include "game/screens/inventory/InventoryUIPanel.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/data/rows/BankManagerPurchaseInfo.h"
#include "game/shell/data/rows/ElevatorManagerPurchaseInfo.h"
#include "game/shell/data/rows/TowerPriceInfo.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "tests/game/mine/StationFixture.h"
#include "tests/game/screens/ScreenSingletons.h"
#include "tests/support/PanelKeys.h"

namespace ScreenTest {

// The sample mine of world "1" with floors 1 to 3 open, tower tw03 on floor
// 1, none on floor 2 and tw01 on floor 3; the sale and hire tables; the
// game-flow machine with the battle and inventory states, in the mine.
class InventoryFixture : public MineTest::StationFixture {
protected:
    InventoryFixture() {
        resetScreenSingletons();
        MineTest::loadSampleTable<Brask::Quarvel::TowerPriceInfoManager>();
        MineTest::loadSampleTable<Brask::Quarvel::BankManagerPurchaseInfoManager>();
        MineTest::loadSampleTable<Brask::Quarvel::ElevatorManagerPurchaseInfoManager>();
    }
    ~InventoryFixture() override { resetScreenSingletons(); }

    void SetUp() override {
        using namespace Brask::Quarvel;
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
    void openTowerTab(std::int32_t floor) const {
        Brask::Quarvel::DevStateMachine::instance().goToState(
            Brask::Quarvel::TzState::Quarvel_TowerInventory,
            std::make_shared<Brask::Quarvel::TowerInventoryStateParam>(root->getFloorController(floor)));
    }

    static Brask::Quarvel::InventoryUIPanel& panel() { return *Brask::Quarvel::InventoryUIPanel::instance(); }
    static Brask::Quarvel::ConfirmationPopupUIPanel& dialog() {
        return *Brask::Quarvel::ConfirmationPopupUIPanel::instance();
    }
    // The open question answered Watch: its advertisement watched to the end.
    static void answerWatch() {
        PanelTest::click(*dialog().watchButton(), "");
        ASSERT_TRUE(dynamic_cast<Brask::Quarvel::ScriptedAdService&>(*Brask::Quarvel::AdService::GetService())
                        .finish(Brask::Quarvel::AdAnswer::Watched));
    }
    static mpz_class money(Brask::Quarvel::CurrencyType type) { return profile().getCurrencyMoney(type); }
    // The item ids of a tab's rows, as text.
    template <class Seq>
    static std::vector<std::string> idsOf(const Seq& rows) {
        std::vector<std::string> ids;
        for (std::int32_t i = 0; i < rows.count(); ++i) ids.push_back(rows.get(i)->id);
        return ids;
    }

    Brask::Quarvel::TowerItemPtr firstTower;
    Brask::Quarvel::TowerItemPtr thirdTower;
};

}  // namespace ScreenTest
