/*
 * Checks how chests are rolled, stored, opened and saved. The tests replace the random roll with a
 * script, or use table rows whose tier holds a single weapon, so that the result is known. An
 * opening takes one chest from the list and gives its weapons to the collection, and both sides
 * are checked. A chest copies its number of rolls from the table when it is made, which is why the
 * order of table changes and chest creation matters in several tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/profile/save/SaveLoadHandler.h"
#include "tests/game/screens/chest/ChestFixture.h"

namespace ScreenTest {
namespace {

using namespace Brask::Quarvel;

// Adds to the chest fixture a way to script rolls and to write an opening as short texts.
class ChestControllerTest : public ChestFixture {
protected:
    // The ids of an opening's entries with their counts, as "id×count".
    static std::vector<std::string> shown(const std::vector<OpenedChestItem>& opened) {
        std::vector<std::string> out;
        for (const auto& entry : opened) out.push_back(entry.weaponInfo->weaponId + "x" + std::to_string(entry.count));
        return out;
    }
    // A roll answering ids in turn ("" for no weapon), then no weapon.
    static ChestItem::WeaponRoll scripted(std::vector<std::string> ids) {
        // The position is shared, so copies of the returned function go on in the same script
        // instead of each starting again at its first id.
        auto next = std::make_shared<std::size_t>(0);
        return [ids = std::move(ids), next]() -> WeaponInfoManager::Row {
            if (*next >= ids.size()) return nullptr;
            const std::string& id = ids[(*next)++];
            return id.empty() ? nullptr : WeaponInfoManager::instance()->get(id);
        };
    }
    static ChestItem chestRolling(std::int32_t times) {
        ChestItem chest(ChestTier::NormalChest);
        // Replaces the number of rolls the constructor took from the table, 2 for NormalChest in
        // this fixture.
        chest.rolltimes = times;
        return chest;
    }
};

TEST_F(ChestControllerTest, RepeatedWeaponsMergeAtTheEndAndEmptyRollsAreRetriedThenSkipped) {
    const std::string none;
    struct Case {
        const char* what;
        std::int32_t rolls;
        std::vector<std::string> script;
        std::vector<std::string> entries;
        bool skipLogged;
    } cases[] = {
        {"A B A", 3, {"m1", "e2", "m1"}, {"e2x1", "m1x2"}, false},
        {"A A A", 3, {"m1", "m1", "m1"}, {"m1x3"}, false},
        {"misses before a weapon", 2, {none, none, "b3", "f4"}, {"b3x1", "f4x1"}, false},
        {"a roll that never reaches a weapon", 2,
         {none, none, none, none, none, none, none, none, none, none, "m1"}, {"m1x1"}, true},
    };
    // In "A B A" the second m1 moves its entry behind e2, which gives e2x1, m1x2. A miss is
    // retried within the same roll: two misses before b3 cost nothing. After 10 misses a roll is
    // given up and logged, so in the last case the first roll uses up the ten empty answers and
    // the second one takes m1.
    for (const Case& c : cases) {
        log.clear();
        EXPECT_EQ(shown(chestRolling(c.rolls).OpenChest(scripted(c.script))), c.entries) << c.what;
        EXPECT_EQ(log.contains("NormalChest rolled no weapon 10 times"), c.skipLogged) << c.what;
    }
}

TEST_F(ChestControllerTest, TheTableRollWalksTheTiersAndFindsNothingWithoutARowOrAWeapon) {
    EXPECT_EQ(chests().GetChestWeaponReward("RareChest")->weaponId, "b3");
    EXPECT_EQ(chests().GetChestWeaponReward("LegendaryChest")->weaponId, "f4");
    // The fixture's weapons cover tiers 1 to 4, so a row that points to tier 6 finds none. The
    // second row has no shares to walk through.
    chestRow("NoTier", 1, {{Tier::tier6, 1.0F}});
    chestRow("NoShare", 1, {});
    for (const char* id : {"NoTier", "NoShare"}) EXPECT_EQ(chests().GetChestWeaponReward(id), nullptr) << id;
    // Every roll of the half-and-half tier stays within its two weapons.
    for (int i = 0; i < 20; ++i) {
        // This roll is really random, so the test can only say which weapons are possible, not
        // which one comes.
        const auto rolled = chests().GetChestWeaponReward("UncommonChest");
        ASSERT_NE(rolled, nullptr);
        EXPECT_TRUE(rolled->weaponId == "m1" || rolled->weaponId == "e2") << rolled->weaponId;
    }
}

TEST_F(ChestControllerTest, OneRecordStandsAmountTimesAndEachOpeningTakesOneThenRefuses) {
    const auto chest = std::make_shared<const ChestItem>(ChestTier::NormalChest);
    // One object fills three places in the list, and the same pointer is then opened three times.
    // Each opening must remove one place and not all that hold this pointer.
    chests().AddChest(chest, 3);
    addChests(ChestTier::RareChest);
    EXPECT_EQ(chests().chestSeq()->count(), 4);
    EXPECT_EQ(chests().normalChestSeq->count(), 3);
    EXPECT_EQ(chests().rareChestSeq->count(), 1);
    EXPECT_TRUE(chests().IsChestSeqEmpty(ChestTier::LegendaryChest));
    for (std::int32_t left = 2; left >= 0; --left) {
        ASSERT_TRUE(chests().OpenChest(chest).has_value());
        EXPECT_EQ(chests().normalChestSeq->count(), left);
    }
    // Every record gone: a fourth opening gives nothing more.
    EXPECT_FALSE(chests().OpenChest(chest).has_value());
    EXPECT_EQ(weapon("m1")->level, 4);  // 3 openings of 2 copies at 2 a level
    EXPECT_EQ(chests().chestSeq()->count(), 1);
    // A tier outside the enum is answered in two ways: GetSeq returns null, while IsChestSeqEmpty
    // throws.
    EXPECT_EQ(chests().GetSeq(static_cast<ChestTier>(7)), nullptr);
    EXPECT_THROW(static_cast<void>(chests().IsChestSeqEmpty(static_cast<ChestTier>(-1))),
                 LumEngine::ArgumentOutOfRangeException);
}

TEST_F(ChestControllerTest, AnOpeningThatWouldGiveNothingKeepsTheChestAndLogsTheDataError) {
    // RareChest's tier names no weapon; LegendaryChest has no row, so its chest rolls 0 times.
    ChestInfoManager::resetForTests();
    chestRow("RareChest", 1, {{Tier::tier6, 1.0F}});
    // The chests are made after the table was replaced, since the rolls are fixed at creation:
    // RareChest gets 1 and LegendaryChest, without a row, gets 0.
    addChests(ChestTier::RareChest);
    addChests(ChestTier::LegendaryChest);
    for (const char* line : {"RareChest gave no weapon in 1 rolls; the chest is kept",
                             "LegendaryChest gave no weapon in 0 rolls; the chest is kept"}) {
        log.clear();
        const ChestTier tier = std::string(line).starts_with("Rare") ? ChestTier::RareChest : ChestTier::LegendaryChest;
        EXPECT_FALSE(chests().OpenChest(chests().GetSeq(tier)->get(0)).has_value()) << line;
        // A refused opening must leave the chest in its tier's sequence, or the player would lose
        // it for nothing.
        EXPECT_EQ(chests().GetSeq(tier)->count(), 1) << line;
        EXPECT_TRUE(log.contains(line)) << line;
    }
    EXPECT_EQ(chests().chestSeq()->count(), 2);
}

TEST_F(ChestControllerTest, AnOpeningGivesEachEntryOnceAndKeepsTheWeaponAsItWas) {
    addChests(ChestTier::NormalChest);
    const WeaponItemPtr before = weapon("m1");
    const auto granted = chests().OpenChest(chests().chestSeq()->get(0));
    ASSERT_TRUE(granted.has_value());
    ASSERT_EQ(granted->size(), 1u);
    const ChestWeaponGrant& grant = granted->front();
    EXPECT_EQ(grant.opened.count, 2);
    // The grant carries the very record held before the opening, so a screen can show the old
    // level while the collection already answers with the new one.
    EXPECT_EQ(grant.before, before);
    EXPECT_TRUE(grant.levelGained);
    EXPECT_EQ(weapon("m1")->level, 2);
    // NormalChest gives 2 copies and a level costs 2, so the level rises to 2 and no copy is left.
    EXPECT_EQ(weapon("m1")->currentAmount, 0);

    // A weapon the collection lacks is added before its copies are given.
    weapons().resetWeaponData();
    addChests(ChestTier::RareChest);
    const auto added = chests().OpenChest(chests().chestSeq()->get(0));
    ASSERT_TRUE(added.has_value());
    ASSERT_EQ(added->size(), 1u);
    // b3 starts at level 1 and gets a single copy from RareChest, one short of a level, so the
    // copy stays in currentAmount.
    EXPECT_EQ(added->front().before->level, 1);
    EXPECT_FALSE(added->front().levelGained);
    EXPECT_EQ(weapon("b3")->currentAmount, 1);
}

TEST_F(ChestControllerTest, TheSaveKeepsTheListAndEachChestsRollsAsMade) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("chest-save-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    SaveLoadHandler::configure(folder, VersionCode(1, 4, 0));
    ChestController::registerSaveOwner();
    addChests(ChestTier::RareChest);
    chests().AddChest(std::make_shared<const ChestItem>(ChestTier::NormalChest), 2);
    // The table changes after the chests were made: they keep their rolls.
    ChestInfoManager::resetForTests();
    chestRow("NormalChest", 9, {{Tier::tier1, 1.0F}});

    // The request is only processed by the next call. Both must come before the reset, which
    // empties the list, so that the chests found afterwards can only come from the save.
    static_cast<void>(SaveLoadHandler::requestSaveGame(false));
    SaveLoadHandler::ProcessSaveRequest();
    SaveLoadHandler::ResetLocalData();
    EXPECT_EQ(chests().chestSeq()->count(), 0);
    SaveLoadHandler::LoadFromLocalData();

    ASSERT_EQ(chests().chestSeq()->count(), 3);
    // Builds the expected chests field by field, because the constructor that takes a tier would
    // read the changed table and give 9 rolls.
    const auto made = [](ChestTier tier, std::int32_t rolls) {
        ChestItem chest;
        chest.tier = tier;
        chest.rolltimes = rolls;
        return chest;
    };
    const std::vector<ChestItem> expected{made(ChestTier::RareChest, 1), made(ChestTier::NormalChest, 2),
                                          made(ChestTier::NormalChest, 2)};
    for (std::int32_t i = 0; i < 3; ++i) EXPECT_EQ(*chests().chestSeq()->get(i), expected[static_cast<std::size_t>(i)]) << i;
    // A chest made now does get 9 rolls, which proves that the table change took effect and that
    // the loaded chests kept their own 2.
    EXPECT_EQ(ChestItem(ChestTier::NormalChest).rolltimes, 9);
    // The save path is moved away before its folder is deleted, so later saves do not point into a
    // missing folder.
    SaveLoadHandler::configure(".", VersionCode(1, 4, 0));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ScreenTest
