/*
 * Exercises the profile's currency balances and its floor, bank, elevator, world and expedition
 * records through the controller's own calls. Several tests watch an update stream, because what
 * counts is which write sends a notification and which snapshot comes with it, as well as the
 * value left behind. Expected numbers lean on the small tables and empty records the fixture sets
 * up, so a change there moves the limits seen here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "tests/game/profile/ProfileFixture.h"

namespace ProfileTest {
namespace {

using Brask::Quarvel::CurrencyType;
using Brask::Quarvel::FloorRecord;
using Brask::Quarvel::RecordPtr;

class ProfileCurrencyAndRecordsTest : public ProfileFixture {};

// Spending more than the balance leaves 0, yet the full amount asked for is booked as spent: 200
// soft less 500 leaves 0 and counts 500. The same spending in hard currency leaves spentCash at 0.
TEST_F(ProfileCurrencyAndRecordsTest, MoneyIsFlooredAtZeroAndOnlySoftSpendingCounts) {
    struct Case {
        CurrencyType type;
        int balance;
        int reduce;
        int left;
        int spent;
    };
    for (const Case& c : std::vector<Case>{{CurrencyType::Soft, 200, 500, 0, 500},
                                           {CurrencyType::Hard, 200, 500, 0, 0},
                                           {CurrencyType::Soft, 900, 300, 600, 300}}) {
        // The counter is cleared for each case, since spentCash adds up and the last case expects
        // exactly 300.
        profile().statistics->content()->spentCash = 0;
        profile().currencyMap->set(static_cast<int>(c.type), c.balance);
        profile().reduceMoney(c.type, c.reduce);
        EXPECT_EQ(profile().getCurrencyMoney(c.type), c.left);
        EXPECT_EQ(profile().statistics->content()->spentCash, c.spent);
    }
    profile().addMoney(CurrencyType::GachaTicket, 5);
    // A negative addition is floored as well: 5 less 50 reads 0, not -45.
    profile().addMoney(CurrencyType::GachaTicket, -50);
    EXPECT_EQ(profile().getCurrencyMoney("GachaTicket"), 0);
    // Currency names match by exact case, so "soft" is an unknown name and throws.
    EXPECT_THROW((void)profile().getCurrencyMoney("soft"), LumEngine::InvalidArgumentException);
}

TEST_F(ProfileCurrencyAndRecordsTest, AnEqualWriteStillNotifies) {
    int updates = 0;
    const auto reg = profile().currencyMap->onUpdated().register_([&](const int&, const mpz_class&, const mpz_class&) { ++updates; });
    profile().addMoney(CurrencyType::Soft, -10);  // 0 stays 0
    EXPECT_EQ(updates, 1);
}

// The observer keeps the old record of each update. Its unlocked flag must still read false after
// the unlock, which holds because a setter puts a new record in place of the old one.
TEST_F(ProfileCurrencyAndRecordsTest, SettersReplaceRecordsAndKeepOldSnapshots) {
    std::vector<RecordPtr<FloorRecord>> previous;
    const auto reg = profile().floorRecordSet->onUpdated().register_(
        [&](const std::string&, const RecordPtr<FloorRecord>&, const RecordPtr<FloorRecord>& old) { previous.push_back(old); });
    profile().unlockFloor("1", 2);
    ASSERT_EQ(previous.size(), 1u);
    EXPECT_FALSE(previous[0]->unlocked);
    EXPECT_TRUE(profile().isFloorUnlocked("1", 2));

    profile().upgradeFloor("1", 2, 10);  // the monster level table has 5 rows
    EXPECT_EQ(profile().getFloorRecord("1", 2)->level, 5);
    // An upgrade by 0 is still a write: it sends the third update, after the unlock and the first
    // upgrade.
    profile().upgradeFloor("1", 2, 0);
    EXPECT_EQ(previous.size(), 3u);

    profile().setTowerToFloor("1", 2, Platform::Guid::tryParse("a1e29231-cf63-f0c5-e71d-98afd125a33a").value());
    EXPECT_TRUE(profile().isTowerExistInFloor("1", 2));
    // An empty Guid stands for no tower, so writing one clears the floor.
    profile().setTowerToFloor("1", 2, Platform::Guid());
    EXPECT_FALSE(profile().isTowerExistInFloor("1", 2));

    // World "1" has rows 1 to 3; a row without a record throws and none is created for it.
    EXPECT_THROW(profile().unlockFloor("1", 9), LumEngine::KeyNotFoundException);
}

// "1" is a prefix of "10", so a query matching on the start of a key would count 3 unlocked floors
// for world "1" instead of 1.
TEST_F(ProfileCurrencyAndRecordsTest, FloorQueriesCompareWholeWorldIds) {
    profile().unlockFloor("1", 1);
    profile().unlockFloor("10", 1);
    profile().unlockFloor("10", 2);
    EXPECT_EQ(profile().getTotalUnlockedFloorNum("1"), 1);
    EXPECT_EQ(profile().getTotalUnlockedFloorNum("10"), 2);
    // Row 1 answers true although it is already unlocked, row 2 because row 1 is unlocked, and row
    // 3 is false because row 2 is still locked.
    EXPECT_TRUE(profile().isNextLockedFloor("1", 1));
    EXPECT_TRUE(profile().isNextLockedFloor("1", 2));
    EXPECT_FALSE(profile().isNextLockedFloor("1", 3));
}

// Both worlds stand at bank level 0 here, yet the highest level reads 1. An upgrade is capped by
// the level table, so with no elevator rows the record stays at 0 while the highest again reads 1.
TEST_F(ProfileCurrencyAndRecordsTest, HighestLevelsAreNeverBelowOneAndElevatorStopsAtItsTable) {
    profile().updateBankRecord("1", [](Brask::Quarvel::BankRecord& bank) { bank.level = 0; });
    EXPECT_EQ(profile().GetHighestBankLevel(), 1);
    profile().upgradeElevator("10", 4);  // no elevator rows loaded
    EXPECT_EQ(profile().elevatorRecordSet->get("10")->level, 0);
    EXPECT_EQ(profile().GetHighestElevatorLevel(), 1);
}

TEST_F(ProfileCurrencyAndRecordsTest, TheCurrentWorldNotifiesOnlyOnAChange) {
    int updates = 0;
    const auto reg = profile().mapIDSeq->onUpdated().register_(
        [&](const int&, const std::string&, const std::string&) { ++updates; });
    // World "1" is already the current one in a fresh profile, so this write is dropped without a
    // notification.
    profile().SetMapID("1");
    EXPECT_EQ(updates, 0);
    profile().SetMapID("10");
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(profile().mapID(), "10");
    EXPECT_EQ(profile().getActiveSoftCurrencyType(), CurrencyType::Soft);
    // Moving to a world does not unlock it.
    EXPECT_FALSE(profile().GetWorldRecord("10")->unlocked);
    EXPECT_TRUE(profile().GetWorldRecord("1")->unlocked);
}

TEST_F(ProfileCurrencyAndRecordsTest, OpeningAWorldStartsItsIdleAccountAndExpeditionsAreReplaced) {
    EXPECT_EQ(profile().UnlockedWorldCount(), 1);
    profile().SetWorldUnlocked("10");
    EXPECT_EQ(profile().UnlockedWorldCount(), 2);
    // Unlocking stamps the collection time with the present, so idle earnings count from the
    // opening.
    EXPECT_EQ(profile().GetWorldRecord("10")->lastCollected, now());

    Brask::Quarvel::ExpeditionRecord waiting;
    Brask::Quarvel::ExpeditionRecord running;
    running.started = true;
    running.rewardCount = 2;
    // The active expedition is the started one, wherever it stands in the list. The call replaces
    // the whole list, so an empty one leaves nothing active.
    profile().SetAllExpeditions({std::make_shared<const Brask::Quarvel::ExpeditionRecord>(waiting),
                                 std::make_shared<const Brask::Quarvel::ExpeditionRecord>(running)});
    ASSERT_NE(profile().GetActiveExpedition(), nullptr);
    EXPECT_EQ(profile().GetActiveExpedition()->rewardCount, 2);
    profile().SetAllExpeditions({});
    EXPECT_EQ(profile().GetActiveExpedition(), nullptr);
}

}  // namespace
}  // namespace ProfileTest
