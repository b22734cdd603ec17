/*
 * Checks how rewards turn into items, currency, chests and popup lines. There are two ways in:
 * dispatchReward takes a typed reward and throws on an unknown chest tier or currency, while
 * dispatchRewardString parses a command text and answers bad input with false and one logged
 * error. Tests read the effects back from the profile balance, the item sequences, the recorded
 * chests and the popup queue.
 */
#include <gtest/gtest.h>

#include "tests/game/profile/inventory/InventoryFixture.h"

namespace InventoryTest {
namespace {

using namespace Brask::Quarvel;

class RewardDispatchTest : public InventoryFixture {
protected:
    static std::int64_t balance(CurrencyType type) { return profile().getCurrencyMoney(type).get_si(); }
};

TEST_F(RewardDispatchTest, ThreeTowersOfOneRewardAreThreeItemsAndOnePopupLine) {
    // The last argument decides whether the reward is queued in the received-items popup; the
    // calls with false below leave that queue empty.
    EXPECT_TRUE(inventory().dispatchReward(IAPRewardType::tower, "T1", 3, true));
    const auto all = towers();
    ASSERT_EQ(all.size(), 3U);
    EXPECT_NE(all[0]->itemID, all[1]->itemID);
    EXPECT_NE(all[1]->itemID, all[2]->itemID);
    EXPECT_EQ(received(), (std::vector<Received>{{"T1", IAPRewardType::tower, 3}}));
    EXPECT_TRUE(inventory().collectionMap()->containsKey("T1"));
    EXPECT_TRUE(galleryRaised());
}

TEST_F(RewardDispatchTest, EachHandledKindGrantsItsReward) {
    EXPECT_TRUE(inventory().dispatchReward(IAPRewardType::hardcurrency, "Hard", 200, false));
    EXPECT_TRUE(inventory().dispatchReward(IAPRewardType::currency, "gachaticket", 4, false));
    EXPECT_TRUE(inventory().dispatchReward(IAPRewardType::boost, "2xboost2h", 2, false));
    EXPECT_TRUE(inventory().dispatchReward(IAPRewardType::instantcash, "InstantCash1d", 1, false));
    EXPECT_TRUE(inventory().dispatchReward(IAPRewardType::chest, "RareChest", 2, false));
    EXPECT_EQ(balance(CurrencyType::Hard), 200);
    EXPECT_EQ(balance(CurrencyType::GachaTicket), 4);
    // The sequence counts items and not quantities: the two 2xboost2h are one entry and the
    // instant cash is the other.
    EXPECT_EQ(inventory().boostInventoryItemSeq->count(), 2);
    EXPECT_EQ(chests, (std::vector<std::pair<ChestTier, std::int32_t>>{{ChestTier::RareChest, 2}}));
    EXPECT_TRUE(received().empty());
}

TEST_F(RewardDispatchTest, KindsNotGrantedHereReturnFalse) {
    EXPECT_FALSE(inventory().dispatchReward(IAPRewardType::bundle, "b", 1, false));
    // Checked before the subscription call, this shows that a bundle is refused without an error,
    // whereas a subscription is refused and logged.
    EXPECT_TRUE(log.errors().empty());
    EXPECT_FALSE(inventory().dispatchReward(IAPRewardType::subscription, "s", 1, true));
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Unhandled Reward Type: subscription"});
    EXPECT_TRUE(received().empty());
}

TEST_F(RewardDispatchTest, UnknownChestTiersAndCurrenciesAreDataErrors) {
    // "rarechest" differs from the valid "RareChest" only in case, so chest tier names are matched
    // exactly.
    EXPECT_THROW(inventory().dispatchReward(IAPRewardType::chest, "rarechest", 1, true),
                 LumEngine::InvalidArgumentException);
    EXPECT_THROW(inventory().dispatchReward(IAPRewardType::currency, "Gold", 1, true),
                 LumEngine::InvalidArgumentException);
    // Both calls asked for a popup line, so the empty lists show that the exception comes before
    // anything is granted or queued.
    EXPECT_TRUE(chests.empty());
    EXPECT_TRUE(received().empty());
}

TEST_F(RewardDispatchTest, ARewardCommandIsParsedAndQueued) {
    // The space after the comma is optional, and "Tower" is accepted for the kind tower, so the
    // kind's case does not matter here. A command has no popup flag; its rewards are queued, and
    // the hard currency line carries "SUPER_CASH" and not the argument "Hard".
    EXPECT_TRUE(inventory().dispatchRewardString("hardcurrency(Hard, 200)"));
    EXPECT_TRUE(inventory().dispatchRewardString("Tower(T2,1)"));
    EXPECT_EQ(balance(CurrencyType::Hard), 200);
    EXPECT_EQ(towers().size(), 1U);
    EXPECT_EQ(received(), (std::vector<Received>{{"SUPER_CASH", IAPRewardType::hardcurrency, 200},
                                                 {"T2", IAPRewardType::tower, 1}}));
}

TEST_F(RewardDispatchTest, CommandsFromOutsideWithBadPartsGrantNothing) {
    // The amounts cover zero, negative, trailing letters, a missing part and 99999999999, which
    // exceeds the 32-bit limit of 2147483647. The rest are unknown ids, kinds that cannot be
    // granted and text that is no command. BigChest and Gold, which would throw from
    // dispatchReward, must end as false here.
    for (const char* command :
         {"hardcurrency(Hard, 0)", "hardcurrency(Hard, -50)", "hardcurrency(Hard, 12abc)", "hardcurrency(Hard)",
          "hardcurrency(Hard, 99999999999)", "tower(Nope, 1)", "boost(notaboost, 1)", "instantcash(InstantCashSoon, 1)",
          "chest(BigChest, 1)", "currency(Gold, 5)", "subscription(s, 1)", "wizard(Hard, 1)", "no command"}) {
        // Clearing the log in each round makes the count of 1 apply to a single command.
        log.clear();
        EXPECT_FALSE(inventory().dispatchRewardString(command)) << command;
        EXPECT_EQ(log.errors().size(), 1U) << command;
    }
    EXPECT_EQ(balance(CurrencyType::Hard), 0);
    EXPECT_EQ(inventory().itemSet->count(), 0);
    EXPECT_TRUE(chests.empty());
    EXPECT_TRUE(received().empty());
}

}  // namespace
}  // namespace InventoryTest
