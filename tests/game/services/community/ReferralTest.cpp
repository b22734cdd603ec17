#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/binder/BinderProperty.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/services/community/CommunityController.h"
#include "game/services/community/ReferralPopupUIPanel.h"
#include "game/shell/notifier/NotifyController.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "platform/links/LinkOpener.h"
#include "platform/serialization/BinarySerializer.h"
#include "tests/game/services/SaveFolder.h"
#include "tests/game/services/community/CommunityFixture.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class ReferralTest : public ServicesTest::CommunityFixture {
protected:
    static const std::shared_ptr<ReferralPopupUIPanel>& popup() { return ReferralPopupUIPanel::instance(); }
    static std::string percentage() { return popup()->get("percentage").as<std::string>(); }

    // With overwrite the fetched total becomes the count at once and is returned. Without it the
    // total is just stored for a later claim, and the result is how many are new: 3 fetched over 1
    // counted gives 2.
    std::int32_t fetched(bool overwrite) {
        const auto count = community().FetchReferralCount(overwrite);
        // An EXPECT, because ASSERT macros return without a value and so cannot stand in a
        // function that returns one.
        EXPECT_TRUE(settle(count));
        // -100 lies outside the counts and the -1 used elsewhere for nothing, so a failed fetch
        // cannot pass for an expected number.
        return count.isSuccess() ? count.value() : -100;
    }
    // Scheduler time on by seconds in half-second frames.
    void runFor(double seconds) {
        for (double run = 0.0; run < seconds; run += 0.5) engine.step(0.5F);
    }
};

TEST_F(ReferralTest, TwentyFiveReferralsCountAsTwentyAndFillTheBar) {
    // referredBy sets the server's total and does not add to it: 1 followed by 3 makes 3.
    referredBy(25);
    (void)popup();
    EXPECT_EQ(fetched(true), 20);
    EXPECT_EQ(community().invitedCountValue(), 20);
    EXPECT_EQ(community().storedCount(), 20);
    // One referral adds 0.05 to a base of 1, so the full 20 double the income.
    EXPECT_FLOAT_EQ(community().GetReferralRewardMultiplier(), 2.0F);
    EXPECT_FLOAT_EQ(popup()->fill()->get(LumHost::UI::BinderProperty::fillPercentProperty).as<float>(), 1.0F);
    EXPECT_EQ(percentage(), "100%");
    const auto asked = makers->sent();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().path, "/dev/referralService/getReferralTotals");
    EXPECT_THAT(asked.back().body, HasSubstr("\"senderId\":\"" + ownId() + "\""));
}

TEST_F(ReferralTest, TheStartUpFetchStoresTheCountAndThePopupClaimsIt) {
    referredBy(1);
    EXPECT_EQ(fetched(true), 1);
    referredBy(3);
    // The stored total does not touch the count, so the multiplier and the analytics stay at one
    // referral until the popup claims the rest.
    EXPECT_EQ(fetched(false), 2);
    EXPECT_EQ(community().invitedCountValue(), 1);
    EXPECT_FLOAT_EQ(community().GetReferralRewardMultiplier(), 1.05F);
    // Analytics carry the counted referrals, not the fetched ones.
    EXPECT_EQ(AnalyticsController::instance().commonProperties().at("friends_invited"), "1");
    // Lit by hand, so that the showing below has a dot to put out.
    NotifyController::instance().ActivateNotifier(ReferralPopupUIPanel::kNotifier);

    popup()->showPanel();
    NotifierFlag dot;
    // A notifier missing from the map counts as off, just as one whose value is false.
    EXPECT_FALSE(NotifyController::instance().notifierMap().tryGetValue(ReferralPopupUIPanel::kNotifier, dot) &&
                 dot.value);
    EXPECT_EQ(community().invitedCountValue(), 3);
    EXPECT_EQ(AnalyticsController::instance().commonProperties().at("friends_invited"), "3");
    // 3 of the 20 that fill the bar.
    EXPECT_EQ(percentage(), "15%");
    ASSERT_TRUE(confirmation()->pending());
    // The message names the difference, 3 now less 1 before, and not the new total.
    EXPECT_EQ(shownMessage(), "New friends joined: 2! Your income rises.");
    EXPECT_EQ(confirmation()->avatar()->currentState(), ConfirmationAvatar::Collect);
    answerMessage();

    // Nothing new: the next showing claims nothing.
    popup()->hidePanel();
    popup()->showPanel();
    EXPECT_FALSE(confirmation()->pending());
    // -1 says that there was nothing to claim.
    EXPECT_EQ(community().ClaimReferralCount(), -1);
}

TEST_F(ReferralTest, TheRefreshRestsTenSecondsAndTellsOnlyOfNewReferrals) {
    popup()->showPanel();
    tap(popup(), "refreshButton");
    EXPECT_TRUE(LoadingPopupUIPanel::instance()->enabled());
    EXPECT_FALSE(popup()->refreshButton()->interactable());
    ASSERT_TRUE(runUntil([] { return !LoadingPopupUIPanel::instance()->enabled(); }));
    // The total is still 0, so the answer brings no message.
    EXPECT_FALSE(confirmation()->pending());

    referredBy(2);
    tap(popup(), "refreshButton");  // resting: no request
    frame();
    // Still the one request of the first tap, although two referrals are waiting by now.
    EXPECT_EQ(sentTo(Makers::kReferralTotalsPath), 1U);
    // Nine seconds stay short of the rest of ten and 1.5 more go past it. The spare second leaves
    // room for the frames already run above.
    runFor(9.0);
    EXPECT_FALSE(popup()->refreshButton()->interactable());
    runFor(1.5);
    EXPECT_TRUE(popup()->refreshButton()->interactable());

    tap(popup(), "refreshButton");
    ASSERT_TRUE(runUntil([] { return confirmation()->pending(); }));
    EXPECT_EQ(shownMessage(), "New friends joined: 2! Your income rises.");
    EXPECT_EQ(community().invitedCountValue(), 2);
}

TEST_F(ReferralTest, AFailedRefreshIsLoggedAndCountsNothing) {
    Platform::Network::setInternetReachability(Platform::NetworkReachability::NotReachable);
    const auto offline = community().FetchReferralCount(true);
    // Being offline fails the call before it returns: no frame is run until the result is read.
    ASSERT_TRUE(offline.isFailure());
    EXPECT_EQ(ServicesTest::failureOf(offline), CommunityController::kOffline);
    tap(popup(), "refreshButton");
    // The tap must not leave the loading popup up, as no answer will come to close it.
    EXPECT_FALSE(LoadingPopupUIPanel::instance()->enabled());
    EXPECT_TRUE(log.contains(CommunityController::kOffline));
    EXPECT_EQ(community().invitedCountValue(), 0);
}

TEST_F(ReferralTest, TheServersTotalIsClampedAndAnAnswerWithoutACountFails) {
    // A counted value of -1 stands for a failed fetch. -5 is clamped to 0, but 4000000000 does not
    // fit in 32 bits and fails instead of being clamped to 20.
    const struct {
        std::string body;
        std::int32_t counted;
    } answers[] = {{R"({"count": -5})", 0}, {R"({"count": 7})", 7}, {R"({"count": 4000000000})", -1},
                   {R"({"total": 3})", -1}, {"not json", -1}};
    for (const auto& each : answers) {
        // Without the reset the 7 of the second answer would still be counted and stored when the
        // failing answers after it are checked.
        community().resetCommunityData();
        for (const char* mode : {"/dev", "/prod"})
            makers->setAnswer(std::string(mode) + Makers::kReferralTotalsPath, Makers::Answer{200, each.body});
        const auto count = community().FetchReferralCount(true);
        ASSERT_TRUE(settle(count)) << each.body;
        if (each.counted < 0) {
            EXPECT_TRUE(count.isFailure()) << each.body;
            EXPECT_EQ(community().storedCount(), -1) << each.body;
        } else {
            EXPECT_EQ(community().invitedCountValue(), each.counted) << each.body;
        }
        // Neither a negative total nor a failed fetch may push the income below its base.
        EXPECT_GE(community().GetReferralRewardMultiplier(), 1.0F) << each.body;
    }
}

TEST_F(ReferralTest, ASecondInviteSharesTheCachedLinkWithoutAskingTheSdk) {
    tap(popup(), "inviteButton");
    const std::string link = community().cachedLink();
    EXPECT_THAT(link, StartsWith("https://invite.tolvenar.test/Tmpl?af_referrer_uid=" + ownId()));
    tap(popup(), "inviteButton");
    EXPECT_THAT(Platform::LinkOpener::instance().calls(), ElementsAre("share " + link, "share " + link));
    // Only the requests for a link are counted, whatever else the SDK was called for.
    std::size_t asked = 0;
    for (const auto& call : Platform::Sdk::AttributionSdk::instance().calls())
        asked += call.starts_with("generateInviteLink") ? 1 : 0;
    EXPECT_EQ(asked, 1U);
}

TEST_F(ReferralTest, OnlyALinkInstallNamingAnotherInviterIsConfirmedAndOnlyOnce) {
    const std::string own = ownId();
    // A confirmation needs the conversion type "none" and an inviter that is neither empty nor the
    // player's own id. A missing type does not count as "none", and data that is broken or no
    // object is passed over.
    const struct {
        std::string json;
        bool confirms;
    } cases[] = {
        {R"({"retargeting_conversion_type":"none","af_referrer_uid":""})", false},
        {R"({"retargeting_conversion_type":"retargeting","af_referrer_uid":"inviter-1"})", false},
        {R"({"af_referrer_uid":"inviter-1"})", false},
        {R"({"retargeting_conversion_type":"none","af_referrer_uid":")" + own + R"("})", false},
        {"{not json", false},
        {R"(["none"])", false},
        {R"({"retargeting_conversion_type":"none","af_referrer_uid":"inviter-1","is_first_launch":true})", true},
        // Confirmed already: asks nothing.
        {R"({"retargeting_conversion_type":"none","af_referrer_uid":"inviter-2"})", false},
    };
    std::size_t confirmations = 0;
    for (const auto& each : cases) {
        ASSERT_TRUE(Platform::Sdk::AttributionSdk::instance().deliverConversionData(each.json));
        if (each.confirms) {
            ++confirmations;
            ASSERT_TRUE(runUntil([] { return community().record().confirmedReferrer; })) << each.json;
        }
        // One more frame gives a confirmation sent by mistake the chance to show up before the
        // requests are counted.
        frame();
        EXPECT_EQ(sentTo(Makers::kConfirmReferralPath), confirmations) << each.json;
    }
    EXPECT_EQ(makers->referralCount("inviter-1"), 1);
    EXPECT_EQ(makers->referralCount("inviter-2"), 0);
    EXPECT_TRUE(log.contains("Conversion data names this install as its own inviter: nothing confirmed"));
    EXPECT_TRUE(log.contains("Conversion data that does not parse"));
    // Outside a debug run no id nor conversion data reaches the log.
    EXPECT_FALSE(log.contains(own));
    EXPECT_FALSE(log.contains("inviter-1"));
}

TEST_F(ReferralTest, AFailedConfirmationIsSilentAndTheNextDataTriesAgain) {
    for (const char* mode : {"/dev", "/prod"})
        makers->setAnswer(std::string(mode) + Makers::kConfirmReferralPath, Makers::Answer{500, "Internal server error"});
    const std::string data = R"({"retargeting_conversion_type":"none","af_referrer_uid":"inviter-1"})";
    ASSERT_TRUE(Platform::Sdk::AttributionSdk::instance().deliverConversionData(data));
    ASSERT_TRUE(runUntil([this] { return sentTo(Makers::kConfirmReferralPath) == 1; }));
    // A failed confirmation leaves no sign to wait for, so 50 frames of at least a millisecond
    // give the answer time to arrive before the record is checked.
    for (int i = 0; i < 50; ++i) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(community().record().confirmedReferrer);
    for (const char* mode : {"/dev", "/prod"}) makers->setAnswer(std::string(mode) + Makers::kConfirmReferralPath, {});
    // The same data as before: it is taken up again because the record was not marked as
    // confirmed.
    ASSERT_TRUE(Platform::Sdk::AttributionSdk::instance().deliverConversionData(data));
    ASSERT_TRUE(runUntil([] { return community().record().confirmedReferrer; }));
}

TEST_F(ReferralTest, TheCountAndTheConfirmationAreSavedAndASavedCountAboveTwentyLoadsAsTwenty) {
    ServicesTest::SaveFolder save;
    CommunityController::registerSaveOwner();
    SaveLoadHandler::LoadFromLocalData();
    EXPECT_EQ(community().invitedCountValue(), 0);
    EXPECT_EQ(community().storedCount(), -1);
    referredBy(4);
    EXPECT_EQ(fetched(true), 4);
    ASSERT_TRUE(Platform::Sdk::AttributionSdk::instance().deliverConversionData(
        R"({"retargeting_conversion_type":"none","af_referrer_uid":"inviter-1"})"));
    ASSERT_TRUE(runUntil([] { return community().record().confirmedReferrer; }));
    const auto saved = SaveLoadHandler::requestSaveGame(false);
    // The request above is just queued; its result settles once the save has been processed.
    SaveLoadHandler::ProcessSaveRequest();
    ASSERT_TRUE(settle(saved));
    ASSERT_TRUE(saved.isSuccess());

    // Drops the state in memory, so the values below can come from the save alone.
    CommunityController::resetForTests();
    SaveLoadHandler::LoadFromLocalData();
    EXPECT_EQ(community().invitedCountValue(), 4);
    // The fetched total is not part of the save, so after a load nothing waits to be claimed.
    EXPECT_EQ(community().storedCount(), -1);
    EXPECT_TRUE(community().record().confirmedReferrer);

    // A count of 25 cannot come out of a fetch, so it is written into the save by hand to show
    // that loading clamps too.
    save.write("1.4.0", {{CommunityController::saveName,
                          Platform::BinarySerializer::serialize(CommunityRecord{25, false})}});
    SaveLoadHandler::LoadFromLocalData();
    EXPECT_EQ(community().invitedCountValue(), 20);
}

}  // namespace
