/*
 * Drives the advertisement service against the mediation SDK singleton: a test shows an ad or
 * waits for one, raises the SDK's event from a second thread, and then runs a frame so that the
 * service can settle its future. The order matters, because the future must still be open once the
 * thread has been joined and may complete only in frame(). Publisher analytics, also a singleton,
 * is the record of which ad events went out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/services/ads/AdService_IS.h"
#include "game/services/analytics/AnalyticsController.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/PublisherAnalytics.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using Brask::Quarvel::AdProfile;
using Brask::Quarvel::AdService_IS;
using Platform::Sdk::AdMediationSdk;
using ::testing::ElementsAre;

class AdServiceISTest : public ServicesTest::ServicesFixture {
protected:
    // The default initializer of ads runs before this body, so the service already exists when
    // Init is called.
    AdServiceISTest() { ads->Init(false); }

    // The SDK's event raised from a thread of its own, as the real one does.
    static void fromSdkThread(const std::function<void(AdMediationSdk&)>& raise) {
        // Joining before the return means the event was raised in full when the caller checks. A
        // future that is still open then shows that the service defers its work, not that the
        // thread was slow.
        std::thread sdk([&raise] { raise(AdMediationSdk::instance()); });
        sdk.join();
    }
    static std::vector<std::string> publisherEvents() {
        std::vector<std::string> names;
        for (const auto& event : Platform::Sdk::PublisherAnalytics::instance().events()) names.push_back(event.name);
        return names;
    }

    std::shared_ptr<AdService_IS> ads = AdService_IS::create(AdProfile{"1a2b3c4d", ""});
};

TEST_F(AdServiceISTest, SdkEventsSettleOnlyOnTheMainThreadAndTheFirstOfRewardAndCloseDecides) {
    struct Case {
        const char* name;
        std::function<void(AdMediationSdk&)> raise;
        bool watched;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases{
        {"reward then close",
         [](AdMediationSdk& sdk) {
             sdk.raiseRewarded();
             sdk.raiseClosed();
         },
         true,
         {"ad_start", "ad_end", "adjust."}},
        {"close then reward",
         [](AdMediationSdk& sdk) {
             sdk.raiseClosed();
             sdk.raiseRewarded();
         },
         false,
         {"ad_start", "ad_end"}},
    };
    for (const Case& each : cases) {
        // Both cases share one analytics singleton. Without the reset, the second case would still
        // see the first one's events and the check for a lone "ad_start" would fail.
        Platform::Sdk::PublisherAnalytics::resetForTests();
        AdMediationSdk::instance().setRewardedAvailable(true);
        const auto shown = ads->ShowRewardedAd("Double Idle Cash");
        fromSdkThread(each.raise);
        EXPECT_FALSE(shown.isCompleted()) << each.name << ": settled before the main thread ran";
        EXPECT_THAT(publisherEvents(), ElementsAre("ad_start")) << each.name;
        frame();
        ASSERT_TRUE(shown.isSuccess()) << each.name;
        EXPECT_EQ(shown.value(), each.watched) << each.name;
        // Reward first gives true and a further "adjust." event after "ad_end". Close first
        // settles the ad as not watched, and the reward that follows adds no event.
        EXPECT_EQ(publisherEvents(), each.events) << each.name;
    }
}

TEST_F(AdServiceISTest, OneRewardedAdAtATimeAndAFailedShowEndsIt) {
    const auto none = ads->ShowRewardedAd("TV Drop");
    ASSERT_TRUE(none.isFailure());
    EXPECT_EQ(failureOf(none), "Reward Ad not ready to show.");

    AdMediationSdk::instance().setRewardedAvailable(true);
    const auto shown = ads->ShowRewardedAd("TV Drop");
    // The refusal leaves the first show untouched: shown stays open and later fails with the SDK's
    // own error.
    const auto second = ads->ShowRewardedAd("TV Drop");
    EXPECT_EQ(failureOf(second), "Reward Ad not ready to show.");
    // An error without text becomes "EMPTY ERROR", while a given text such as "No fill" below is
    // passed on unchanged.
    fromSdkThread([](AdMediationSdk& sdk) { sdk.raiseShowFailed(std::nullopt); });
    frame();
    ASSERT_TRUE(shown.isFailure());
    EXPECT_EQ(failureOf(shown), "EMPTY ERROR");
    EXPECT_THAT(publisherEvents(), ElementsAre("ad_start")) << "a failed show sends no ad end";
    // The failed show has freed the service for another. This one is accepted, since it ends with
    // the SDK's error and not with the not-ready text.
    const auto again = ads->ShowRewardedAd("TV Drop");
    fromSdkThread([](AdMediationSdk& sdk) { sdk.raiseShowFailed("No fill"); });
    frame();
    EXPECT_EQ(failureOf(again), "No fill");
}

TEST_F(AdServiceISTest, TheLoadingWaitEndsWhenAnAdBecomesAvailable) {
    const auto waiting = ads->GetRewardedAdLoadingProgress();
    EXPECT_EQ(ads->GetRewardedAdLoadingProgress(), waiting) << "one wait at a time";
    fromSdkThread([](AdMediationSdk& sdk) { sdk.setRewardedAvailable(true); });
    EXPECT_FALSE(waiting.isCompleted());
    frame();
    ASSERT_TRUE(waiting.isSuccess());
    EXPECT_TRUE(ads->GetRewardedAdLoadingProgress().isSuccess()) << "available: at once";
}

TEST_F(AdServiceISTest, AnInterstitialSettlesWhenTheSdkClosesIt) {
    EXPECT_EQ(failureOf(ads->ShowInterstitialAd()), "Interstitial Ad not ready to show.");
    AdMediationSdk::instance().setInterstitialReady(true);
    const auto shown = ads->ShowInterstitialAd();
    EXPECT_EQ(failureOf(ads->ShowInterstitialAd()), "Interstitial Ad not ready to show.");
    fromSdkThread([](AdMediationSdk& sdk) { sdk.raiseInterstitialClosed(); });
    frame();
    ASSERT_TRUE(shown.isSuccess());
    EXPECT_TRUE(shown.value());
}

}  // namespace
