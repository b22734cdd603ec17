/*
 * Builds a small world whose idle income can be worked out by hand, for the tests of the idle
 * controller and the return screen. The constructor resets the shared managers it fills, adds the
 * level and type rows, and then creates the profile records that refer to them. Nothing is
 * calculated here: a test starts that through idle(), and enterTheGame moves the flow on when
 * record changes should be followed. The helpers work on process-wide instances, so the destructor
 * resets the controller and the flow again.
 */
#pragma once

#include <memory>
#include <string>

#include "game/mine/adjusted/AdjustedMonsterLevelInfo.h"
#include "game/mine/idle/IdleCashController.h"
#include "game/shell/data/rows/BankLevelInfo.h"
#include "game/shell/data/rows/ElevatorLevelInfo.h"
#include "game/shell/data/rows/MonsterLevelInfo.h"
#include "game/shell/data/rows/MonsterRowInfo.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/data/rows/TowerLevelInfo.h"
#include "game/shell/flow/DevStateMachine.h"
#include "tests/support/PanelKeys.h"
#include "tests/game/mine/adjusted/AdjustedFixture.h"

namespace IdleTest {

using PanelTest::click;
using PanelTest::text;

// World "7", the current one and open, with one floor holding tower "T9"
// (10 damage every 2 s) against a row of 100 health: the floor earns 0.12 a
// second idle (3 monsters x 10 every 25 s, / 10), the bank 5 (50 / 10) and
// the elevator 1.6 (16 / 10).
class IdleFixture : public AdjustedTest::AdjustedFixture {
protected:
    IdleFixture() {
        using namespace Brask::Quarvel;
        // Resets come before the rows are added, so that levels left by an earlier test cannot mix
        // with these.
        IdleCashController::resetForTests();
        MonsterLevelInfoManager::resetForTests();
        AdjustedMonsterLevelInfo::resetForTests();
        monsterLevel(1, 5.0F, 3, 10);
        // Twice the monsters of level 1 and otherwise equal, so raising the floor to level 2
        // doubles its rate to 0.24.
        monsterLevel(2, 5.0F, 6, 10);
        MonsterRowInfo row;
        row.row = 1;
        row.monsterHealth = 100;
        // Multipliers of 1 leave the reward and the number of monsters as the level row gives
        // them.
        row.monsterRewardIncreaseMultiplier = 1;
        row.monsterIncreaseMultiplier = 1;
        MonsterRowInfoManager::instance()->add(std::make_shared<const MonsterRowInfo>(row));
        towerType("T9", 10, 2.0F);
        TowerLevelInfo rarity;
        // Must match the rarity that towerType gives its towers, as their levels are listed by
        // rarity.
        rarity.rarity = 1;
        for (int level = 1; level <= 2; ++level) {
            TowerLevelInfoRow towerLevel;
            towerLevel.level = level;
            towerLevel.damageMultiplier = level;
            towerLevel.rewardMultiplierInt = 1;
            rarity.list.push_back(towerLevel);
        }
        TowerLevelInfoManager::instance()->add(std::make_shared<const TowerLevelInfo>(rarity));
        // The bank's 5 and the elevator's 1.6 are well above the floor's 0.12. The floor thus
        // stays the slowest link, and a change to it shows directly in the world's rate.
        BankLevelInfo bank;
        bank.level = 1;
        bank.transporter = 2;
        bank.loadPerTransporter = 100;
        bank.loadingSpeed = 50;
        bank.distance = 10;
        bank.walkingSpeed = 5;
        BankLevelInfoManager::instance()->add(std::make_shared<const BankLevelInfo>(bank));
        ElevatorLevelInfo elevator;
        elevator.level = 1;
        elevator.load = 100;
        elevator.loadingSpeed = 50;
        elevator.movementSpeed = 2;
        ElevatorLevelInfoManager::instance()->add(std::make_shared<const ElevatorLevelInfo>(elevator));

        auto& p = profile();
        // The records are added before the calls that name them: the world before its update, the
        // floor before its unlocking and its tower. The currency "Soft" is what makes collected
        // money appear in soft().
        p.worldRecordSet->add(std::make_shared<const WorldRecord>("7", "Soft"));
        p.UpdateWorldRecord("7", [](WorldRecord& world) { world.unlocked = true; });
        p.bankRecordSet->add(std::make_shared<const BankRecord>("7"));
        p.elevatorRecordSet->add(std::make_shared<const ElevatorRecord>("7"));
        p.floorRecordSet->add(std::make_shared<const FloorRecord>("7", 1, false));
        p.unlockFloor("7", 1);
        p.SetMapID("7");
        tower = addTowerItem("T9");
        p.setTowerToFloor("7", 1, tower);
    }
    ~IdleFixture() override {
        Brask::Quarvel::IdleCashController::resetForTests();
        Brask::Quarvel::DevStateMachine::resetForTests();
        Brask::Quarvel::AdjustedMonsterLevelInfo::resetForTests();
    }

    // The row is filled on the stack and copied into a shared constant, so the manager keeps no
    // reference to the local.
    static void monsterLevel(std::int32_t level, float respawn, std::int32_t monsters, std::int32_t reward) {
        Brask::Quarvel::MonsterLevelInfo row;
        row.level = level;
        row.respawnTime = respawn;
        row.monsters = monsters;
        row.monsterReward = reward;
        Brask::Quarvel::MonsterLevelInfoManager::instance()->add(std::make_shared<const Brask::Quarvel::MonsterLevelInfo>(row));
    }
    // attackSpeed is the number of seconds between hits, so a larger value means a slower tower:
    // 10 damage at 2.0 is 5 a second, and 100 health lasts 20 s. With the 5 s respawn that makes
    // the 25 s cycle.
    static void towerType(const std::string& id, std::int32_t damage, float attackSpeed) {
        Brask::Quarvel::TowerInfo row;
        row.towerId = id;
        row.rarity = 1;
        row.attackDamage = damage;
        row.attackSpeed = attackSpeed;
        Brask::Quarvel::TowerInfoManager::instance()->add(std::make_shared<const Brask::Quarvel::TowerInfo>(row));
    }
    // The game-flow machine in a screen after the start-up, where the
    // controller follows record changes.
    static void enterTheGame() {
        auto& machine = Brask::Quarvel::DevStateMachine::instance();
        // The machine has to be initialised before it can be sent to a state.
        machine.init();
        machine.goToState(Brask::Quarvel::TzState::Quarvel_Options);
    }


    static Brask::Quarvel::IdleCashController& idle() { return Brask::Quarvel::IdleCashController::instance(); }
    // Looked up again at each call, so a check made after an update does not rely on a pointer
    // taken before it.
    static Brask::Quarvel::RecordPtr<Brask::Quarvel::WorldRecord> world() { return profile().GetWorldRecord("7"); }
    static mpz_class soft() { return profile().getCurrencyMoney(Brask::Quarvel::CurrencyType::Soft); }

    // The item id of the "T9" first placed on floor 1; a test that places another tower leaves
    // this unchanged.
    Platform::Guid tower;
};

}  // namespace IdleTest
