#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
    static mpz_class tokens() {
        return UserProfileController::instance().getCurrencyMoney(CurrencyType::InvasionToken);
    }

    // Every save of the run fails from now on: its temporary file's place
    // is taken by a folder.
    void blockSaves() {
        const std::filesystem::path temp = dataFolder() / "temp";
        std::filesystem::create_directories(temp);
        std::ofstream(temp / "keep") << "x";
    }
    void unblockSaves() { std::filesystem::remove_all(dataFolder() / "temp"); }

    // Back on the battle screen from `seconds` away: the idle cash
    // collected, or (too short an absence for any) through the shop and back.
    std::string awayAndBack(int seconds) {
        (void)played("away " + std::to_string(seconds));
        if (played("wait 1").find("button: collect\n") != std::string::npos) return played("tap collect");
        (void)played("tap iap");
        return played("tap IAP_panel/cancel");
    }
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

TEST_F(ShopPurchaseTest, APurchaseWhoseSaveNeverCompletedArrivesOnceAtTheNextStart) {
    const mpz_class before = hard();
    blockSaves();
    (void)played("tap iap");
    (void)played("tap btn#2");
    (void)played("tap confirmButton");
    EXPECT_THAT(played("store pay"), HasSubstr("  text: count: \"x100\"\n"));
    (void)played("wait 1");
    EXPECT_EQ(hard(), before + 100) << "delivered in the run";
    EXPECT_EQ(session().store()->unfinished().size(), 1u) << "not finished while unsaved";

    // The program dies before any save went through: the next start gets
    // the purchase from the store's report, once.
    unblockSaves();
    const std::string again = crashAndRestart("wait 5");
    EXPECT_EQ(hard(), before + 100);
    EXPECT_THAT(again, HasSubstr("panel: confirmation_receive_inventory_popup_panel\n"));
    (void)play("wait 1");
    EXPECT_TRUE(session().store()->unfinished().empty());
    (void)restart("wait 5");
    EXPECT_EQ(hard(), before + 100);
}

TEST_F(ShopPurchaseTest, HardCurrencyAndTokenRowsArePaidFromTheBalance) {
    const mpz_class hardBefore = hard();
    (void)played("tap iap");
    EXPECT_THAT(played("tap btn#7"), HasSubstr("panel: confirmation_purchase_popup_panel\n"));
    const std::string bought = played("tap confirmButton");
    EXPECT_EQ(hard(), hardBefore - 50);
    EXPECT_THAT(bought, HasSubstr("panel: confirmation_receive_inventory_popup_panel\n"));
    EXPECT_THAT(bought, HasSubstr("  text: itemName: \"2x Boost 2h\"\n"));
    // The received items cover the shop until they are answered.
    EXPECT_THAT(played("tap IAP_panel/cancel"), HasSubstr("no button \"IAP_panel/cancel\"; buttons: useButton confirmButton\n"));
    (void)played("tap confirmButton");
    EXPECT_THAT(played("tap IAP_panel/cancel"), HasSubstr("state: Quarvel_Battle\n"));

    UserProfileController::instance().addMoney(CurrencyType::InvasionToken, 40);
    (void)played("tap map");
    (void)played("tap invasion");
    (void)played("wait 1");
    (void)played("type InputField Annika");
    (void)played("tap confirmButton");
    (void)played("wait 1");
    (void)played("tap cancel");
    (void)played("tap shopButton");
    EXPECT_THAT(played("tap chest_iap_item/btn"), HasSubstr("  text: cost: \"40\"\n"));
    const std::string chest = played("tap confirmButton");
    EXPECT_EQ(tokens(), 0);
    EXPECT_THAT(chest, HasSubstr("panel: confirmation_receive_inventory_popup_panel\n"));
    (void)played("tap confirmButton");

    // No tokens left: the same row is refused, nothing paid.
    (void)played("tap chest_iap_item/btn");
    EXPECT_THAT(played("tap confirmButton"), HasSubstr("  text: message: \"Not enough "));
    EXPECT_EQ(tokens(), 0);
    EXPECT_EQ(hard(), hardBefore - 50);
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

TEST_F(ShopPurchaseTest, TheStandardTrackGivesOneDayPerSynchronisedDayAcrossMidnights) {
    const mpz_class before = hard();
    (void)played("tap iap");
    EXPECT_THAT(played("tap standardDailyReward"), HasSubstr("  text: current: \"today\"\n  text: dateLabel: \"Day 1\"\n"));
    (void)played("tap active");
    (void)played("tap confirmButton");
    EXPECT_EQ(hard(), before + 20);
    // A second claim the same day finds nothing to claim.
    EXPECT_THAT(played("tap active"), HasSubstr("no button \"active\""));

    // The next synchronised day gives day 2 (a gacha ticket), the one after day 3.
    (void)played("away 86400");
    (void)played("wait 1");
    (void)played("tap collect");
    (void)played("tap package_popup_panel/cancelButton");  // the package offer after two hours away
    (void)played("tap iap");
    EXPECT_THAT(played("tap standardDailyReward"), HasSubstr("  text: current: \"today\"\n  text: dateLabel: \"Day 2\"\n"));
    (void)played("tap active");
    (void)played("tap confirmButton");
    (void)played("tap cancel");
    (void)played("away 86400");
    (void)played("wait 1");
    (void)played("tap collect");
    (void)played("tap package_popup_panel/cancelButton");  // the package offer after two hours away
    (void)played("tap iap");
    const std::string dayThree = played("tap standardDailyReward");
    EXPECT_THAT(dayThree, HasSubstr("  text: claimed: \"claimed\"\n  text: dateLabel: \"Day 2\"\n"));
    EXPECT_THAT(dayThree, HasSubstr("  text: current: \"today\"\n  text: dateLabel: \"Day 3\"\n"));
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

TEST_F(ShopPurchaseTest, ThePackageOfferComesWhenMoreThanTwoHoursPassedSinceItsLastAnswer) {
    struct Step {
        int awaySeconds;
        bool offered;
    };
    // From the start, then from each answer: 3 h yes, 2 h 59 no, 3 h more
    // yes, and a day and an hour later yes again (whole hours, not the hour of the day).
    for (const Step& step : {Step{10800, true}, Step{10740, false}, Step{60, true}, Step{90000, true}}) {
        const std::string shown = awayAndBack(step.awaySeconds);
        ASSERT_THAT(shown, HasSubstr("state: Quarvel_Battle\n")) << step.awaySeconds;
        EXPECT_EQ(shown.find("panel: package_popup_panel\n") != std::string::npos, step.offered) << step.awaySeconds;
        if (step.offered) {
            EXPECT_THAT(shown, HasSubstr("  button: openButton\n"));
            (void)played("tap cancelButton");
        }
    }
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

}  // namespace
