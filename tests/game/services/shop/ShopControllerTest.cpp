/*
 * Follows a purchase from the request to the goods. BuyProductID() checks the row and then pays
 * from a balance, opens a message or buys nothing, while DeliverProduct() and DeliverBundle()
 * grant goods without asking for payment. The tests set up balances, the screen and the clock
 * through the fixture. They read the outcome from the profile, the confirmation popup, the queue
 * of received items and two logs.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/profile/inventory/InventoryController.h"
#include "game/services/dailyreward/DailyRewardController.h"
#include "game/services/shop/IAPController.h"
#include "game/services/shop/ShopController.h"
#include "game/services/shop/SubscriptionInfoManager.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "game/shell/numbers/CurrencyHelper.h"
#include "tests/game/services/shop/HeldBoosts.h"
#include "tests/game/services/shop/ShopFixture.h"

namespace {

using namespace Brask::Quarvel;

class ShopControllerTest : public ServicesTest::ShopFixture {
protected:
    static ShopController& shop() { return ShopController::instance(); }
    // Returns a copy, so a test may change its fields without touching the table. The id must
    // exist, since the look-up is dereferenced unchecked.
    static IapInfo row(const std::string& productId) { return *IapInfoManager::instance()->get(productId); }
    static std::int32_t boostsHeld(const std::string& id) { return ServicesTest::boostsHeld(id); }
    static std::string shownMessage() { return confirmation()->get("message").as<std::string>(); }
    // The product must have been delivered before, as the look-up expects an entry for it.
    static Platform::DateTime endOf(const std::string& productId) {
        return profile().purchaseRecordSeq->content()->subscriptionDictionary.at(productId)->endTime;
    }
    static Platform::TimeSpan days(double n) { return Platform::TimeSpan::fromDays(n); }
};

// The price is 50. A balance of exactly 50 is enough and drops to 0; with 49 neither the balance
// nor the held boosts change, and a message opens instead.
TEST_F(ShopControllerTest, AHardCurrencyPriceEqualToTheBalanceIsPaidAndOneShortAsksToVisitTheShop) {
    give(CurrencyType::Hard, 50);
    shop().BuyProductID("2xboost2h");
    EXPECT_EQ(balance(CurrencyType::Hard), 0);
    EXPECT_EQ(boostsHeld("2xboost2h"), 1);
    EXPECT_FALSE(confirmation()->pending());

    give(CurrencyType::Hard, 49);
    shop().BuyProductID("2xboost2h");
    EXPECT_EQ(balance(CurrencyType::Hard), 49);
    EXPECT_EQ(boostsHeld("2xboost2h"), 1);
    ASSERT_TRUE(confirmation()->pending());
    EXPECT_EQ(shownMessage(), LocalizationInfoManager::getString("Message_ErrorNotEnoughMoney"));
}

// What a row would grant is checked before anything is charged. The balance of 100 covers the
// price, so these purchases stop because of the goods, not for lack of money.
TEST_F(ShopControllerTest, ARowPaidFromTheBalanceThatWouldGrantNothingTakesNothing) {
    const struct {
        const char* productId;
        IAPRewardType reward;
        std::int32_t amount;
    } cases[] = {
        {"hc_nobundle", IAPRewardType::bundle, 1},       // no bundle row of that id
        {"hc_notower", IAPRewardType::tower, 1},         // no tower of that id
        {"hc_notrack", IAPRewardType::dailyreward, 7},   // no daily-reward track of that name
        {"hc_nothing", IAPRewardType::none, 1},          // nothing, not even a purchase count
        {"2xboost2h_none", IAPRewardType::boost, 0},     // a boost row granting none
    };
    give(CurrencyType::Hard, 100);
    for (const auto& c : cases) {
        // Starting from the boost row keeps its hard currency price in every case. Only the id,
        // reward type and amount differ.
        IapInfo info = row("2xboost2h");
        info.productId = c.productId;
        info.rewardType = c.reward;
        info.amount = c.amount;
        IapInfoManager::instance()->add(std::make_shared<const IapInfo>(info));
        log.clear();
        shop().BuyProductID(c.productId);
        EXPECT_EQ(balance(CurrencyType::Hard), 100) << c.productId;
        EXPECT_TRUE(log.contains(std::string("IAP row ") + c.productId + " grants nothing")) << c.productId;
        // The refusal goes to the log alone; the player gets no message.
        EXPECT_FALSE(confirmation()->pending()) << c.productId;
    }
    EXPECT_EQ(received()->queued(), 0U);
    EXPECT_EQ(boostsHeld("2xboost2h"), 0);
}

// The product "it_2xboost2h" grants the boost "2xboost2h". The 50 hard currency would pay for the
// plain row, so its staying at 50 shows that only tokens are charged.
TEST_F(ShopControllerTest, AnInvasionTokenRowGrantsTheItemAfterItsPrefixAndNamesTheCurrencyWhenShort) {
    give(CurrencyType::InvasionToken, 20);
    give(CurrencyType::Hard, 50);
    shop().BuyProductID("it_2xboost2h");
    EXPECT_EQ(balance(CurrencyType::InvasionToken), 0);
    EXPECT_EQ(balance(CurrencyType::Hard), 50);
    EXPECT_EQ(boostsHeld("2xboost2h"), 1);

    shop().BuyProductID("it_2xboost2h");
    EXPECT_EQ(boostsHeld("2xboost2h"), 1);
    ASSERT_TRUE(confirmation()->pending());
    EXPECT_NE(shownMessage().find(CurrencyHelper::localizedCurrencyType(CurrencyType::InvasionToken)),
              std::string::npos);
    // A "{0}" still in the text would mean that the currency's name was never put into the
    // message.
    EXPECT_EQ(shownMessage().find("{0}"), std::string::npos);
}

TEST_F(ShopControllerTest, ACostTypeWithoutACurrencyBuysNothingAndReadsNoBalance) {
    give(CurrencyType::Hard, 1000);
    // Calls BuyWithCurrency() directly, because BuyProductID() would send a dollar row to the
    // store and never reach this check.
    shop().BuyWithCurrency(row("hardcurrency_small"));
    shop().BuyProductID("gf_2xboost2h");
    EXPECT_EQ(balance(CurrencyType::Hard), 1000);
    EXPECT_EQ(boostsHeld("2xboost2h"), 0);
    EXPECT_EQ(received()->queued(), 0U);
    EXPECT_FALSE(confirmation()->pending());
    // The two complaints go to different logs: the one about USD to lumLog, the one about None to
    // log.
    EXPECT_TRUE(lumLog.contains("IAP Cost Type not supported: USD"));
    EXPECT_TRUE(log.contains("IAP Cost Type not supported: None"));
}

TEST_F(ShopControllerTest, AStoreRowWithoutAStoreShowsTheStoreMissingAndItsPriceInDollars) {
    shop().BuyProductID("hardcurrency_small");
    ASSERT_TRUE(confirmation()->pending());
    EXPECT_EQ(shownMessage(), LocalizationInfoManager::getString("Message_ErrorIAPNotAvailable"));
    EXPECT_EQ(IAPController::instance().FetchProductLocalizedPrice("hardcurrency_small"), "$0.99");
    EXPECT_EQ(IAPController::instance().FetchProductLocalizedPrice("DailyDelivery30DayNew"), "$9.99");
}

TEST_F(ShopControllerTest, AnActiveSubscriptionIsNotBoughtAgainAndAnEndedOneIs) {
    shop().DeliverProduct(row("DailyDelivery30DayNew"));
    ASSERT_TRUE(profile().IsSubscribing("DailyDelivery30DayNew"));
    shop().BuyProductID("DailyDelivery30DayNew");
    // With no store set up, an attempt to buy opens the store-missing message. No message
    // therefore means that the request stopped earlier, at the running subscription. After 31 days
    // the 30 day subscription has ended, and the same message shows that the purchase was tried.
    EXPECT_FALSE(confirmation()->pending());

    advanceClock(days(31).totalSeconds());
    shop().BuyProductID("DailyDelivery30DayNew");
    EXPECT_TRUE(confirmation()->pending());
}

// A delivery extends from the paid end if that is still ahead, otherwise from now. Three
// deliveries on the same day therefore end on day 30, 60 and 90.
TEST_F(ShopControllerTest, ASubscriptionRunsOnFromALaterPaidEndForRowsAndBundleItemsAlike) {
    const Platform::DateTime start = now();
    shop().DeliverProduct(row("DailyDelivery30DayNew"));
    EXPECT_EQ(endOf("DailyDelivery30DayNew"), start + days(30));
    shop().DeliverProduct(row("DailyDelivery30DayNew"));
    EXPECT_EQ(endOf("DailyDelivery30DayNew"), start + days(60));

    // The bundle's 30 days count from the paid end, not from now.
    shop().DeliverProduct(row("popuppackage3"));
    EXPECT_EQ(endOf("DailyDelivery30DayNew"), start + days(90));

    // Once ended, from now.
    advanceClock(days(100).totalSeconds());
    shop().DeliverProduct(row("DailyDelivery30DayNew"));
    // Day 100 lies past the paid end on day 90, so the new end is day 130. Counting on from the
    // old end would give day 120.
    EXPECT_EQ(endOf("DailyDelivery30DayNew"), now() + days(30));
}

TEST_F(ShopControllerTest, ABundleGrantsEachItemAndQueuesThemUnderItsName) {
    // The chest screen does not show received items, so all of them stay in the queue and can be
    // counted.
    goTo(TzState::Quarvel_Chest);
    shop().DeliverProduct(row("starterbundle"));
    EXPECT_EQ(balance(CurrencyType::Hard), 500);
    EXPECT_EQ(profile().purchaseRecordSeq->content()->incomeMultiplier, 2);
    EXPECT_EQ(boostsHeld("2xboost2h"), 2);
    EXPECT_EQ(received()->queued(), 4U);
    // The bundle counts as one purchase under its own id, however many items it grants.
    EXPECT_EQ(profile().GetIAPPurchasedTimes("starterbundle"), 1);

    shop().DeliverProduct(row("popuppackage0"));
    EXPECT_EQ(profile().purchaseRecordSeq->content()->idleCashMultiplier, 2);
}

TEST_F(ShopControllerTest, ABundleItemNoRuleKnowsIsLoggedAndTheOthersAreStillGranted) {
    // Passed straight to DeliverBundle(), so it needs no entry in the bundle table. The one valid
    // item comes last, which proves that the three failures before it do not end the loop.
    BundleInfo bundle;
    bundle.bundleId = "odd";
    bundle.list = {{"forever3xincome", 1, IAPRewardType::nonconsumable, {}, {}},
                   {"NoSuchChest", 1, IAPRewardType::chest, {}, {}},
                   {"x", 1, IAPRewardType::dailyreward, {}, {}},
                   {"Hard", 70, IAPRewardType::hardcurrency, {}, {}}};
    shop().DeliverBundle(bundle);
    EXPECT_EQ(balance(CurrencyType::Hard), 70);
    EXPECT_TRUE(log.contains("IAP Fail! Item not implemented. ID: forever3xincome"));
    EXPECT_TRUE(log.contains("IAP Fail! Item not implemented. Type: dailyreward"));
    EXPECT_TRUE(log.contains("NoSuchChest"));
}

TEST_F(ShopControllerTest, OneTimePurchasesCountEachDeliveryUnsupportedRewardTypesIncluded) {
    shop().DeliverProduct(row("bountyticketexpansion"));
    shop().DeliverProduct(row("bountyticketexpansion"));
    EXPECT_EQ(profile().GetIAPPurchasedTimes("bountyticketexpansion"), 2);

    // Delivery counts the purchase even when the reward type grants nothing. BuyProductID() is
    // stricter and refuses such a row when it is paid from a balance.
    shop().DeliverProduct(row("supporter_thanks"));
    EXPECT_EQ(profile().GetIAPPurchasedTimes("supporter_thanks"), 1);
    EXPECT_TRUE(log.contains("Shop Controller Not Supported for IAPRewardType:none"));

    // The "gf_" prefix is dropped like "it_", so the plain boost is granted. BuyProductID() buys
    // nothing for this row, as its cost type is None, but delivery does not look at the cost.
    shop().DeliverProduct(row("gf_2xboost2h"));
    EXPECT_EQ(profile().GetIAPPurchasedTimes("gf_2xboost2h"), 1);
    EXPECT_EQ(boostsHeld("2xboost2h"), 1);

    give(CurrencyType::GachaTicket, 0);
    shop().DeliverProduct(row("gachaticket_pack"));
    EXPECT_EQ(balance(CurrencyType::GachaTicket), 0);
    EXPECT_TRUE(log.contains("Shop Controller Not Supported for IAPRewardType:currency"));
}

TEST_F(ShopControllerTest, ADailyRewardProductAddsItsDaysToThePremiumTrack) {
    shop().DeliverProduct(row("premiumdailyreward"));
    EXPECT_EQ(DailyRewardController::instance().record(DailyRewardType::PremiumDailyReward)->availableQuota, 7);
    EXPECT_EQ(received()->queued(), 1U);
}

TEST_F(ShopControllerTest, TheReceivedItemsShowOnlyOnTheBattleShopAndInvasionScreens) {
    const struct {
        TzState state;
        bool shows;
    } cases[] = {{TzState::Quarvel_Chest, false}, {TzState::Quarvel_WorldMap, false},
                 {TzState::Quarvel_Shop, true},   {TzState::Quarvel_Battle, true}};
    for (const auto& each : cases) {
        // The panel keeps its queue and shown item between rounds, so it is reset to make each
        // count start from zero.
        ConfirmReceiveInventoryPopupUIPanel::resetForTests();
        goTo(each.state);
        frame();
        shop().DeliverProduct(row("NormalChest"));
        EXPECT_EQ(received()->shown().has_value(), each.shows) << LumEngine::enumName(each.state);
        // An item on show has left the queue, hence 0 where the screen shows it and 1 where it has
        // to wait.
        EXPECT_EQ(received()->queued(), each.shows ? 0U : 1U) << LumEngine::enumName(each.state);
    }
}

// The reward can be asked for by enum value or by product id, and the id matches whatever its
// letter case. A value or id that is no daily delivery gives an empty text instead of failing.
TEST(SubscriptionInfoManagerTest, EachDailyDeliveryHasItsRewardAndAnyOtherIdNone) {
    EXPECT_EQ(SubscriptionInfoManager::getReward(SubscriptionType::DailyDelivery30DayNew), "hardcurrency(Hard, 200)");
    EXPECT_EQ(SubscriptionInfoManager::getReward(SubscriptionType::SmallDailyDelivery30DayNew),
              "hardcurrency(Hard, 100)");
    EXPECT_EQ(SubscriptionInfoManager::getReward(static_cast<SubscriptionType>(7)), "");
    EXPECT_EQ(SubscriptionInfoManager::getReward("smalldailydelivery30daynew"), "hardcurrency(Hard, 100)");
    EXPECT_EQ(SubscriptionInfoManager::getReward("DailyDelivery30DayNew"), "hardcurrency(Hard, 200)");
    EXPECT_EQ(SubscriptionInfoManager::getReward("double30invasiontoken"), "");
}

}  // namespace
