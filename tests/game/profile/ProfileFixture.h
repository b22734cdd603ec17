/*
 * Builds the world that the profile tests run in. The profile and its tables are process-wide
 * singletons, so the constructor first clears them, then loads table rows, and then fills the
 * profile with records that match those rows. The destructor clears them again, so nothing a test
 * changed reaches the next one. Tests reach the live controller through the static accessors and
 * load further rows themselves where they need them.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/host/scheduler/InstallSchedulerFactory.h"
#include "framework/host/time/SynchronizedTime.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/profile/statistics/StatisticsHelper.h"
#include "game/profile/statistics/StatisticsUIPanel.h"
#include "game/shell/data/rows/BankLevelInfo.h"
#include "game/shell/data/rows/DailyLimitInfo.h"
#include "game/shell/data/rows/ElevatorLevelInfo.h"
#include "game/shell/data/rows/MonsterLevelInfo.h"
#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "game/shell/data/rows/WorldInfo.h"
#include "game/shell/data/rows/WorldPrestigeInfo.h"
#include "tests/game/profile/IdleNeighbours.h"
#include "tests/game/shell/ShellFixture.h"

namespace ProfileTest {

// A fresh profile under the fixed device clock, with world "1" (3 floors)
// and world "10" (2 floors), both in the world table, currencies at 0 and
// small daily limit and level tables; the layers above answer idly
// (ProfileTest::installIdleNeighbours) and no received item waits.
class ProfileFixture : public ShellTest::ShellFixture {
protected:
    ProfileFixture() {
        resetTables();
        LumHost::scheduler::installSchedulerFactory();
        using namespace Brask::Quarvel;
        // Two ad boosts and three bounty tickets a day: small enough for a test to use up.
        auto limits = DailyLimitInfoManager::instance();
        limits->add(std::make_shared<const DailyLimitInfo>(DailyLimitInfo{DailyLimitType::AdBoost_watchAd, 2}));
        limits->add(std::make_shared<const DailyLimitInfo>(DailyLimitInfo{DailyLimitType::BountyMission_tickets, 3}));
        // The highest row is the cap for floor upgrades, so a floor stops at level 5.
        for (int level = 1; level <= 5; ++level) {
            MonsterLevelInfo monsters;
            monsters.level = level;
            MonsterLevelInfoManager::instance()->add(std::make_shared<const MonsterLevelInfo>(monsters));
        }
        // The pair "1" and "10" shares a prefix on purpose: code that compares world ids by their
        // beginning mixes the two up.
        for (const char* world : {"1", "10"}) {
            WorldInfo row;
            row.worldID = world;
            WorldInfoManager::instance()->add(std::make_shared<const WorldInfo>(row));
        }
        auto& p = profile();
        // Currencies are keyed by the integer value of their type, so the tests cast the enum to
        // reach an entry.
        for (int type = 0; type < 4; ++type) p.currencyMap->add(type, 0);
        // Both worlds get their records up front, because the setters throw for a key without one.
        // The bank, elevator, room and prestige tables stay empty, so a test of those levels adds
        // its own rows first.
        for (const char* world : {"1", "10"}) {
            p.worldRecordSet->add(std::make_shared<const WorldRecord>(world, "Soft"));
            p.elevatorRecordSet->add(std::make_shared<const ElevatorRecord>(world));
            p.bankRecordSet->add(std::make_shared<const BankRecord>(world));
        }
        // Floors are keyed by world and row, with rows counted from 1 and all locked.
        for (int row = 1; row <= 3; ++row) p.floorRecordSet->add(std::make_shared<const FloorRecord>("1", row, false));
        for (int row = 1; row <= 2; ++row) p.floorRecordSet->add(std::make_shared<const FloorRecord>("10", row, false));
        // Statistics need a record before a test reads or changes them, as content() is
        // dereferenced directly.
        p.statistics->setContent(std::make_shared<StatisticsRecord>(SynchronizedTime::now()));
        p.resetAllDailyLimit();
    }
    ~ProfileFixture() override { resetTables(); }

    static void resetTables() {
        // The inventory first: its views follow the profile's floor records.
        Brask::Quarvel::InventoryController::resetForTests();
        Brask::Quarvel::UserProfileController::resetForTests();
        // Also drops whatever neighbour functions a test installed, some of which capture that
        // test's locals by reference.
        installIdleNeighbours();
        Brask::Quarvel::ConfirmReceiveInventoryPopupUIPanel::resetForTests();
        Brask::Quarvel::StatisticsHelper::resetForTests();
        Brask::Quarvel::StatisticsUIPanel::resetForTests();
        Brask::Quarvel::WorldInfoManager::resetForTests();
        Brask::Quarvel::BankLevelInfoManager::resetForTests();
        Brask::Quarvel::SpaceshipInfoManager::resetForTests();
        Brask::Quarvel::PrestigeInfoManager::resetForTests();
        Brask::Quarvel::DailyLimitInfoManager::resetForTests();
        Brask::Quarvel::MonsterLevelInfoManager::resetForTests();
        Brask::Quarvel::ElevatorLevelInfoManager::resetForTests();
    }

    // Asks for the instance on each call, so no reference is held across a reset.
    static Brask::Quarvel::UserProfileController& profile() { return Brask::Quarvel::UserProfileController::instance(); }
    // Reads the same synchronized clock that stamps the records, so a test can compare times for
    // equality as long as it does not advance the clock.
    static Platform::DateTime now() { return Brask::Quarvel::SynchronizedTime::now(); }
};

}  // namespace ProfileTest
