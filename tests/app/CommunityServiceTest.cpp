#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/profile/UserProfileController.h"
#include "game/services/community/CommunityController.h"
#include "platform/makers/MakersStandIn.h"
#include "platform/sdk/AttributionSdk.h"
#include "tests/app/SampleMinePlay.h"
#include "tools/coupon/CouponRules.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::HasSubstr;
using ::testing::Not;
using Makers = Platform::Makers::MakersStandIn;

// Referrals and coupons over the makers' loopback stand-in, played on the
// sample save "mine" as a player types them.
class CommunityServiceTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    CommunityServiceTest() : SampleMinePlay("community-service", "wait 5", true) {}

    Makers& makers() { return *session().makers(); }
    static mpz_class hard() { return UserProfileController::instance().getCurrencyMoney(CurrencyType::Hard); }
    // The options' coupon popup with the code typed and claimed.
    std::string redeem(const std::string& code) {
        (void)played("tap couponButton");
        (void)played("type InputField " + code);
        (void)played("tap claimButton");
        // The answer to the claim needs this second to arrive. The options have to be open before
        // redeem() is called, since its first tap is on their coupon button.
        return played("wait 1");
    }
};

TEST_F(CommunityServiceTest, ConfirmedReferralsAreCountedAndFillThePopup) {
    // Friends are confirmed under this session's own install id, so that the refresh finds them as
    // its referrals.
    const std::string id = Platform::Sdk::AttributionSdk::instance().installId();
    for (const char* friendId : {"friend-a", "friend-b", "friend-c"}) ASSERT_TRUE(makers().confirmReferral(id, friendId));
    (void)played("tap optionsBtn");
    EXPECT_THAT(played("tap referralButton"), HasSubstr("panel: referral_popup_panel"));
    (void)played("tap refreshButton");
    const std::string refreshed = played("wait 1");
    EXPECT_THAT(refreshed, HasSubstr("New friends joined: 3! Your income rises."));
    EXPECT_THAT(refreshed, HasSubstr("Bonus 15%"));
    // The same bonus as the 15% on the popup, written as a factor. The comparison allows for float
    // rounding.
    EXPECT_FLOAT_EQ(CommunityController::instance().GetReferralRewardMultiplier(), 1.15F);
    EXPECT_THAT(all, Not(HasSubstr("log:")));
}

TEST_F(CommunityServiceTest, ACouponTypedAndClaimedShowsItsItemsAndAReplayGrantsNothing) {
    const mpz_class before = hard();
    (void)played("tap optionsBtn");
    const std::string claimed = redeem(Makers::kSampleCode);
    EXPECT_THAT(claimed, HasSubstr("panel: confirmation_receive_inventory_popup_panel"));
    EXPECT_EQ(hard(), before + 150);
    // Clears the received-items popup so that the coupon button can be tapped again.
    for (int i = 0; i < 3; ++i) (void)played("tap confirmButton");

    const std::string replayed = redeem(Makers::kSampleCode);
    EXPECT_THAT(replayed, HasSubstr("This code was already used."));
    // Measured from the balance before the first claim, so a second grant would show as 300
    // instead of 150.
    EXPECT_EQ(hard(), before + 150);
    EXPECT_THAT(all, Not(HasSubstr("log:")));
}

TEST_F(CommunityServiceTest, TheToolCreatesAPackageOnlyWithTheAdminCredential) {
    makers().setAdminToken("coupon-admin-7");
    // One reward stands on each line of the text. The same order is sent twice, so only the token
    // differs between the refused and the accepted call.
    const Coupon::CouponOrder order{"PLAY-GIFT-1", true, true, "hardcurrency(Hard, 40)\ncurrency(GachaTicket, 2)"};
    const auto withGameToken = Coupon::GenerateCodeClicked(order, {makers().development(), makers().production(),
                                                                   "wrong-token"});
    EXPECT_FALSE(withGameToken.success);
    // The refused call left no package behind, so the one redeemed below comes from the second
    // call.
    EXPECT_FALSE(makers().package("PLAY-GIFT-1"));
    const auto withAdmin = Coupon::GenerateCodeClicked(order, {makers().development(), makers().production(),
                                                               "coupon-admin-7"});
    ASSERT_TRUE(withAdmin.success) << withAdmin.text;

    const mpz_class before = hard();
    (void)played("tap optionsBtn");
    EXPECT_THAT(redeem("PLAY-GIFT-1"), HasSubstr("panel: confirmation_receive_inventory_popup_panel"));
    // The 40 is the order's Hard line. The tickets on its other line are not checked here.
    EXPECT_EQ(hard(), before + 40);
}

}  // namespace
