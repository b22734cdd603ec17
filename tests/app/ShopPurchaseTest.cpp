#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/profile/UserProfileController.h"
#include "game/services/shop/IAPController.h"
#include "tests/app/SampleMinePlay.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::HasSubstr;
using ::testing::Not;

// The sample save "mine" (Hard 1,000) with the backend and the in-app store stand-ins.
class ShopPurchaseTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    ShopPurchaseTest() : SampleMinePlay("shop-purchase", "wait 5", true, true) {}

    static mpz_class hard() { return UserProfileController::instance().getCurrencyMoney(CurrencyType::Hard); }
};

TEST_F(ShopPurchaseTest, AStorePurchaseThroughTheConfirmationIsDeliveredOnceAndNeverAgain) {
    ASSERT_THAT(started, HasSubstr("state: Quarvel_Battle\n"));
    const mpz_class before = hard();
    const std::string shop = played("tap iap");
    ASSERT_THAT(shop, HasSubstr("state: Quarvel_Shop\n"));
    EXPECT_THAT(shop, HasSubstr("  text: cost: \"$0.99\"\n"));
    EXPECT_THAT(shop, HasSubstr("  text: cost: \"\xC2\xA5" "2,980\"\n"));
    EXPECT_THAT(played("tap btn#2"), HasSubstr("popup: confirmation_purchase_popup_panel\n"));
    const std::string dialog = played("tap confirmButton");
    EXPECT_THAT(dialog, HasSubstr("store: hardcurrency_small $0.99 (pay, cancel or fail)\n"));
    EXPECT_EQ(hard(), before) << "nothing before the store's answer";

    const std::string received = played("store pay");
    EXPECT_THAT(received, Not(HasSubstr("store: ")));
    EXPECT_THAT(received, HasSubstr("panel: confirmation_receive_inventory_popup_panel\n"));
    EXPECT_THAT(received, HasSubstr("  text: count: \"x100\"\n"));
    EXPECT_EQ(hard(), before + 100);
    played("wait 1");
    EXPECT_TRUE(session().store()->unfinished().empty()) << "finished once saved";

    // The store repeats the completion and sends a forged one: neither pays.
    ASSERT_TRUE(session().store()->repeatLast());
    session().store()->forgeSignature("hardcurrency_small");
    const std::string forged = played("wait 1");
    EXPECT_EQ(hard(), before + 100);
    EXPECT_THAT(forged, HasSubstr("popup: confirmation_popup_panel\n"));
    EXPECT_THAT(forged, HasSubstr("log: error: Store purchase of hardcurrency_small not delivered: bad signature\n"));

    // The next run: the purchase kept, a restore pays nothing.
    const std::string again = restart("wait 5");
    EXPECT_EQ(hard(), before + 100);
    IAPController::instance().RestorePurchase();
    const std::string restored = play("wait 1");
    EXPECT_EQ(hard(), before + 100);
    EXPECT_THAT(restored, Not(HasSubstr("popup: confirmation_receive_inventory_popup_panel")));

    for (const std::string* shown : {&shop, &dialog, &received, &again, &restored})
        EXPECT_THAT(*shown, Not(HasSubstr("log: ")));
}

}  // namespace
