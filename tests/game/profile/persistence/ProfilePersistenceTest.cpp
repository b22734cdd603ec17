/*
 * Tests a player profile's way to disk and back through SaveLoadHandler, from a new player's
 * defaults to a load that fails at the end. The fixture fills small data tables and registers the
 * profile with the handler, and a test then loads once, changes the profile, saves and reloads.
 * Saving takes two calls, a request and the processing of it. Reloading first drops the profile in
 * memory, so what a test reads afterwards comes from the file or from the table defaults. Some
 * tests write the container by hand instead, to stand in for older versions or entries that cannot
 * be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/profile/persistence/ProfileEntries.h"
#include "game/profile/persistence/ProfileSaveOwner.h"
#include "game/profile/save/SaveContainer.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/shell/data/rows/GachaInfo.h"
#include "game/shell/data/rows/MonsterRowInfo.h"
#include "platform/serialization/BinarySerializer.h"
#include "tests/game/profile/ProfileFixture.h"

namespace ProfileTest {
namespace {

namespace fs = std::filesystem;
using namespace Brask::Quarvel;

// An empty profile over small tables (worlds "1" and "2", three floor rows
// with the second blocked, rooms "1" and "3", two gacha ids, two daily
// limits), registered as the save's profile owner on a folder of its own.
class ProfilePersistenceTest : public ProfileFixture {
protected:
    // The tables must be filled before a test loads, because the default records are made from
    // their rows. The save folder is set before the profile registers, and nothing is loaded here,
    // so that a test can still change tables or write a file first.
    ProfilePersistenceTest() {
        // The base fixture's hand-made profile is not wanted here.
        UserProfileController::resetForTests();
        WorldInfoManager::resetForTests();
        setWorlds({"1", "2"});
        for (int row = 1; row <= 3; ++row) {
            MonsterRowInfo info;
            info.row = row;
            // Row 2 is the blocked one in both worlds, which is why isFloorBlocked("2", 2) holds
            // while floor 3 is open.
            info.blockage = row == 2;
            MonsterRowInfoManager::instance()->add(std::make_shared<const MonsterRowInfo>(info));
        }
        for (const char* room : {"1", "3"}) {
            SpaceshipRoomInfo info;
            info.roomKey = room;
            SpaceshipInfoManager::instance()->add(std::make_shared<const SpaceshipRoomInfo>(info));
        }
        for (const char* id : {"gacha_normal", "gacha_premium"}) {
            GachaInfo info;
            info.gachaID = id;
            GachaInfoManager::instance()->add(std::make_shared<const GachaInfo>(info));
        }
        // Counts the expedition draws, so a test can tell a first start, which draws, from a load
        // of saved expeditions, which does not.
        ProfileNeighbours::instance().spawnExpedition = [this] { ++spawned; };
        // Naming the folder after the running test keeps one test from loading another's save.
        folder = fs::temp_directory_path() /
                 ("profile_save_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short may have left a save behind, which would turn a first start
        // into a load. remove_all accepts a path that does not exist.
        fs::remove_all(folder);
        fs::create_directories(folder);
        SaveLoadHandler::configure(folder, VersionCode(1, 4, 0));
        registerUserProfileWithSave();
    }
    ~ProfilePersistenceTest() override {
        // The handler is pointed away from the folder before the folder is deleted below.
        SaveLoadHandler::configure(".", VersionCode(1, 4, 0));
        MonsterRowInfoManager::resetForTests();
        GachaInfoManager::resetForTests();
        fs::remove_all(folder);
    }

    // Replaces the whole world table, so calling it in the middle of a test plays the part of a
    // game update with other worlds.
    static void setWorlds(const std::vector<std::string>& ids) {
        WorldInfoManager::resetForTests();
        for (const auto& id : ids) {
            WorldInfo row;
            row.worldID = id;
            row.currency = "Soft";
            WorldInfoManager::instance()->add(std::make_shared<const WorldInfo>(row));
        }
    }

    // The request alone leaves its result open, and ProcessSaveRequest does the work that settles
    // it. The ASSERT needs a void function and, on failure, leaves just this helper, so the
    // calling test goes on.
    static void saveNow() {
        const auto saved = SaveLoadHandler::requestSaveGame(false);
        SaveLoadHandler::ProcessSaveRequest();
        ASSERT_TRUE(saved.isSuccess());
    }

    // A fresh program's profile, loaded from the folder.
    static UserProfileController& reload() {
        // Without this reset the checks could pass on values still in memory. Copy whatever is to
        // be compared before calling reload.
        UserProfileController::resetForTests();
        SaveLoadHandler::LoadFromLocalData();
        return profile();
    }

    // Goes around the profile and writes the given entries as they are, so a test can choose the
    // version, leave entries out or add ones of its own.
    void writeContainer(const std::vector<SaveEntry>& entries) const {
        DiskSaveFileLayer().writeDurably(SaveLoadHandler::localDataPath(), encodeSaveContainer(entries));
    }

    // Copies the records themselves, not the pointers to them, so two lists compare by content and
    // stay usable after the profile they came from is reset.
    template <class R>
    static std::vector<R> recordsOf(const RecordSet<R>& set) {
        std::vector<R> out;
        const auto values = set.values();
        for (std::int32_t i = 0; i < values->count(); ++i) out.push_back(*values->get(i));
        return out;
    }

    fs::path folder;
    int spawned = 0;
};

TEST_F(ProfilePersistenceTest, AFirstStartGetsOneDefaultRecordPerTableRow) {
    SaveLoadHandler::LoadFromLocalData();
    auto& p = profile();
    EXPECT_EQ(p.currencyMap->count(), 4);
    EXPECT_EQ(p.getCurrencyMoney(CurrencyType::InvasionToken), 0);
    EXPECT_EQ(p.worldRecordSet->count(), 2);
    EXPECT_TRUE(p.GetWorldUnlocked("1"));
    EXPECT_FALSE(p.GetWorldUnlocked("2"));
    EXPECT_EQ(p.bankRecordSet->count(), 2);
    EXPECT_EQ(p.elevatorRecordSet->count(), 2);
    // Two worlds times three floor rows. The blocked row gets a record as well.
    EXPECT_EQ(p.floorRecordSet->count(), 6);
    EXPECT_TRUE(p.isFloorBlocked("2", 2));
    EXPECT_FALSE(p.isFloorBlocked("2", 3));
    EXPECT_EQ(p.GetSpaceshipRoomRecord("3")->level, 0);
    // The minimum date stands for a room that has no construction under way.
    EXPECT_EQ(p.GetSpaceshipRoomRecord("3")->endConstructionTime, Platform::DateTime::minValue());
    EXPECT_EQ(p.getGachaCount("gacha_premium"), 0);
    // The table's plain allowance.
    EXPECT_EQ(p.getDailyLimitRemaining(DailyLimitType::BountyMission_tickets), 3);
    EXPECT_EQ(p.mapID(), "1");
    EXPECT_EQ(p.tutorialProgressSeq->content(), "None");
    EXPECT_EQ(*p.weaponRecordSeq->content(), WeaponRecord{});
    EXPECT_EQ(p.statistics->content()->installTime, now());
    EXPECT_EQ(p.boostMultiplierSeq->count(), 0);
    EXPECT_FALSE(p.hasBoostSchedule(2));
    EXPECT_EQ(spawned, 1);
    // The load has already set the profile up, and a second setup is refused with an exception.
    EXPECT_THROW(p.initialize(), LumEngine::InvalidArgumentException);
}

TEST_F(ProfilePersistenceTest, ASavedProfileComesBackEqualInAFreshProfile) {
    SaveLoadHandler::LoadFromLocalData();
    auto& p = profile();
    // Thirty digits do not fit in 64 bits, so this amount would come back changed if it passed
    // through a machine integer on its way to the file.
    p.addMoney(CurrencyType::Soft, mpz_class("123456789012345678901234567890"));
    p.addMoney(CurrencyType::Hard, 40);
    p.unlockFloor("1", 2);
    p.setTowerToFloor("1", 1, Platform::Guid::tryParse("a1e29231-cf63-f0c5-e71d-98afd125a33a").value());
    p.setWarehouseMoney("2", 99);
    p.setBankManager("1", Platform::Guid::tryParse("00000000-0000-0000-0000-000000000001").value());
    p.increaseGachaCount("gacha_normal", 3);
    p.SetWorldUnlocked("2");
    p.SpaceshipRoomInitUpgrade("1", now() + Platform::TimeSpan::fromMinutes(30), Platform::TimeSpan::fromMinutes(30));
    p.ActivateBoost(*BoostInfoManager::get("3xboost45m"));
    p.SetMapID("2");
    MineWeaponItem equipped;
    equipped.id = "mine_2";
    equipped.level = 3;
    p.SetActiveMineWeapon(equipped);
    p.UpdateTutorialProgress("Tutorial5_ClickTower");
    ExpeditionRecord expedition;
    expedition.started = true;
    expedition.rewards = {"chest_1", "gems_5"};
    p.SetAllExpeditions({std::make_shared<const ExpeditionRecord>(expedition)});
    p.statistics->content()->userName = "Ari";
    // The id is fetched before the save and later compared with the loaded field itself.
    const Platform::Guid userId = p.statistics->content()->userId();
    p.BuyLimitedPurchaseIAP("bountyticketexpansion");
    p.UpdateSubscriptionEndTime("vip", now() + Platform::TimeSpan::fromDays(7));
    p.IncreasePlayerMultiplier(2, true);
    p.useDailyLimit(DailyLimitType::AdBoost_watchAd);
    saveNow();

    // Copies are taken now because reload replaces the profile. They are taken after the save, so
    // anything the save itself stamps into the statistics is part of the comparison.
    const auto floors = recordsOf(*p.floorRecordSet);
    const auto elevators = recordsOf(*p.elevatorRecordSet);
    const auto banks = recordsOf(*p.bankRecordSet);
    const auto rooms = recordsOf(*p.spaceShipRoomRecordSet);
    const auto boost = *p.boostMultiplierSeq->get(0);
    const StatisticsRecord statistics = *p.statistics->content();

    auto& loaded = reload();
    EXPECT_EQ(loaded.getCurrencyMoney(CurrencyType::Soft), mpz_class("123456789012345678901234567890"));
    EXPECT_EQ(loaded.getHardCurrencyMoney(), 40);
    EXPECT_EQ(recordsOf(*loaded.floorRecordSet), floors);
    EXPECT_EQ(recordsOf(*loaded.elevatorRecordSet), elevators);
    EXPECT_EQ(recordsOf(*loaded.bankRecordSet), banks);
    EXPECT_EQ(recordsOf(*loaded.spaceShipRoomRecordSet), rooms);
    EXPECT_EQ(loaded.getGachaCount("gacha_normal"), 3);
    EXPECT_TRUE(loaded.GetWorldUnlocked("2"));
    // Unlocking stamped the world with the current time. The test does not move the clock, so the
    // loaded time must match it exactly, with nothing rounded off.
    EXPECT_EQ(loaded.GetWorldRecord("2")->lastCollected, now());
    ASSERT_EQ(loaded.boostMultiplierSeq->count(), 1);
    EXPECT_EQ(*loaded.boostMultiplierSeq->get(0), boost);
    // The argument is the multiplier, here 3 from "3xboost45m".
    EXPECT_TRUE(loaded.hasBoostSchedule(3));
    EXPECT_EQ(loaded.mapID(), "2");
    // The slot holds the whole copy of the weapon; the other slots stay empty.
    ASSERT_TRUE(loaded.weaponRecordSeq->content()->mineWeapon);
    EXPECT_EQ(loaded.weaponRecordSeq->content()->mineWeapon->id, "mine_2");
    EXPECT_EQ(loaded.weaponRecordSeq->content()->mineWeapon->level, 3);
    EXPECT_EQ(loaded.weaponRecordSeq->content()->bankWeapon, nullptr);
    EXPECT_EQ(loaded.tutorialProgressSeq->content(), "Tutorial5_ClickTower");
    ASSERT_EQ(loaded.expeditionRecordCollection->count(), 1);
    EXPECT_EQ(*loaded.expeditionRecordCollection->get(0), expedition);
    EXPECT_EQ(spawned, 1);  // only the first start drew expeditions
    const StatisticsRecord& back = *loaded.statistics->content();
    EXPECT_EQ(back.userName, "Ari");
    EXPECT_EQ(back._userId, userId);
    EXPECT_EQ(back.ownedCash, statistics.ownedCash);
    EXPECT_EQ(back.timestamp, statistics.timestamp);
    EXPECT_EQ(back.totalLoginDay, statistics.totalLoginDay);
    EXPECT_EQ(loaded.GetIAPPurchasedTimes("bountyticketexpansion"), 1);
    EXPECT_TRUE(loaded.IsSubscribing("vip"));
    EXPECT_TRUE(loaded.NeedToGiveDailySubscriptionItems("vip"));
    EXPECT_EQ(loaded.GetTotalMultiplierAtTimeStamp(now()), 5);  // 3x boost + 2 bought idle
    EXPECT_EQ(loaded.getDailyLimitRemaining(DailyLimitType::AdBoost_watchAd), 1);
}

TEST_F(ProfilePersistenceTest, EverySaveWritesTheFifteenEntriesInOrderAlsoWhenEmpty) {
    SaveLoadHandler::LoadFromLocalData();
    // An empty collection must still produce its entry, or the list of names below would be one
    // short.
    profile().SetAllExpeditions({});
    saveNow();
    const auto bytes = DiskSaveFileLayer().read(SaveLoadHandler::localDataPath());
    ASSERT_TRUE(bytes);
    std::vector<std::string> names;
    for (const auto& entry : decodeSaveContainer(*bytes)) names.push_back(entry.name);
    // The version comes first, and the profile's entries follow in the order of
    // ProfileEntries::all.
    std::vector<std::string> expected{"Version"};
    for (const auto name : ProfileEntries::all) expected.emplace_back(name);
    EXPECT_EQ(names, expected);
    // The expected names are built from the same list the test checks against, so a renamed entry
    // would slip through the comparison above. The literals pin the first and last names to what
    // existing save files contain.
    EXPECT_EQ(expected[1], "currency.byte");
    EXPECT_EQ(expected.back(), "dailyLimit.byte");
}

TEST_F(ProfilePersistenceTest, SavedRecordsLayOverTheDefaultsOfChangedTables) {
    SaveLoadHandler::LoadFromLocalData();
    profile().unlockFloor("2", 1);
    profile().SetWorldUnlocked("2");
    saveNow();

    // World "2" left the tables, world "3" came.
    setWorlds({"1", "3"});
    // The reload makes defaults for worlds "1" and "3", then lays the saved records over them.
    // World "2" has no row any more but keeps its records, so a player loses nothing if it
    // returns.
    auto& p = reload();
    EXPECT_TRUE(p.GetWorldUnlocked("2"));
    EXPECT_TRUE(p.isFloorUnlocked("2", 1));
    EXPECT_FALSE(p.GetWorldUnlocked("3"));
    EXPECT_EQ(p.getFloorLevel("3", 3), 1);
    // Three worlds times three floors: defaults for "1" and "3", of which "1" is covered by saved
    // records, and the saved three of "2".
    EXPECT_EQ(p.floorRecordSet->count(), 9);

    // A second round shows that records without a table row are written again, not just tolerated
    // once on load.
    saveNow();
    EXPECT_TRUE(reload().isFloorUnlocked("2", 1));
}

TEST_F(ProfilePersistenceTest, OldTutorialPositionsFromTheTowerStepOnCountAsDone) {
    struct Case {
        std::string version;
        std::string saved;
        std::string progress;
    };
    // Under 1.3.0, steps from the tower step on become the finished marker, while the earlier
    // gacha step stays as it was. The same tower step saved by 1.4.0 is left alone, so the version
    // decides. A name that is no known step falls back to "None" and is logged.
    const std::vector<Case> cases = {
        {"1.3.0", "tutorial6_attachtower", "TotalTutorialNum"},
        {"1.3.0", "Tutorial7B_UpgradeTower", "TotalTutorialNum"},
        {"1.3.0", "tutorial2_gachaicon", "tutorial2_gachaicon"},
        {"1.4.0", "tutorial6_attachtower", "tutorial6_attachtower"},
        {"1.3.0", "NoSuchStep", "None"},
    };
    for (const Case& c : cases) {
        // Just two entries are written, so each load also has to manage with the other profile
        // entries absent.
        writeContainer({{"Version", Platform::BinarySerializer::serialize(c.version)},
                        {"tutorialRecord.byte", Platform::BinarySerializer::serialize(c.saved)}});
        EXPECT_EQ(reload().tutorialProgressSeq->content(), c.progress) << c.version << " " << c.saved;
    }
    EXPECT_TRUE(log.contains("NoSuchStep"));
}

TEST_F(ProfilePersistenceTest, AResetEmptiesTheProfileAndTheReloadRestoresTheSavedWorld) {
    SaveLoadHandler::LoadFromLocalData();
    profile().ActivateBoost(*BoostInfoManager::get("2xboost2h"));
    profile().SetMapID("2");
    saveNow();

    SaveLoadHandler::ResetLocalData();
    auto& p = profile();
    EXPECT_TRUE(log.contains("Clearing User Profile"));
    EXPECT_EQ(p.mapID(), "1");
    EXPECT_FALSE(p.hasBoostSchedule(2));
    // A reset leaves the collections empty and does not put the defaults back, unlike a first
    // start with its four currencies and two worlds.
    for (const std::int32_t count : {p.currencyMap->count(), p.gachaMap->count(), p.boostMultiplierSeq->count(),
                                     p.dailyLimitMap->count(), p.worldRecordSet->count(), p.floorRecordSet->count(),
                                     p.spaceShipRoomRecordSet->count()}) {
        EXPECT_EQ(count, 0);
    }

    // The reset emptied the memory but the saved file is still there, and loading fills the same
    // profile object, so p stays usable throughout.
    SaveLoadHandler::LoadFromLocalData();
    EXPECT_EQ(p.mapID(), "2");
    EXPECT_TRUE(p.hasBoostSchedule(2));
    EXPECT_EQ(p.worldRecordSet->count(), 2);
}

TEST_F(ProfilePersistenceTest, ASaveRefusedAtItsLastEntryLeavesNothingOfItInTheProfile) {
    SaveLoadHandler::LoadFromLocalData();
    profile().addMoney(CurrencyType::Soft, 500);
    profile().ActivateBoost(*BoostInfoManager::get("2xboost2h"));
    profile().SetMapID("2");
    saveNow();
    // After the profile's entries, one whose owner cannot read it: a text where a list is due.
    auto entries = decodeSaveContainer(*DiskSaveFileLayer().read(SaveLoadHandler::localDataPath()));
    // A serialized string cannot be read as a list of strings. Placed last, it lets the profile's
    // own entries be readable while the load as a whole still fails.
    entries.push_back({"last.byte", Platform::BinarySerializer::serialize(std::string("not a list"))});
    writeContainer(entries);
    // This owner exists to make the load fail: its load callback asks for a list and meets the
    // text. It has nothing to save or reset.
    SaveLoadHandler::registerOwner(SaveOwner::StoreTransactions,
                                   {.save = {},
                                    .load = [] { SaveLoadHandler::readSaveFileAs<std::vector<std::string>>("last.byte", {}); },
                                    .reset = {}});

    // Starting from a fresh profile means that any saved value found below can have come from the
    // failed load alone.
    UserProfileController::resetForTests();
    EXPECT_THROW(SaveLoadHandler::LoadFromLocalData(), Platform::SerializationError);
    auto& p = profile();
    // The file holds 500, a boost and map "2". Finding zero, no boost and map "1" shows that
    // values already read were not kept.
    EXPECT_EQ(p.getCurrencyMoney(CurrencyType::Soft), 0);
    EXPECT_EQ(p.boostMultiplierSeq->count(), 0);
    EXPECT_FALSE(p.hasBoostSchedule(2));
    EXPECT_EQ(p.mapID(), "1");
    // A new player's defaults, set up once.
    EXPECT_EQ(p.currencyMap->count(), 4);
    EXPECT_EQ(p.worldRecordSet->count(), 2);
    EXPECT_TRUE(log.exceptions().empty());
}

}  // namespace
}  // namespace ProfileTest
