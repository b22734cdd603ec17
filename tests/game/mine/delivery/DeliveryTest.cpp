/*
 * Checks the last leg of the money chain, from the warehouse to the bank, by building a mine and
 * driving its transporters through forced state changes or by running the engine. The fixture sums
 * what the transporters carry and what lies on the floor piles, and counts production from the
 * piles' change events. The tests compare such sums before and after a step, so money lost or
 * doubled on the way shows up as an inequality. Production must be watched after the mine is
 * built, since the watches attach to the floors that exist at that moment.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/mine/delivery/TransporterStates.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/warehouse/WarehouseUIPanel.h"
#include "tests/game/mine/StationFixture.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;

class DeliveryTest : public StationFixture {
protected:
    // Returns a reference to the controller's own list, so it follows upgrades and a cleared mine.
    // A test that needs the old transporters later has to copy it.
    [[nodiscard]] static const std::vector<std::shared_ptr<TransporterController>>& transporters() {
        return delivery()->transporterCtrlList();
    }
    [[nodiscard]] mpz_class transporterCargo() const {
        mpz_class sum;
        for (const auto& transporter : transporters()) sum += transporter->currentMoneyLoaded();
        return sum;
    }
    [[nodiscard]] mpz_class piles() const {
        mpz_class sum;
        for (const auto& floor : root->floorCtrlList()) sum += floor->currentMoney();
        return sum;
    }
    // Every unit a floor's pile gained; only kills add to a pile.
    void countProduction() {
        // The difference is added when a pile grows: 100 to 130 adds 30, while a drop from 130 to
        // 0 adds nothing.
        for (const auto& floor : root->floorCtrlList())
            watches.push_back(floor->currentMoneySeq()->onUpdated().register_(
                [this](std::int32_t, const mpz_class& now, const mpz_class& before) {
                    if (now > before) produced += now - before;
                }));
    }

    mpz_class produced;
    // Holds the registrations for the fixture's life. Declared after produced, they are destroyed
    // before the sum their callbacks write to.
    std::vector<LumEngine::concurrent::RegistrationPtr> watches;
};

TEST_F(DeliveryTest, TransportersAreSpreadFromTheBankAndABankUpgradeAddsTheMissingOnes) {
    setLevels(11, 21);  // 3 transporters at bank level 21
    buildMine(1);
    // The way is 3 - (-1) = 4 units long, so three transporters stand 4/3 apart: at 3, about 1.667
    // and about 0.333.
    const float bankX = 3.0f;
    const float warehouseX = -1.0f;
    ASSERT_EQ(transporters().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(transporters()[i]->moveDistance(), bankX - warehouseX);
        EXPECT_EQ(transporters()[i]->stateMachine().currentState()->stateId(), TransporterStateID::MoveToWarehouse->id());
    }
    EXPECT_FLOAT_EQ(transporters()[0]->transform()->position().x, bankX);
    EXPECT_NEAR(transporters()[1]->transform()->position().x, bankX - 4.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(transporters()[2]->transform()->position().x, bankX - 8.0f / 3.0f, 1e-4f);

    profile().upgradeBank("1", 2);  // 23: still 3
    EXPECT_EQ(transporters().size(), 3u);
    profile().upgradeBank("1", 18);  // 41: 5, the new batch of 2 at the bank end and halfway
    ASSERT_EQ(transporters().size(), 5u);
    EXPECT_FLOAT_EQ(transporters()[3]->transform()->position().x, bankX);
    // The new ones are spaced by the size of their own batch, 4 / 2 = 2, so the second stands at 3
    // - 2 = 1. The three older ones do not enter into it.
    EXPECT_FLOAT_EQ(transporters()[4]->transform()->position().x, bankX - 2.0f);
}

TEST_F(DeliveryTest, TheTeleporterRunsUntilTheLastLoaderLeaves) {
    setLevels(11, 21);
    profile().setWarehouseMoney("1", 1000000);
    buildMine(1);
    const auto& panel = *warehouse()->uiPanel();
    auto& first = transporters()[0]->stateMachine();
    auto& second = transporters()[1]->stateMachine();
    // The loaders share one animation: it has to survive the first one leaving, because the second
    // is still in LoadMoney, and stop when that one leaves too.
    first.forceGoToState(TransporterStateID::LoadMoney);
    EXPECT_TRUE(panel.offloadMoneyAnimEnabled());
    second.forceGoToState(TransporterStateID::LoadMoney);
    first.forceGoToState(TransporterStateID::MoveToBank);
    EXPECT_TRUE(panel.offloadMoneyAnimEnabled());
    second.forceGoToState(TransporterStateID::MoveToBank);
    EXPECT_FALSE(panel.offloadMoneyAnimEnabled());
}

TEST_F(DeliveryTest, TwoLoadersReserveTheirSharesBeforeEitherHasFinished) {
    setLevels(11, 21);
    buildMine(1);
    const mpz_class capacity = [] {
        auto& transporter = *DeliveryController::instance()->transporterCtrlList()[0];
        transporter.updateTransporter();
        return transporter.maxLoad();
    }();
    // Enough for one full load and a quarter of another. With a capacity of 10 the warehouse gets
    // 10 + 2 = 12 by integer division; the first transporter reserves 10 and the second the
    // remaining 2. If entering LoadMoney reserved nothing, both would count on the same units.
    warehouse()->loadMoney(capacity + capacity / 4);
    auto& first = *transporters()[0];
    auto& second = *transporters()[1];
    first.stateMachine().forceGoToState(TransporterStateID::LoadMoney);
    second.stateMachine().forceGoToState(TransporterStateID::LoadMoney);
    EXPECT_EQ(first.maxMoneyLoaded(), capacity);
    EXPECT_EQ(second.maxMoneyLoaded(), capacity / 4);
    EXPECT_EQ(warehouse()->getFreeMoney(), 0);
}

// The whole chain for minutes of play with both managers' skills in use and
// no boost: every unit a kill produced is somewhere, to the unit.
TEST_F(DeliveryTest, MoneyIsConservedAlongTheWholeChain) {
    setLevels(30, 30);
    giveTower("tw01", 1);
    giveTower("tw03", 2);
    giveTower("tw05", 3);
    const auto elevatorManager = giveElevatorManager("ElevatorManager3");
    const auto bankManager = giveBankManager("BankManager1");
    profile().setElevatorManager("1", elevatorManager->itemID);
    profile().setBankManager("1", bankManager->itemID);
    buildMine(5);
    countProduction();
    // The return type is spelled out because GMP sums are lazy expressions that refer to their
    // operands; returning one by plain deduction would leave it pointing at temporaries that are
    // gone.
    const auto balance = [this]() -> mpz_class {
        return piles() + elevator()->currentMoneyLoaded() + warehouse()->currentMoneyStored() + transporterCargo() +
               softMoney();
    };
    std::int32_t skills = 0;
    for (int second = 0; second < 300; ++second) {
        if (second % 20 == 0) {
            const auto bankItem = InventoryController::instance().getBankManagerItem(bankManager->itemID);
            const auto elevatorItem = InventoryController::instance().getElevatorManagerItem(elevatorManager->itemID);
            if (!bankItem->isSkillActive() && !bankItem->isCoolingDown()) {
                bank()->invokeBankManagerSkill();
                ++skills;
            }
            if (!elevatorItem->isSkillActive() && !elevatorItem->isCoolingDown()) {
                warehouse()->invokeElevatorManagerSkill();
                ++skills;
            }
        }
        // The clock and the engine are advanced separately but by the same second, which keeps
        // times read from the clock in step with the simulated movement.
        advanceClock(1.0);
        run(1.0);
        // Checked after each second and fatal, so the run stops at the first second in which a
        // unit went missing or appeared twice.
        ASSERT_EQ(balance(), produced) << "after " << second + 1 << " s";
    }
    EXPECT_EQ(skills, 2);
    EXPECT_GT(produced, 0);
    EXPECT_GT(softMoney(), 0);
}

// Kept as designed: what transporters carry is not saved, and a rebuilt
// mine starts them empty.
TEST_F(DeliveryTest, MoneyCarriedByTransportersIsDroppedWhenTheMineIsRebuilt) {
    setLevels(11, 21);
    profile().setWarehouseMoney("1", 100000);
    buildMine(1);
    run(8.0);
    ASSERT_GT(transporterCargo(), 0);
    const mpz_class before = warehouse()->currentMoneyStored() + softMoney() + transporterCargo();
    // This is a copy, not a reference: it keeps the transporters reachable after clear() has
    // emptied the controller's list.
    const auto cleared = transporters();
    root->clear();
    EXPECT_TRUE(transporters().empty());
    // Clearing finishes what was loaded or unloaded so far; the rest stays with
    // the pooled transporters and is never saved.
    mpz_class dropped;
    for (const auto& transporter : cleared) {
        EXPECT_TRUE(transporter->inPool());
        dropped += transporter->currentMoneyLoaded();
    }
    const mpz_class stored = warehouse()->currentMoneyStored();
    EXPECT_EQ(stored + softMoney() + dropped, before);
    EXPECT_GT(dropped, 0);
    EXPECT_EQ(profile().getWarehouseMoney("1"), stored);

    rebuild();
    EXPECT_EQ(transporterCargo(), 0);
    EXPECT_EQ(warehouse()->moneyHold(), 0);
    EXPECT_EQ(warehouse()->currentMoneyStored(), stored);
    // Compared with the sum before clearing, the player is short by exactly the dropped cargo and
    // nothing else.
    EXPECT_EQ(warehouse()->currentMoneyStored() + softMoney(), before - dropped);
}

}  // namespace
}  // namespace MineTest
