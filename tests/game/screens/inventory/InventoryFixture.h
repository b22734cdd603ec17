#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/profile/inventory/InventoryController.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/screens/inventory/InventoryStates.h"
#include "game/screens/inventory/InventoryUIPanel.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "tests/game/mine/StationFixture.h"
#include "tests/support/PanelKeys.h"

namespace ScreenTest {

// The sample mine of world "1" with floors 1 to 3 open, tower tw03 on floor
// 1, none on floor 2 and tw01 on floor 3; the sale and hire tables; the
// game-flow machine with the battle and inventory states, in the mine.
class InventoryFixture : public MineTest::StationFixture {
protected:
    InventoryFixture();
    ~InventoryFixture() override;

    void SetUp() override;

    // The tower tab for floor's slot, as the mine's tap opens it.
    void openTowerTab(std::int32_t floor) const;

    static Brask::Quarvel::InventoryUIPanel& panel() { return *Brask::Quarvel::InventoryUIPanel::instance(); }
    static Brask::Quarvel::ConfirmationPopupUIPanel& dialog() {
        return *Brask::Quarvel::ConfirmationPopupUIPanel::instance();
    }
    // The open question answered Watch: its advertisement watched to the end.
    static void answerWatch();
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
