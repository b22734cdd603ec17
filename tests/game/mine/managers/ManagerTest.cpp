/*
 * Drives elevator and bank managers through their skill, cool-down, idle and removal states on a
 * built mine, and checks what each step does to the stations' multipliers and to the profile's
 * record. A manager reaches its post in one of two ways: its item ID is recorded in the profile
 * before the mine is built, or its item is handed to the warehouse or bank while the mine runs.
 * Either way a short run has to follow before the character stands or a removal ends. Two clocks
 * matter: advanceClock moves the wall clock that the items' skill stamps are measured against,
 * while run lets the mine's states play on.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/mine/managers/ManagerStates.h"
#include "game/mine/warehouse/WarehouseUIPanel.h"
#include "tests/support/PanelKeys.h"
#include "tests/game/mine/StationFixture.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;
using namespace PanelTest;

class ManagerTest : public StationFixture {
protected:
    // The mine with one open floor, elevator level 11, bank level 11.
    void build() {
        setLevels(11, 11);
        buildMine(1);
    }
    // Reads the ID of the current state, which the tests compare with the constants of
    // ElevatorManagerStateID. The manager is dereferenced unchecked, so a test has to make sure
    // that one stands before it asks.
    static std::int32_t stateOf(const std::shared_ptr<ElevatorManagerController>& manager) {
        return manager->stateMachine().currentState()->stateId();
    }
    static std::int32_t stateOf(const std::shared_ptr<BankManagerController>& manager) {
        return manager->stateMachine().currentState()->stateId();
    }
    // Looks the skill state up by its ID, whichever state is current, and dereferences the result
    // without reading the pair's success flag. The figure means something only once stateOf has
    // shown that the manager is in that state.
    static float skillLeft(const std::shared_ptr<ElevatorManagerController>& manager) {
        return manager->stateMachine()
            .tryGetStateAs<ElevatorManagerSkillState>(ElevatorManagerStateID::Skill)
            .second->skillDuration;
    }
    static float cooldownLeft(const std::shared_ptr<ElevatorManagerController>& manager) {
        return manager->stateMachine()
            .tryGetStateAs<ElevatorManagerCooldownState>(ElevatorManagerStateID::Cooldown)
            .second->cooldownDuration;
    }
};

TEST_F(ManagerTest, ASpawnedManagerResumesFromTheItemsWallClockStamps) {
    // ElevatorManager1: walking speed 1.5 for 90 s, then 720 s of cool-down.
    const auto item = giveElevatorManager("ElevatorManager1");
    // The skill starts before a mine exists, so nothing but the item's stamp can tell the later
    // build that it is running.
    InventoryController::instance().invokeElevatorManagerSkill(item->itemID);
    // This record under map "1" is what the build goes by; the warehouse is not asked to set
    // anybody here.
    profile().setElevatorManager("1", item->itemID);
    advanceClock(25.0);
    build();
    run(0.1);
    auto manager = warehouse()->elevatorManagerCtrl();
    ASSERT_TRUE(manager);
    EXPECT_EQ(text(*warehouse()->uiPanel(), "ElevatorManagerPlaceholder.state"), "exist");
    EXPECT_EQ(stateOf(manager), ElevatorManagerStateID::Skill->id());
    // 25 s of the 90 s are gone, which leaves 65. The tolerance of 0.01 is finer than the 0.1 s
    // run, so that run must not show in the value.
    EXPECT_NEAR(skillLeft(manager), 65.0f, 0.01f);
    EXPECT_FLOAT_EQ(elevator()->movingSpeedMultipler(), 1.5f);

    // The mine rebuilt 100 s after the start: cooling down, 710 s left, untouched multiplier.
    root->clear();
    // Clearing the mine does not undo a running skill: the 1.5 stays until the rebuild further
    // down brings the multiplier back to 1.
    EXPECT_FLOAT_EQ(elevator()->movingSpeedMultipler(), 1.5f);
    // 25 s and 75 s make 100 s since the stamp, 10 s past the end of the 90 s skill, so 720 - 10 =
    // 710 s of cool-down remain.
    advanceClock(75.0);
    rebuild();
    run(0.1);
    manager = warehouse()->elevatorManagerCtrl();
    ASSERT_TRUE(manager);
    EXPECT_EQ(stateOf(manager), ElevatorManagerStateID::Cooldown->id());
    EXPECT_NEAR(cooldownLeft(manager), 710.0f, 0.01f);
    EXPECT_FLOAT_EQ(elevator()->movingSpeedMultipler(), 1.0f);
    // The record was not rewritten by the restore.
    EXPECT_EQ(profile().getElevatorManager("1"), item->itemID);
}

TEST_F(ManagerTest, TheSkillRunsOnTheStatesClockThenCoolsDownAndIsReadyAgain) {
    const auto item = giveBankManager("BankManager3");  // loading speed 2 for 150 s, 960 s cool-down
    build();
    // Here the post is filled on a live mine. The bank records the item in the profile itself, as
    // the check after the run shows.
    bank()->setBankManager(item);
    run(0.1);
    auto manager = bank()->bankManagerCtrl();
    ASSERT_TRUE(manager);
    EXPECT_EQ(profile().getBankManager("1"), item->itemID);
    EXPECT_EQ(stateOf(manager), BankManagerStateID::Idle->id());

    bank()->invokeBankManagerSkill();
    EXPECT_EQ(stateOf(manager), BankManagerStateID::Skill->id());
    EXPECT_FLOAT_EQ(delivery()->transporterLoadingSpeedMultipler(), 2.0f);
    // The item is fetched again by its ID because starting the skill puts a stamped copy in the
    // inventory; the pointer taken at the top still refers to the unstamped one.
    EXPECT_TRUE(InventoryController::instance().getBankManagerItem(item->itemID)->isSkillActive());
    // The character follows the stamped copy of its item.
    EXPECT_EQ(manager->manager(), InventoryController::instance().getBankManagerItem(item->itemID));
    EXPECT_FLOAT_EQ(bank()->upgradeCostMultipler(), 1.0f);

    // Both clocks are moved by the length of the phase, and the run goes slightly beyond it (150.5
    // s for 150, then 961 s for 960) so that the state is certain to have changed when it is read.
    advanceClock(150.0);
    run(150.5);
    EXPECT_EQ(stateOf(manager), BankManagerStateID::Cooldown->id());
    EXPECT_FLOAT_EQ(delivery()->transporterLoadingSpeedMultipler(), 1.0f);
    advanceClock(960.0);
    run(961.0);
    EXPECT_EQ(stateOf(manager), BankManagerStateID::Idle->id());
}

// Calls applySkill and removeSkill directly, so that no state or timer plays a part and each
// item's effect is seen alone. Every multiplier has to be back at 1 after the removal, or the
// following cases would start from a changed mine.
TEST_F(ManagerTest, EachSkillReplacesItsOwnMultiplier) {
    struct Case {
        const char* id;
        // A function rather than a value, since the same multiplier is read twice per case: once
        // with the skill applied and once after it is removed.
        std::function<float()> multiplier;
        float value;
    };
    // ElevatorManager2 acts on the warehouse's upgrade cost, while the other three act on the
    // elevator itself.
    const Case elevatorCases[] = {
        {"ElevatorManager1", [] { return elevator()->movingSpeedMultipler(); }, 1.5f},
        {"ElevatorManager2", [] { return warehouse()->upgradeCostMultipler(); }, 0.5f},
        {"ElevatorManager3", [] { return elevator()->loadingSpeedMultipler(); }, 2.0f},
        {"ElevatorManager4", [] { return elevator()->maxLoadMultipler(); }, 2.25f},
    };
    const Case bankCases[] = {
        {"BankManager1", [] { return delivery()->transporterMovingSpeedMultipler(); }, 1.5f},
        {"BankManager2", [] { return bank()->upgradeCostMultipler(); }, 0.5f},
        {"BankManager3", [] { return delivery()->transporterLoadingSpeedMultipler(); }, 2.0f},
        {"BankManager4", [] { return delivery()->transporterMaxLoadMultipler(); }, 2.25f},
    };
    build();
    for (const auto& c : elevatorCases) {
        SCOPED_TRACE(c.id);
        // From the second case on the post is already taken, so this is a replacement: the run
        // that follows lets the old manager leave and the new one take its place.
        warehouse()->setElevatorManager(giveElevatorManager(c.id));
        run(0.1);
        const auto manager = warehouse()->elevatorManagerCtrl();
        ASSERT_TRUE(manager);
        manager->applySkill();
        EXPECT_FLOAT_EQ(c.multiplier(), c.value);
        manager->removeSkill();
        EXPECT_FLOAT_EQ(c.multiplier(), 1.0f);
    }
    for (const auto& c : bankCases) {
        SCOPED_TRACE(c.id);
        bank()->setBankManager(giveBankManager(c.id));
        run(0.1);
        const auto manager = bank()->bankManagerCtrl();
        ASSERT_TRUE(manager);
        manager->applySkill();
        EXPECT_FLOAT_EQ(c.multiplier(), c.value);
        // The bank manager's speed skills are the transporters', never the bank's.
        if (std::string(c.id) != "BankManager2") {
            EXPECT_FLOAT_EQ(bank()->upgradeCostMultipler(), 1.0f);
        }
        manager->removeSkill();
        EXPECT_FLOAT_EQ(c.multiplier(), 1.0f);
    }
}

// Follows a replacement step by step: the standing manager goes into its removal state and its
// skill is undone at once, but the post and the profile's record pass to the second manager only
// when the removal has ended.
TEST_F(ManagerTest, AReplacementWaitsForTheRemovalAndARunningSkillIsUndoneFirst) {
    const auto first = giveElevatorManager("ElevatorManager3");
    const auto second = giveElevatorManager("ElevatorManager1");
    build();
    warehouse()->setElevatorManager(first);
    run(0.1);
    // Kept so that the later checks can tell by identity whether the character at the post is
    // still the same one.
    const auto standing = warehouse()->elevatorManagerCtrl();
    warehouse()->invokeElevatorManagerSkill();
    ASSERT_FLOAT_EQ(elevator()->loadingSpeedMultipler(), 2.0f);

    warehouse()->setElevatorManager(second);
    // Still the first until its removal ends.
    EXPECT_EQ(warehouse()->elevatorManagerCtrl(), standing);
    EXPECT_EQ(stateOf(standing), ElevatorManagerStateID::Remove->id());
    // Read before any further run, so the multiplier has to fall from 2 to 1 within the call that
    // starts the removal.
    EXPECT_FLOAT_EQ(elevator()->loadingSpeedMultipler(), 1.0f);
    EXPECT_EQ(profile().getElevatorManager("1"), first->itemID);
    run(0.1);
    ASSERT_TRUE(warehouse()->elevatorManagerCtrl());
    EXPECT_NE(warehouse()->elevatorManagerCtrl(), standing);
    EXPECT_EQ(warehouse()->elevatorManagerCtrl()->manager()->itemID, second->itemID);
    EXPECT_EQ(profile().getElevatorManager("1"), second->itemID);

    // Unassigning removes the manager and records nobody once it has left.
    warehouse()->setElevatorManager(nullptr);
    // The post still counts as taken here, because the manager leaves during the run below and not
    // in the call itself.
    EXPECT_TRUE(warehouse()->isElevatorManagerExist());
    run(0.1);
    EXPECT_FALSE(warehouse()->isElevatorManagerExist());
    // A default Guid in the record stands for an empty post.
    EXPECT_EQ(profile().getElevatorManager("1"), Platform::Guid());
}

TEST_F(ManagerTest, ARemovalDuringTheCoolDownLeavesTheMultiplierAlone) {
    const auto item = giveBankManager("BankManager1");
    InventoryController::instance().invokeBankManagerSkill(item->itemID);
    // 100 s after the stamp the skill is over and the item is cooling down, which the assertion on
    // the state confirms once the manager stands.
    advanceClock(100.0);
    build();
    // The stamped item has to be fetched from the inventory. The pointer from giveBankManager
    // predates the stamp, and a manager spawned from it would have no cool-down to resume.
    bank()->setBankManager(InventoryController::instance().getBankManagerItem(item->itemID));
    run(0.1);
    ASSERT_EQ(stateOf(bank()->bankManagerCtrl()), BankManagerStateID::Cooldown->id());
    // 3 differs both from the 1.5 of this manager's skill and from the neutral 1, so a removal
    // that wrongly undid or applied the skill would show.
    delivery()->updateTransporterMovingSpeedMultipler(3.0f);
    bank()->setBankManager(nullptr);
    run(0.1);
    EXPECT_FALSE(bank()->isBankManagerExist());
    EXPECT_FLOAT_EQ(delivery()->transporterMovingSpeedMultipler(), 3.0f);
}

// Clears the mine while the first manager is leaving and the second is waiting for the post. The
// waiting one has to be dropped, the leaving one returned to its pool, and the record must still
// name the first, since the second never stood.
TEST_F(ManagerTest, ClearingTheMineMidReplacementKeepsTheRecordAndSpawnsNobody) {
    const auto first = giveBankManager("BankManager1");
    const auto second = giveBankManager("BankManager2");
    build();
    bank()->setBankManager(first);
    run(0.1);
    const auto standing = bank()->bankManagerCtrl();
    bank()->setBankManager(second);
    ASSERT_EQ(stateOf(standing), BankManagerStateID::Remove->id());
    root->clear();
    EXPECT_FALSE(bank()->isBankManagerExist());
    EXPECT_FALSE(bank()->nextSpawnBankManager());
    EXPECT_TRUE(standing->inPool());
    EXPECT_EQ(profile().getBankManager("1"), first->itemID);
    // The clear must not end in a removal report that the bank fails to match with its own
    // manager.
    EXPECT_FALSE(lumLog.contains("manager removed is not as same"));
}

TEST_F(ManagerTest, ARemovalReportFromAnotherCharacterIsLoggedAndIgnored) {
    build();
    bank()->setBankManager(giveBankManager("BankManager1"));
    run(0.1);
    auto stranger = BankManagerControllerPool::instance().getControllerInstance("BankManager33");
    // The bank compares the reported character with the one at its post. On a mismatch it writes
    // the log line and keeps its manager.
    bank()->onBankManagerRemoved(*stranger);
    EXPECT_TRUE(bank()->isBankManagerExist());
    EXPECT_TRUE(lumLog.contains("Bank manager removed is not as same as the one existed."));
    // The test took this character from the pool by hand, so it has to give it back by hand.
    stranger->recycle();
}

}  // namespace
}  // namespace MineTest
