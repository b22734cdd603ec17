/*
 * Round-trips the saved profile records through BinarySerializer and checks that their fields
 * survive. Each record goes through roundTrip, which writes it behind a shared_ptr, reads it back
 * and hands over a copy. Some records are compared whole with their own equality; the others are
 * checked field by field, which also shows defaults that the test never set. No state is shared
 * between the two tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/profile/purchase/PurchaseRecord.h"
#include "game/profile/records/BankRecord.h"
#include "game/profile/records/ElevatorRecord.h"
#include "game/profile/records/ExpeditionRecord.h"
#include "game/profile/records/FloorRecord.h"
#include "game/profile/records/SpaceShipRoomRecord.h"
#include "game/profile/records/WorldRecord.h"
#include "game/profile/statistics/StatisticsRecord.h"
#include "framework/foundation/LumException.h"
#include "platform/serialization/BinarySerializer.h"

namespace {

using namespace Brask::Quarvel;
using Platform::BinarySerializer;

template <class R>
R roundTrip(const R& record) {
    // The record is copied into a shared_ptr because that is the form serialized and read back
    // here; the dereference then copies the result out before the temporary pointer goes.
    return *BinarySerializer::deserialize<std::shared_ptr<R>>(BinarySerializer::serialize(std::make_shared<R>(record)));
}

TEST(SavedRecordsTest, RecordsComeBackAsTheyWereWritten) {
    FloorRecord floor("2", 14, true);
    // About 1.2e29, far past the 64-bit limit of roughly 1.8e19, so a path that narrows the amount
    // to a machine integer would fail the comparison.
    floor.currentMoney = mpz_class("123456789012345678901234567890");
    floor.startUnblockTime = Platform::DateTime::maxValue();
    EXPECT_EQ(floor.key(), "2.14");
    EXPECT_EQ(roundTrip(floor), floor);

    ElevatorRecord elevator("1");
    elevator.warehouseCurrentMoney = 77;
    EXPECT_EQ(roundTrip(elevator), elevator);
    EXPECT_EQ(roundTrip(BankRecord("3")), BankRecord("3"));

    SpaceShipRoomRecord room("4", 2, Platform::DateTime(638'000'000'000'000'000));
    EXPECT_EQ(roundTrip(room), room);

    ExpeditionRecord expedition;
    expedition.started = true;
    expedition.rewards = {"currency 1 5"};
    EXPECT_TRUE(expedition.active());
    EXPECT_EQ(roundTrip(expedition), expedition);

    WorldRecord world("1", "Hard");
    // The boost hangs on a pointer, so the copy is first checked for null and then compared by its
    // pointee.
    world.adBoost = std::make_shared<const BoostMultiplierRecord>(BoostInfo{"2xboost2h", 2, 120, "2h"},
                                                                   Platform::DateTime(638'000'000'000'000'000));
    const WorldRecord back = roundTrip(world);
    EXPECT_TRUE(back.unlocked);
    EXPECT_EQ(back.level, 0);
    EXPECT_EQ(back.activeCurrencyType, CurrencyType::Hard);
    ASSERT_NE(back.adBoost, nullptr);
    EXPECT_EQ(*back.adBoost, *world.adBoost);
    // Currency names are matched by case: "Hard" was accepted above, "hard" throws.
    EXPECT_THROW(WorldRecord("2", "hard"), LumEngine::InvalidArgumentException);
}

TEST(SavedRecordsTest, PurchaseAndStatisticsRecordsKeepTheirDictionariesAndCounters) {
    PurchaseRecord purchase;
    purchase.incomeMultiplier = 2;
    purchase.singlePurchaseItemsBought["bountyticketexpansion"] = 3;
    purchase.UpdateSubscription("monthly", [](SubscriptionData& data) { data.isActive = true; });
    const PurchaseRecord back = roundTrip(purchase);
    EXPECT_EQ(back.incomeMultiplier, 2);
    EXPECT_EQ(back.singlePurchaseItemsBought.at("bountyticketexpansion"), 3);
    ASSERT_NE(back.subscriptionDictionary.at("monthly"), nullptr);
    EXPECT_TRUE(back.subscriptionDictionary.at("monthly")->isActive);
    // The callback set isActive alone, so this maxValue is the default of the entry that
    // UpdateSubscription created.
    EXPECT_EQ(back.subscriptionDictionary.at("monthly")->lastCollected, Platform::DateTime::maxValue());

    StatisticsRecord statistics(Platform::DateTime(638'000'000'000'000'000));
    statistics.spentCash = 500;
    const Platform::Guid id = statistics.userId();
    const StatisticsRecord again = roundTrip(statistics);
    EXPECT_EQ(again.spentCash, 500);
    EXPECT_EQ(again._userId, id);
    // Nothing here sets the login day; the constructor already counts the first one.
    EXPECT_EQ(again.totalLoginDay, 1);
}

}  // namespace
