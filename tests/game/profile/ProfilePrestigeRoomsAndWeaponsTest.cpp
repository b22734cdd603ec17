/*
 * Covers the parts of the profile whose answers depend on a table or on the layers above:
 * prestige, spaceship rooms, weapon slots, bank, elevator and floor setters, and tutorial
 * progress. The tests load the rows they need or replace a neighbour function, act through the
 * controller, then read the record back. Records are swapped for new ones on a write, so some
 * tests hold an old snapshot and check that it did not move.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "tests/game/profile/ProfileFixture.h"

namespace ProfileTest {
namespace {

using namespace Brask::Quarvel;

// Adds room set-up to the fixture, which leaves the room table empty.
class ProfilePrestigeRoomsAndWeaponsTest : public ProfileFixture {
protected:
    // Loads one room whose effects are listed from level 1 upwards, and gives the profile a record
    // of it at level 0, meaning not built. With {1.5, 2.25}, level 2 has the effect 2.25.
    static void addRoom(const std::string& id, std::vector<float> effects) {
        SpaceshipRoomInfo room;
        room.roomKey = id;
        for (std::size_t i = 0; i < effects.size(); ++i) {
            RoomInfo level;
            level.level = static_cast<std::int32_t>(i + 1);
            level.effectValue = effects[i];
            room.list.push_back(level);
        }
        SpaceshipInfoManager::instance()->add(std::make_shared<const SpaceshipRoomInfo>(room));
        profile().spaceShipRoomRecordSet->add(std::make_shared<const SpaceShipRoomRecord>(id, 0, now()));
    }
};

// Rows 0 to 2 make level 2 the last one. Two increases reach it, and the third changes nothing but
// the log.
TEST_F(ProfilePrestigeRoomsAndWeaponsTest, PrestigeStopsBelowTheLastTableRow) {
    for (int level = 0; level < 3; ++level) {
        WorldPrestigeInfo row;
        row.prestigeLevel = level;
        PrestigeInfoManager::instance()->add(std::make_shared<const WorldPrestigeInfo>(row));
    }
    int recomputed = 0;
    // Counts the requests to recompute idle cash: one for each increase that took effect, so the
    // refused third adds none.
    ProfileNeighbours::instance().sumIdleCash = [&] { ++recomputed; };
    std::vector<std::int32_t> seen;
    const auto reg = profile().statistics->onUpdated().register_(
        [&](const int&, const std::shared_ptr<StatisticsRecord>& next, const std::shared_ptr<StatisticsRecord>&) {
            // Reads the level at the moment of notification, which shows that the new record
            // already carries it when observers run.
            seen.push_back(next->prestigeLevel);
        });
    const auto before = profile().statistics->content();

    profile().IncreaseWorldPrestigeLevel();
    profile().IncreaseWorldPrestigeLevel();
    EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(before->prestigeLevel, 0);  // replaced, not changed in place
    EXPECT_FALSE(profile().PrestigeLevelNotMax());

    profile().IncreaseWorldPrestigeLevel();
    EXPECT_EQ(profile().GetPrestigeLevel(), 2);
    EXPECT_EQ(recomputed, 2);
    // The whole error list is compared, so an error logged by the two good increases would fail
    // here too.
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"Max Level"}));
}

TEST_F(ProfilePrestigeRoomsAndWeaponsTest, ARoomBuffsOnlyOnceBuilt) {
    addRoom("3", {1.5F, 2.25F});
    // At level 0 the multiplier is a neutral 1, not the first effect of 1.5.
    EXPECT_EQ(profile().SpaceshipRoomBuffMultiplier(3), 1.0F);
    profile().SpaceshipRoomLevelUp("3");
    profile().SpaceshipRoomLevelUp("3");
    EXPECT_EQ(profile().SpaceshipRoomBuffMultiplier(3), 2.25F);
    profile().SpaceshipRoomLevelUp("3");  // no cap on the record; the table has no third level
    // The record now stands at level 3 while the table lists two effects, so the lookup runs past
    // its end. An unknown room fails differently, with a missing key.
    EXPECT_THROW((void)profile().SpaceshipRoomBuffMultiplier(3), LumEngine::IndexOutOfRangeException);
    EXPECT_THROW((void)profile().SpaceshipRoomBuffMultiplier(4), LumEngine::KeyNotFoundException);

    profile().SpaceshipRoomInitUpgrade("3", now() + Platform::TimeSpan::fromMinutes(5), Platform::TimeSpan::fromMinutes(5));
    // Ending the building state clears the flag alone; the duration stored by the upgrade stays
    // readable.
    profile().SpaceshipRoomSetBuildingState("3", false);
    const auto room = profile().GetSpaceshipRoomRecord("3");
    EXPECT_FALSE(room->isBuilding);
    EXPECT_EQ(room->buildingRquiredDuration, Platform::TimeSpan::fromMinutes(5));
}

// Reading a slot can write to it: an empty slot is filled with the first owned weapon of its kind.
// With nothing owned the read returns nullopt, stores no record and logs nothing.
TEST_F(ProfilePrestigeRoomsAndWeaponsTest, AnEmptyWeaponSlotTakesTheFirstOwnedWeaponOrStaysEmpty) {
    EXPECT_EQ(profile().GetActiveMineWeaponID(), std::nullopt);
    EXPECT_EQ(profile().weaponRecordSeq->count(), 0);
    EXPECT_FALSE(log.contains("Weapon Reset"));

    // The item type cannot be deduced from the id, so callers name it through operator()<...>.
    const auto weapon = []<class Item>(const char* id) {
        auto item = std::make_shared<Item>();
        item->id = id;
        return item;
    };
    const auto bank1 = weapon.operator()<BankWeaponItem>("bank_1");
    const auto bank2 = weapon.operator()<BankWeaponItem>("bank_2");
    // The items are captured by value, so the function shares ownership of them for as long as it
    // is installed.
    ProfileNeighbours::instance().ownedWeapons = [bank1, bank2](WeaponType type) {
        return type == WeaponType::BankWeapon ? std::vector<WeaponItemPtr>{bank1, bank2} : std::vector<WeaponItemPtr>{};
    };
    // The floor weapon goes in while the bank slot is empty. Reading the bank slot then fills it
    // with bank_1 and logs the reset, and must leave floor_9 alone. No elevator weapon is owned,
    // so that slot stays empty.
    profile().SetActiveFloorWeapon(*weapon.operator()<FloorWeaponItem>("floor_9"));
    EXPECT_EQ(profile().GetActiveBankWeaponID(), "bank_1");
    EXPECT_TRUE(log.contains("Weapon Reset"));
    EXPECT_EQ(profile().GetActiveFloorWeaponID(), "floor_9");
    EXPECT_EQ(profile().GetActiveElevatorWeaponID(), std::nullopt);

    // Setting one slot builds a new record that carries the other slots over: the kept snapshot
    // still has bank_1, and the new one still has floor_9.
    const auto kept = profile().weaponRecordSeq->content();
    profile().SetActiveBankWeapon(*bank2);
    EXPECT_EQ(kept->bankWeapon->id, "bank_1");
    EXPECT_EQ(profile().weaponRecordSeq->content()->floorWeapon->id, "floor_9");
    // A weapon goes only into the slot of its kind.
    EXPECT_THROW(profile().SetActiveMineWeapon(*bank1), LumEngine::InvalidArgumentException);
    // The refused write left the bank slot as it was.
    EXPECT_EQ(profile().GetActiveBankWeaponID(), "bank_2");
}

TEST_F(ProfilePrestigeRoomsAndWeaponsTest, BankElevatorAndFloorSettersGoThroughTheirRecords) {
    for (int level = 1; level <= 4; ++level) {
        BankLevelInfo row;
        row.level = level;
        BankLevelInfoManager::instance()->add(std::make_shared<const BankLevelInfo>(row));
    }
    // Four rows are loaded, so asking for 10 levels ends at 4.
    profile().upgradeBank("1", 10);
    EXPECT_EQ(profile().getBankLevel("1"), 4);
    const Platform::Guid manager = Platform::Guid::tryParse("a1e29231-cf63-f0c5-e71d-98afd125a33a").value();
    profile().setBankManager("10", manager);
    EXPECT_TRUE(profile().isBankManagerExist("10"));
    // The manager was given to world "10" alone; world "1" must not pick it up.
    EXPECT_FALSE(profile().isBankManagerExist("1"));

    profile().setWarehouseMoney("1", 250);
    profile().setElevatorCurrentFloor("1", 3);
    EXPECT_EQ(profile().getWarehouseMoney("1"), 250);
    EXPECT_EQ(profile().getElevatorCurrentFloor("1"), 3);
    EXPECT_FALSE(profile().isElevatorManagerExist("1"));
    // No elevator record exists for world "7", and the setter throws rather than adding one.
    EXPECT_THROW(profile().setElevatorMoney("7", 1), LumEngine::KeyNotFoundException);

    struct Case {
        int row;
        bool blockRow;
        bool unlockBelow;
        bool nextBlocked;
    };
    // A floor is the next blocked one when it is blocked itself and the row before it is unlocked;
    // row 1 has no such row and needs only its own flag. Row 2 thus changes from false to true
    // once row 1 is unlocked, and row 3 is false because it is not blocked.
    for (const Case& c : std::vector<Case>{{1, true, false, true}, {2, true, false, false}, {2, true, true, true},
                                           {3, false, true, false}}) {
        profile().updateFloorRecord("1", c.row, [&](FloorRecord& floor) { floor.blocked = c.blockRow; });
        if (c.row > 1) {
            profile().updateFloorRecord("1", c.row - 1, [&](FloorRecord& floor) { floor.unlocked = c.unlockBelow; });
        }
        EXPECT_EQ(profile().isNextBlockedFloor("1", c.row), c.nextBlocked) << c.row;
    }
    // Row 1 is still blocked from the first case above, so this call has something to undo.
    profile().unblockFloor("1", 1);
    profile().UpdateWatchedVideo("1", 1, true);
    EXPECT_FALSE(profile().isFloorBlocked("1", 1));
    EXPECT_TRUE(profile().IsWatchedVideo("1", 1));
}

TEST_F(ProfilePrestigeRoomsAndWeaponsTest, TutorialProgressReadsBackAsAStep) {
    profile().UpdateTutorialProgress("Tutorial3b_PostRollGachaState");
    EXPECT_EQ(profile().GetLastWatchedTutorialProgress(), TutorialID::Tutorial3b_PostRollGachaState);
    // Any text is accepted on writing. The name is matched by exact case on reading, so the
    // lower-case form fails there.
    profile().UpdateTutorialProgress("tutorial1_unlockfirstfloor");
    EXPECT_THROW((void)profile().GetLastWatchedTutorialProgress(), LumEngine::InvalidArgumentException);
}

}  // namespace
}  // namespace ProfileTest
