#include <gtest/gtest.h>

#include "game/mine/warehouse/WarehouseUIPanel.h"
#include "tests/support/PanelKeys.h"
#include "tests/game/mine/StationFixture.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;
using namespace PanelTest;

class WarehouseTest : public StationFixture {
protected:
    void SetUp() override {
        root = makeRoot();
        ASSERT_TRUE(warehouse());
    }
};

TEST_F(WarehouseTest, ReservationsKeepTwoLoadersFromTakingTheSameMoney) {
    profile().setWarehouseMoney("1", 150);
    warehouse()->initialize();
    auto& store = *warehouse();
    // Each loader takes min(free, capacity 100) and holds it.
    const mpz_class first = std::min<mpz_class>(store.getFreeMoney(), 100);
    store.holdMoney(first);
    const mpz_class second = std::min<mpz_class>(store.getFreeMoney(), 100);
    store.holdMoney(second);
    EXPECT_EQ(first, 100);
    EXPECT_EQ(second, 50);
    EXPECT_EQ(store.getFreeMoney(), 0);
    EXPECT_EQ(store.currentMoneyStored(), 150);

    // The elevator's unloading frees money at once, for the next loader only.
    store.loadMoney(30);
    EXPECT_EQ(store.getFreeMoney(), 30);

    store.offloadMoney(100);
    EXPECT_EQ(store.currentMoneyStored(), 80);
    EXPECT_EQ(store.moneyHold(), 50);
    EXPECT_TRUE(store.isMoneyLeft());

    // A rebuild drops every hold and reloads the saved money.
    store.initialize();
    EXPECT_EQ(store.moneyHold(), 0);
    EXPECT_EQ(store.currentMoneyStored(), 150);
}

TEST_F(WarehouseTest, ThePanelShowsTheElevatorLevelUpToMaxAndItsTiers) {
    const auto rows = static_cast<std::int32_t>(ElevatorLevelInfoManager::instance()->allValues().size());
    ASSERT_GT(rows, 11);
    setLevels(11, 1);
    warehouse()->initialize();
    const auto& panel = *warehouse()->uiPanel();
    EXPECT_EQ(text(panel, "btn_lv_elevator.level"), "11");
    EXPECT_EQ(text(panel, "elevator.state"), "elevator_controller_1");
    EXPECT_EQ(text(panel, "teleporter.state"), "teleporter_1");

    // An upgrade is followed at once; the top level reads "MAX" with no arrow.
    setLevels(rows, 1);
    EXPECT_EQ(text(panel, "btn_lv_elevator.level"), "MAX");
    EXPECT_FALSE(animatorFlag(panel, "btn_lv_elevator.arrow"));
    EXPECT_EQ(text(panel, "elevator.state"), "elevator_controller_5");
    EXPECT_EQ(text(panel, "teleporter.state"), "teleporter_5");
}

}  // namespace
}  // namespace MineTest
