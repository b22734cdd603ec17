/*
 * Drives the shop panel by state changes, clicks and direct updates, then checks which sections
 * show, which rows the lists hold and what the item views display. ShopScreenTest runs without a
 * store, so sections that need one stay hidden. ReadyShopScreenTest derives from it, configures a
 * scripted store over the panel already made and opens the shop. The panel, the controllers and
 * the tables are process-wide objects, so the fixture resets them before and after each test, and
 * a view fetched from the panel must not be kept beyond its test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/host/time/SynchronizedTime.h"
#include "framework/ui/binder/BinderProperty.h"
#include "game/mine/idle/IdleCashController.h"
#include "game/modes/invasion/InvasionShopViewMaker.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/services/shop/IAPController.h"
#include "game/services/shop/InvasionShopItemViews.h"
#include "game/services/shop/ShopController.h"
#include "game/services/shop/popups/ConfirmPurchasePopupUIPanel.h"
#include "game/services/shop/ShopState.h"
#include "game/services/shop/ShopUIPanel.h"
#include "game/shell/data/rows/BundleInfo.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "platform/TimeSpan.h"
#include "platform/store/ScriptedInAppStore.h"
#include "tests/game/mine/MineFixture.h"
#include "tests/game/services/ServicesSingletons.h"
#include "tests/game/services/shop/HeldBoosts.h"
#include "tests/support/PanelKeys.h"

namespace {

using namespace Brask::Quarvel;
using namespace PanelTest;
using LumHost::UI::ActiveInactiveState;

// The shop over a new player's profile and the sample product and bundle
// tables, the game flow running; the store is not set up.
class ShopScreenTest : public MineTest::MineFixture {
protected:
    // The reset comes before the loading, so that nothing left by an earlier test meets the new
    // rows. Ending in Quarvel_Battle gives each test the same known state to start from.
    ShopScreenTest() {
        ServicesTest::resetServicesSingletons();
        MineTest::loadSampleTable<IapInfoManager>();
        MineTest::loadSampleTable<BundleInfoManager>();
        IapInfoManager::instance()->onLoadComplete();
        installShopState();
        initMachine();
        goTo(TzState::Quarvel_Battle);
    }
    // The tables are emptied here as well because their managers outlive the fixture; rows left in
    // them would be visible to the next test.
    ~ShopScreenTest() override {
        ServicesTest::resetServicesSingletons();
        IapInfoManager::resetForTests();
        BundleInfoManager::resetForTests();
    }

    static ShopUIPanel& shop() { return *ShopUIPanel::instance(); }
    static bool shown(const std::string& section) { return shop().section(section)->enabled(); }
    // The ids come out in display order, so comparing the result with a literal list checks the
    // order as well as the contents.
    static std::vector<std::string> idsOf(const ShopUIPanel::ItemList& list) {
        std::vector<std::string> ids;
        for (const IAPItemUIPtr& view : list.elements()) ids.push_back(view->info.productId);
        return ids;
    }
    // This overload reads the data rows behind a list, the one above the views made from them.
    // Checking both, as the bundle tests do, shows that the views have followed the rows.
    static std::vector<std::string> idsOf(const ShopUIPanel::Rows& rows) {
        std::vector<std::string> ids;
        for (std::int32_t i = 0; i < rows.count(); ++i) ids.push_back(rows.get(i).productId);
        return ids;
    }
    // The result is null in two cases: no view has the id, or the view with that id is not a View.
    // Callers therefore assert on it before using it.
    template <class View>
    static std::shared_ptr<View> viewOf(const ShopUIPanel::ItemList& list, const std::string& productId) {
        for (const IAPItemUIPtr& view : list.elements()) {
            if (view->info.productId == productId) return std::dynamic_pointer_cast<View>(view);
        }
        return nullptr;
    }
    // The result of get is dereferenced unchecked, so the id has to be one of the loaded sample
    // rows.
    static IapInfo row(const std::string& productId) { return *IapInfoManager::instance()->get(productId); }
    // The default quota of 0 stands for a premium track that has nothing left to claim; pass a
    // positive quota for one that can be claimed.
    static DailyRewardRecord record(DailyRewardType type, Platform::DateTime claimed, std::int32_t quota = 0) {
        DailyRewardRecord made;
        made.type = type;
        made.lastTimeStamp = claimed;
        made.availableQuota = quota;
        return made;
    }
};

// Four of the states return to themselves. Quarvel_Chest falls back to the world map, and the
// tower inventory and bounty missions fall back to the battle, so back is not simply the previous
// state.
TEST_F(ShopScreenTest, BackReturnsToTheScreenTheShopWasOpenedFrom) {
    struct Case {
        TzState from;
        TzState back;
    } cases[] = {
        {TzState::Quarvel_Battle, TzState::Quarvel_Battle},
        {TzState::Quarvel_Gacha, TzState::Quarvel_Gacha},
        {TzState::Quarvel_SpaceShip, TzState::Quarvel_SpaceShip},
        {TzState::Quarvel_WorldMap, TzState::Quarvel_WorldMap},
        {TzState::Quarvel_Chest, TzState::Quarvel_WorldMap},
        {TzState::Quarvel_TowerInventory, TzState::Quarvel_Battle},
        {TzState::Quarvel_BountyMission, TzState::Quarvel_Battle},
    };
    for (const Case& c : cases) {
        // Names the state in any failure message, since all cases share the same assertions.
        SCOPED_TRACE(LumEngine::enumName(c.from));
        goTo(c.from);
        goTo(TzState::Quarvel_Shop);
        // An assertion that ends the test, because the cancel click below only means something
        // while the shop is the current state.
        ASSERT_EQ(current(), TzState::Quarvel_Shop);
        EXPECT_TRUE(shop().enabled());
        click(shop(), "cancel");
        EXPECT_EQ(current(), c.back);
        EXPECT_FALSE(shop().enabled());
    }
    // The back key takes the same way.
    goTo(TzState::Quarvel_Chest);
    goTo(TzState::Quarvel_Shop);
    // Calls the state's handler directly instead of clicking. Starting from the chest makes the
    // check telling: a plain step back would end in Quarvel_Chest, not Quarvel_WorldMap.
    ShopState::instance()->PhysicalBackButton();
    EXPECT_EQ(current(), TzState::Quarvel_WorldMap);
}

TEST_F(ShopScreenTest, DuringTheTutorialTheShopLeadsToTheMine) {
    // The hook has to answer before the shop is entered. Coming from the world map separates this
    // redirect from the back rule, which would have led to Quarvel_WorldMap.
    shellGame().tutorialActive = [] { return true; };
    goTo(TzState::Quarvel_WorldMap);
    goTo(TzState::Quarvel_Shop);
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
}

TEST_F(ShopScreenTest, TheScrollPositionArrivesTwoFramesAfterThePageShows) {
    const auto* const key = LumHost::UI::BinderProperty::yPositionProperty;
    const auto position = [key] { return shop().scrollView()->get(key).as<float>(); };
    // Goes to the state machine itself in order to hand over a ShopStateParam with the wanted
    // position.
    DevStateMachine::instance().goToState(TzState::Quarvel_Shop, std::make_shared<ShopStateParam>(0.45f));
    EXPECT_TRUE(shop().enabled());
    // Asks whether the key exists instead of reading a value, which tells "not yet set" apart from
    // a position of 0. The panel is already enabled at this point, one step ahead of its scroll
    // position.
    EXPECT_FALSE(shop().scrollView()->containsKey(key));
    frame();
    EXPECT_FALSE(shop().scrollView()->containsKey(key));
    frame();
    EXPECT_FLOAT_EQ(position(), 0.45f);

    // One click takes the position from 0.45 straight to 0, the end of the range, not down by a
    // step.
    click(shop(), "ScrollView.arrowDown");
    EXPECT_FLOAT_EQ(position(), 0.0f);
}

TEST_F(ShopScreenTest, WithoutTheStoreOnlyTheSectionsPaidFromTheBalanceShow) {
    goTo(TzState::Quarvel_Shop);
    EXPECT_TRUE(shown("Warning"));
    for (const char* hidden : {"SuperCash", "Bundle", "MissionAid", "Subscription", "Restore"}) {
        EXPECT_FALSE(shown(hidden)) << hidden;
    }
    for (const char* stays : {"Boosts", "InstantCash", "Chest", "DailyReward"}) EXPECT_TRUE(shown(stays)) << stays;
    // The premium track without quota would be bought, which needs the store.
    EXPECT_TRUE(shop().standardDailyReward()->enabled());
    // A new player has no premium quota, so the track could only offer a purchase; the standard
    // track costs nothing and stays.
    EXPECT_FALSE(shop().premiumDailyReward()->enabled());
}

TEST_F(ShopScreenTest, TheListsHoldTheShopRowsOfTheirCategoriesInIndexOrder) {
    using Ids = std::vector<std::string>;
    EXPECT_EQ(idsOf(*shop().superCashSeq()), (Ids{"hardcurrency_small", "hardcurrency_medium", "hardcurrency_large"}));
    // Rows paid in tokens belong to the invasion shop.
    EXPECT_EQ(idsOf(*shop().boostsSeq()), (Ids{"2xboost2h", "3xboost4h"}));
    EXPECT_EQ(idsOf(*shop().instantCashSeq()), (Ids{"InstantCash30m", "InstantCash2h"}));
    EXPECT_EQ(idsOf(*shop().chestSeq()), (Ids{"NormalChest", "RareChest"}));
    EXPECT_EQ(idsOf(*shop().subscriptionSeq()), (Ids{"DailyDelivery30DayNew", "SmallDailyDelivery30DayNew"}));
    EXPECT_EQ(idsOf(*shop().missionAidSeq()), (Ids{"bountyticketexpansion"}));
    // Towers, daily rewards and the others are not listed; a row hidden from the shop is not either.
    EXPECT_EQ(shop().lookup()[IAPUICategory::Tower].size(), 1u);
    // The bundle rows are empty until Refresh runs, unlike the other lists, which are filled as
    // soon as the panel exists. Tests that look for a bundle without opening the shop have to call
    // Refresh first.
    EXPECT_EQ(idsOf(*shop().bundleSeq()), Ids{});
    shop().Refresh();
    EXPECT_EQ(idsOf(*shop().bundleSeq()), Ids{"starterbundle"});
    EXPECT_EQ(idsOf(*shop().bundleList()), Ids{"starterbundle"});
}

TEST_F(ShopScreenTest, TheItemViewsShowTheirRowsContents) {
    // Sets the idle income the instant-cash amounts are computed from. At 10 a second, 30 minutes
    // give 1800 x 10 = 18000; at 20 the same row gives 36000.
    IdleCashController::instance().gameTotalIdleCash->setContent(BigIntFloat(mpz_class(10)));
    const auto boost = IAPItemUI::make<BoostIAPItemUI>(row("2xboost2h"));
    EXPECT_EQ(text(*boost, "multiplier"), "x2");
    EXPECT_EQ(text(*boost, "content"), "2h");
    EXPECT_EQ(text(*boost, "btn.cost"), "50");
    EXPECT_EQ(text(*boost, "icon.spriteName"), "iap_boost_1");

    const auto cash = IAPItemUI::make<InstantCashIAPItemUI>(row("InstantCash30m"));
    EXPECT_EQ(text(*cash, "duration"), "30m");
    // The expected text is made with the game's own formatter, so the check is on the amount and
    // does not depend on how large numbers are abbreviated.
    EXPECT_EQ(text(*cash, "amount"), BigIntHelper::toDisplayString(mpz_class(18000)));
    // The amount follows the game's idle income.
    IdleCashController::instance().gameTotalIdleCash->setContent(BigIntFloat(mpz_class(20)));
    // The view is not rebuilt between the two checks: it has to pick up the new income by itself.
    EXPECT_EQ(text(*cash, "amount"), BigIntHelper::toDisplayString(mpz_class(36000)));

    const auto pack = IAPItemUI::make<SuperCashIAPItemUI>(row("hardcurrency_small"));
    // Read as an integer, because the property holds the number itself and not a text.
    EXPECT_EQ(pack->get("content").as<std::int32_t>(), 100);
    // With no store there is no price for the pack, and the key is missing altogether, not present
    // with an empty text.
    EXPECT_FALSE(pack->containsKey("btn.cost"));

    const auto aid = IAPItemUI::make<MissionAidIAPItemUI>(row("bountyticketexpansion"));
    // Without a store the mission aid still shows a bare number. Once the store is configured the
    // same property carries the store's text, "$1.99", as the ready fixture's test checks.
    EXPECT_EQ(text(*aid, "icon.cost"), "1.99");
    // The picture is the buy button.
    EXPECT_TRUE(aid->containsKey("icon.leftClickCallback"));
}

TEST_F(ShopScreenTest, ABoughtBundleLeavesTheListAndAMissionAidHidesForGood) {
    shop().Refresh();
    ASSERT_EQ(idsOf(*shop().bundleSeq()), std::vector<std::string>{"starterbundle"});
    // The view is fetched before the purchase and kept, so the later check shows that this same
    // object was disabled and not merely replaced in the list.
    const auto aid = viewOf<MissionAidIAPItemUI>(*shop().missionAidList(), "bountyticketexpansion");
    ASSERT_TRUE(aid);
    EXPECT_TRUE(aid->enabled());

    // Each one-time purchase changes the purchase record, which refreshes the shop.
    profile().BuyLimitedPurchaseIAP("starterbundle");
    // The row and the view of the bundle both have to go. No Refresh is called here: the change of
    // the purchase record has to bring it about.
    EXPECT_TRUE(shop().bundleSeq()->count() == 0);
    EXPECT_TRUE(idsOf(*shop().bundleList()).empty());
    profile().BuyLimitedPurchaseIAP("bountyticketexpansion");
    EXPECT_FALSE(aid->enabled());
    EXPECT_FALSE(shown("MissionAid"));
}

TEST_F(ShopScreenTest, ASubscriberCollectsTheDailyDeliveryOnceADay) {
    const std::string id = "DailyDelivery30DayNew";
    // An end time in the future is what makes the player a subscriber; no purchase is made. It
    // also brings up the Subscription section, which stays hidden from others while there is no
    // store.
    profile().UpdateSubscriptionEndTime(id, SynchronizedTime::now() + Platform::TimeSpan::fromDays(30));
    const auto view = viewOf<SubscriptionIAPItemUI>(*shop().subscriptionList(), id);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->enabled());
    // Inactive is the look of a running subscription; active is the one that offers it for sale.
    EXPECT_EQ(view->state()->currentState(), ActiveInactiveState::inactive);
    EXPECT_TRUE(shown("Subscription"));
    // Today's gems are due.
    EXPECT_EQ(view->collectButton()->currentState(), ActiveInactiveState::active);
    EXPECT_TRUE(view->collectButton()->interactable());
    EXPECT_FALSE(view->timer()->enabled());

    // The reward is measured as a difference, so the test does not depend on what a new player
    // starts with.
    const mpz_class before = profile().getCurrencyMoney(CurrencyType::Hard);
    click(*view, "collectButton");
    EXPECT_EQ(profile().getCurrencyMoney(CurrencyType::Hard) - before, 200);
    EXPECT_EQ(view->collectButton()->currentState(), ActiveInactiveState::inactive);
    EXPECT_FALSE(view->collectButton()->interactable());
    EXPECT_TRUE(view->timer()->enabled());
    // Taken after the collection, since this is what the timer should now show. The tolerance of
    // one second below allows for rounding in the countdown.
    const double untilMidnight = SynchronizedTime::timeUntil(SynchronizedTime::endOfDay()).totalSeconds();
    EXPECT_NEAR(countdownOf(*view, "timer"), untilMidnight, 1.0);
    // A second tap the same day gives nothing.
    click(*view, "collectButton");
    EXPECT_EQ(profile().getCurrencyMoney(CurrencyType::Hard) - before, 200);

    // At midnight the countdown's end finds the next day's gems due.
    advanceClock(untilMidnight + 1.0);
    // The clock has to move first, and by a second more than was left, so that the date has
    // changed when the end of the countdown is handled.
    timeUp(*view, "timer");
    EXPECT_EQ(view->collectButton()->currentState(), ActiveInactiveState::active);
    EXPECT_TRUE(view->collectButton()->interactable());
}

TEST_F(ShopScreenTest, TheDailyRewardButtonsFollowTheirTracksRecords) {
    const auto& standard = shop().standardDailyReward();
    const auto& premium = shop().premiumDailyReward();
    // The standard track has no product because it is never sold; the premium one carries the row
    // it is bought through.
    EXPECT_FALSE(standard->info.has_value());
    ASSERT_TRUE(premium->info.has_value());
    EXPECT_EQ(premium->info->productId, "premiumdailyreward");

    // Claimed today: the inactive look, counting down to midnight.
    standard->UpdateState(record(DailyRewardType::StandardDailyReward, SynchronizedTime::now()));
    EXPECT_TRUE(standard->enabled());
    // Two states are at work. The button's own state tells whether today's reward can be claimed,
    // while buttonState tells claiming (active) from buying (inactive).
    EXPECT_EQ(standard->currentState(), ActiveInactiveState::inactive);
    EXPECT_EQ(standard->buttonState()->currentState(), ActiveInactiveState::active);
    EXPECT_NEAR(countdownOf(*standard, "timer"),
                SynchronizedTime::timeUntil(SynchronizedTime::endOfDay()).totalSeconds(), 1.0);
    // At midnight the countdown's end offers the claim again.
    timeUp(*standard, "timer");
    // The clock is not advanced here, unlike in the subscription test: the end of the countdown
    // alone is enough to offer the claim again.
    EXPECT_EQ(standard->currentState(), ActiveInactiveState::active);

    // Claimed yesterday: claimable.
    standard->UpdateState(
        record(DailyRewardType::StandardDailyReward, SynchronizedTime::now() - Platform::TimeSpan::fromDays(1)));
    EXPECT_EQ(standard->currentState(), ActiveInactiveState::active);

    // Without quota the premium track is to be bought, its days previewed.
    premium->UpdateState(record(DailyRewardType::PremiumDailyReward, Platform::DateTime::minValue()));
    EXPECT_EQ(premium->currentState(), ActiveInactiveState::active);
    // The minimum date means never claimed, so the track itself is active. With quota 0 the inner
    // button still turns to buying; with 14 in the record below it turns to claiming.
    EXPECT_EQ(premium->buttonState()->currentState(), ActiveInactiveState::inactive);
    EXPECT_TRUE(premium->detailBtn()->enabled());
    // With quota it is claimed like the standard one.
    premium->UpdateState(record(DailyRewardType::PremiumDailyReward, Platform::DateTime::minValue(), 14));
    EXPECT_TRUE(premium->enabled());
    EXPECT_EQ(premium->buttonState()->currentState(), ActiveInactiveState::active);
}

TEST_F(ShopScreenTest, TheInvasionShopListsItsRowsThroughTheShopsViews) {
    // Has to run before makeItemView is used, since it installs the shop's views there for the
    // invasion shop.
    installInvasionShopItemViews();
    const auto& make = InvasionShopViewMaker::instance().makeItemView;
    // The casts check which view class was chosen for each kind of row; a wrong class gives null
    // and fails the expectation.
    EXPECT_TRUE(std::dynamic_pointer_cast<BoostIAPItemUI>(make(row("it_2xboost2h"))));
    const auto chest = std::dynamic_pointer_cast<ChestIAPItemUI>(make(row("it_NormalChest")));
    ASSERT_TRUE(chest);
    EXPECT_EQ(text(*chest, "btn.cost"), "40");
    EXPECT_TRUE(std::dynamic_pointer_cast<TowerIAPItemUI>(make(row("it_tw11"))));
    // The token boost's numbers come from its id without the prefix.
    const auto boost = make(row("it_2xboost2h"));
    EXPECT_EQ(text(*boost, "multiplier"), "x2");
}

// The same once the in-process store is set up, after the shop was made
// (the program configures the store after the save has loaded).
class ReadyShopScreenTest : public ShopScreenTest {
protected:
    using Store = Platform::Store::ScriptedInAppStore;

    // The panel is made before the store is configured, so these tests also cover the panel
    // catching up with a store that arrives late. The store member is already built, because
    // members are initialized before the constructor's body runs, wherever they are declared in
    // the class.
    ReadyShopScreenTest() {
        static_cast<void>(shop());
        IAPController::instance().configure(store, store->publicKeyPem());
        goTo(TzState::Quarvel_Shop);
    }

    static std::int32_t boostsHeld(const std::string& id) { return ServicesTest::boostsHeld(id); }

    // Each price holds the text to display, the plain amount and the currency code. Only products
    // paid in real money are listed; boosts, instant cash and chests are paid from the balance.
    std::shared_ptr<Store> store = std::make_shared<Store>(std::map<std::string, Store::Price>{
        {"hardcurrency_small", {"$0.99", "0.99", "USD"}},
        {"hardcurrency_medium", {"$4.99", "4.99", "USD"}},
        {"hardcurrency_large", {"$19.99", "19.99", "USD"}},
        {"starterbundle", {"$2.99", "2.99", "USD"}},
        {"DailyDelivery30DayNew", {"$9.99", "9.99", "USD"}},
        {"SmallDailyDelivery30DayNew", {"$4.99", "4.99", "USD"}},
        {"premiumdailyreward", {"\xEF\xBF\xA5" "480", "480", "JPY"}},
        {"bountyticketexpansion", {"$1.99", "1.99", "USD"}},
    });
};

TEST_F(ReadyShopScreenTest, EverySectionShowsWithTheStoresPrices) {
    // Ends the test at once if setup failed, as each later expectation relies on store prices.
    ASSERT_TRUE(IAPController::instance().IsInitialized());
    EXPECT_FALSE(shown("Warning"));
    for (const char* section :
         {"Bundle", "SuperCash", "MissionAid", "DailyReward", "Subscription", "Boosts", "InstantCash", "Chest"}) {
        EXPECT_TRUE(shown(section)) << section;
    }
    EXPECT_FALSE(shown("Restore"));
    const auto bundle = viewOf<BundleIAPItemUI>(*shop().bundleList(), "starterbundle");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(text(*bundle, "btn.cost"), "$2.99");
    const auto aid = viewOf<MissionAidIAPItemUI>(*shop().missionAidList(), "bountyticketexpansion");
    ASSERT_TRUE(aid);
    EXPECT_EQ(text(*aid, "icon.cost"), "$1.99");
    const auto sub = viewOf<SubscriptionIAPItemUI>(*shop().subscriptionList(), "DailyDelivery30DayNew");
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->enabled());
    // No subscription is running here, so the view offers the purchase with the store's price.
    EXPECT_EQ(sub->state()->currentState(), ActiveInactiveState::active);
    EXPECT_EQ(text(*sub, "btn.cost"), "$9.99");

    // The premium track without quota: the buy look with the store's price and the preview.
    const auto& premium = *shop().premiumDailyReward();
    EXPECT_TRUE(premium.enabled());
    EXPECT_EQ(premium.buttonState()->currentState(), ActiveInactiveState::inactive);
    // The store's text starts with the full-width yen sign (EF BF A5), and the button has to show
    // the ordinary one (C2 A5). The literal is split because the digits of 480 would otherwise be
    // read as part of the hex escape.
    EXPECT_EQ(text(premium, "button.price"), "\xC2\xA5" "480");
    EXPECT_TRUE(premium.detailBtn()->enabled());
}

TEST_F(ReadyShopScreenTest, ADeliveredOneTimeBundleLeavesTheListAndTheEmptySectionHides) {
    ASSERT_TRUE(shown("Bundle"));
    // Delivers directly, without a purchase through the store, so only the effect of the delivery
    // is tested. The starter bundle is the only one listed, so its section has nothing left to
    // show.
    ShopController::instance().DeliverProduct(row("starterbundle"));
    EXPECT_EQ(shop().bundleSeq()->count(), 0);
    EXPECT_FALSE(shown("Bundle"));
    // The next opening keeps it hidden.
    goTo(TzState::Quarvel_Battle);
    goTo(TzState::Quarvel_Shop);
    EXPECT_FALSE(shown("Bundle"));
}

TEST_F(ReadyShopScreenTest, AHardCurrencyPurchaseIsConfirmedThenDeliveredOnce) {
    profile().addMoney(CurrencyType::Hard, mpz_class(1000));
    const auto& confirm = *ConfirmPurchasePopupUIPanel::instance();
    const auto boost = IAPItemUI::make<BoostIAPItemUI>(row("2xboost2h"));
    click(*boost, "btn");
    EXPECT_TRUE(confirm.enabled());
    // The first click only opens the confirmation; the cost of 50 is not taken yet.
    EXPECT_EQ(profile().getCurrencyMoney(CurrencyType::Hard), 1000);

    // A second buy while the confirmation is open says so and buys nothing.
    click(*boost, "btn");
    const auto& question = *ConfirmationPopupUIPanel::instance();
    EXPECT_TRUE(question.enabled());
    // Looks for the message's key as a part of the text, so anything around it does not matter.
    EXPECT_THAT(text(question, "message"), ::testing::HasSubstr("DuplicatedPurchaseConfirmRequest"));

    click(confirm, "confirmButton");
    // 1000 - 50 = 950. Had the second click also counted, 900 would be left and two boosts held.
    EXPECT_EQ(profile().getCurrencyMoney(CurrencyType::Hard), 950);
    EXPECT_EQ(boostsHeld("2xboost2h"), 1);
}

TEST_F(ReadyShopScreenTest, ABackedOutConfirmationBuysNothing) {
    profile().addMoney(CurrencyType::Hard, mpz_class(1000));
    const auto chest = IAPItemUI::make<ChestIAPItemUI>(row("NormalChest"));
    click(*chest, "btn");
    click(*ConfirmPurchasePopupUIPanel::instance(), "backButton");
    // The full 1000 is still there, so nothing was taken when the confirmation opened either.
    EXPECT_EQ(profile().getCurrencyMoney(CurrencyType::Hard), 1000);
}

}  // namespace
