#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/app/SampleMinePlay.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The shop on the sample save "mine" (Hard 1,000), with the in-app store
// stand-in or without it. With the store the page lists, in order: the
// bundle's "btn" (btn#1), the three gem packs' (btn#2 to btn#4), the mission
// aid's "icon", the two daily-reward buttons, the two subscriptions' (btn#5,
// btn#6), the two boosts' (btn#7, btn#8), the two instant cashes' and the
// two chests'.
class ShopPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    explicit ShopPlayTest(bool store = true) : SampleMinePlay("shop-play", "wait 5", false, store) {}
};

class StorelessShopPlayTest : public ShopPlayTest {
protected:
    StorelessShopPlayTest() : ShopPlayTest(false) {}
};

TEST_F(ShopPlayTest, TheShopShowsEverySectionWithStorePricesAndAPackIsPaidInTheStore) {
    ASSERT_THAT(started, HasSubstr("state: Quarvel_Battle\n"));
    const std::string shop = played("tap iap");
    EXPECT_THAT(shop, HasSubstr("state: Quarvel_Shop\npanel: IAP_panel\n"));
    for (const char* heading : {"bundles", "gems", "mission aid", "daily rewards", "daily delivery", "boosts",
                                "instant cash", "chests"}) {
        EXPECT_THAT(shop, HasSubstr(std::string("  text: heading: \"") + heading + "\"\n")) << heading;
    }
    EXPECT_THAT(shop, HasSubstr("  text: content: \"100 gems\"\n  text: cost: \"$0.99\"\n"));
    EXPECT_THAT(shop, HasSubstr("  text: content: \"x2 for 2h\"\n  text: cost: \"50\"\n"));
    EXPECT_THAT(shop, HasSubstr("  text: price: \"buy $2.99\"\n"));
    EXPECT_THAT(shop, Not(HasSubstr("store is not available")));

    EXPECT_THAT(played("tap btn#2"), HasSubstr("panel: confirmation_purchase_popup_panel\n"));
    EXPECT_THAT(played("tap confirmButton"), HasSubstr("store: hardcurrency_small $0.99 (pay, cancel or fail)\n"));
    const std::string paid = played("store pay");
    EXPECT_THAT(paid, HasSubstr("panel: confirmation_receive_inventory_popup_panel\n"));
    EXPECT_THAT(played("tap confirmButton"), Not(HasSubstr("confirmation_receive_inventory_popup_panel")));
    EXPECT_THAT(played("back"), HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_THAT(played("wait 1"), HasSubstr("  text: currency_2: \"1.10k\"\n"));
    EXPECT_THAT(all, Not(HasSubstr("log:")));
}

TEST_F(ShopPlayTest, TheStandardDailyRewardOpensItsClaimFromTheShop) {
    (void)played("tap iap");
    const std::string open = played("tap standardDailyReward");
    EXPECT_THAT(open, HasSubstr("panel: daily_reward_popup_panel\n"));
    const std::string claimed = played("tap active");
    EXPECT_THAT(claimed, HasSubstr("panel: confirmation_receive_inventory_popup_panel\n"));
    (void)played("tap confirmButton");
    (void)played("tap cancel");
    // The shop's button now counts down to the next day.
    EXPECT_THAT(played("wait 0.1"), HasSubstr("  text: claimed: \"claimed today, next in\"\n"));
    EXPECT_THAT(all, Not(HasSubstr("log:")));
}

TEST_F(StorelessShopPlayTest, WithoutTheStoreABoostIsStillBoughtWithGemsOnce) {
    const std::string shop = played("tap iap");
    EXPECT_THAT(shop, HasSubstr("state: Quarvel_Shop\n"));
    EXPECT_THAT(shop, HasSubstr("  text: message: \"The store is not available\"\n"));
    for (const char* gone : {"\"bundles\"", "\"gems\"", "\"mission aid\"", "\"daily delivery\"", "premium daily reward"})
        EXPECT_THAT(shop, Not(HasSubstr(gone))) << gone;
    for (const char* stays : {"\"boosts\"", "\"instant cash\"", "\"chests\""}) EXPECT_THAT(shop, HasSubstr(stays));
    // Without the store's rows the first boost's button is the first "btn".
    const std::string asked = played("tap btn#1");
    EXPECT_THAT(asked, HasSubstr("panel: confirmation_purchase_popup_panel\n"));
    const std::string bought = played("tap confirmButton");
    EXPECT_THAT(bought, HasSubstr("panel: confirmation_receive_inventory_popup_panel\n"));
    EXPECT_THAT(played("tap confirmButton"), Not(HasSubstr("confirmation_receive_inventory_popup_panel")));
    EXPECT_THAT(played("back"), HasSubstr("  text: currency_2: \"950\"\n"));
    EXPECT_THAT(all, Not(HasSubstr("log:")));
}

}  // namespace
