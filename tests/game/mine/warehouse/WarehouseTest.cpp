#include <gtest/gtest.h>

#include "tests/game/mine/StationFixture.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;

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

}  // namespace
}  // namespace MineTest
