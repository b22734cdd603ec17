/*
 * Checks what the analytics controller sends for ads, purchases and tutorial steps, and to which
 * receiver. Publisher and attribution events can be read right after the call, while backend
 * events need a login and so are awaited with runUntil(). Counters in analyticsDict() decide when
 * a milestone goes out, so the tests repeat an event and watch both the counter and the number of
 * events. The last test covers the secret that serves as the login id.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/analytics/AnalyticsController.h"
#include "game/services/analytics/LoginIdentity.h"
#include "game/services/backend/PlayFabHelper.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/PublisherAnalytics.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using Brask::Quarvel::AnalyticsController;
using Brask::Quarvel::IAPCostType;
using Brask::Quarvel::IapInfo;
using Brask::Quarvel::IAPRewardType;
using Brask::Quarvel::LoginIdentity;
using Platform::Sdk::PublisherAnalytics;
using ::testing::ElementsAre;
using Json = nlohmann::json;

class AnalyticsControllerTest : public ServicesTest::ServicesFixture {
protected:
    static std::vector<std::string> publisherEvents() {
        std::vector<std::string> names;
        for (const auto& event : PublisherAnalytics::instance().events()) names.push_back(event.name);
        return names;
    }
    std::vector<std::string> backendEvents() {
        std::vector<std::string> names;
        for (const auto& event : backend->events()) names.push_back(event.eventName);
        return names;
    }
    static AnalyticsController& analytics() { return AnalyticsController::instance(); }
};

TEST_F(AnalyticsControllerTest, TheLoginUsesTheSecretAndTheEventsReachTheBackend) {
    analytics().initialize();
    analytics().SendStartEndAdEvent("Double Idle Cash", true);
    // The backend gets the event only after the login has gone through, so the test has to keep
    // running until it arrives.
    ASSERT_TRUE(runUntil([this] { return backend->events().size() == 1; }));
    EXPECT_THAT(backend->logins(), ElementsAre(LoginIdentity::secret()));
    EXPECT_EQ(LoginIdentity::secret().size(), 32u);
    EXPECT_EQ(backend->events()[0].customId, LoginIdentity::secret());
    EXPECT_EQ(backend->events()[0].eventName, "ad_start");
    // The same ad is described differently to each receiver: the backend body holds just the
    // offer, the publisher's fields add the ad type and the optional flag.
    EXPECT_EQ(backend->events()[0].body, (Json{{"adOffer", "Double Idle Cash"}}));
    const auto& sent = PublisherAnalytics::instance().events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].fields,
              (Json{{"ad_type", "rewarded video ad"}, {"context_of_offer", "Double Idle Cash"}, {"is_optional", true}}));
    EXPECT_EQ(sent[0].commonProperties.at("friends_invited"), "0");
}

TEST_F(AnalyticsControllerTest, TheFifthWatchedAdSendsTheMilestoneOnce) {
    analytics().initialize();
    for (int ad = 1; ad <= 7; ++ad) {
        // Emptying the publisher's list in each round leaves the events of this one ad to count.
        // The running total in analyticsDict() is not affected and goes on rising to 7.
        PublisherAnalytics::resetForTests();
        analytics().SendWatchedAdEvent("TV Drop");
        EXPECT_EQ(analytics().analyticsDict().at("ad_watched"), ad);
        EXPECT_EQ(PublisherAnalytics::instance().events().size(), ad == 5 ? 2u : 1u) << "ad " << ad;
    }
    // Seven watched ads and one milestone make eight backend events. Waiting for all of them keeps
    // the count below from passing merely because a second milestone is still on its way.
    ASSERT_TRUE(runUntil([this] { return backend->events().size() == 8; }));
    EXPECT_EQ(std::ranges::count(backendEvents(), "FTUE_watched_5_ads"), 1);
}

TEST_F(AnalyticsControllerTest, OnlyTheFirstStorePurchaseSendsItsMilestone) {
    // The receipt is JSON within JSON: Payload is a string that must be parsed again to reach the
    // signed data and the signature. The purchase event is expected to carry those two inner
    // values.
    const Brask::Quarvel::StoreProduct product{
        "gems_small", "4.99", "EUR", "Small gems", "A few gems",
        R"({"Payload":"{\"json\":\"signed-data\",\"signature\":\"sig\"}"})"};
    analytics().SendIAPPurchaseEvent(product);
    analytics().SendIAPPurchaseEvent(product);
    EXPECT_EQ(analytics().analyticsDict().at("iap_purchased"), 2);
    // The second purchase raises the counter to 2 but adds only its own event; the "adjust." event
    // follows the first one alone.
    EXPECT_THAT(publisherEvents(), ElementsAre("store_purchase", "adjust.", "store_purchase"));
    const auto& purchase = PublisherAnalytics::instance().events()[0].fields;
    EXPECT_EQ(purchase["receipt"], "signed-data");
    EXPECT_EQ(purchase["signature"], "sig");
    EXPECT_DOUBLE_EQ(purchase["price"].get<double>(), 4.99);
    const auto& attribution = Platform::Sdk::AttributionSdk::instance().events();
    // Attribution is told of both purchases, without regard to the milestone. It receives the
    // revenue as the text "4.99", where the publisher's price is a number.
    ASSERT_EQ(attribution.size(), 2u);
    EXPECT_EQ(attribution[0].name, "af_purchase");
    EXPECT_EQ(attribution[0].values.at("af_revenue"), "4.99");
}

TEST_F(AnalyticsControllerTest, HardCurrencyPurchasesReportTheirCostAsAChange) {
    struct Case {
        IAPCostType cost;
        std::int64_t change;
    };
    // A cost of "50" in hard currency is reported as -50, since the balance goes down. The same
    // cost in another currency leaves that balance alone, so the event is still sent, but with a
    // change of 0.
    for (const Case& each : {Case{IAPCostType::HardCurrency, -50}, Case{IAPCostType::InvasionToken, 0}}) {
        PublisherAnalytics::resetForTests();
        IapInfo row;
        row.productId = "boost_pack";
        row.costType = each.cost;
        row.cost = "50";
        row.rewardType = IAPRewardType::boost;
        analytics().SendHardCurrencyPurchase(row);
        const auto& events = PublisherAnalytics::instance().events();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].fields["hard_currency_change"], each.change);
        EXPECT_EQ(events[0].fields["type"], "boost");
        EXPECT_EQ(events[0].fields["resources_summary"], "boost_pack");
    }
}

TEST_F(AnalyticsControllerTest, TheFinalTutorialStepIsReportedAsFinal) {
    analytics().initialize();
    // Step 17 is the last one, and both receivers must flag it, each under its own key: is_final
    // for the publisher and isFinal for the backend.
    analytics().SendTutorialEvent(static_cast<Brask::Quarvel::TutorialID>(17));
    const auto& fields = PublisherAnalytics::instance().events().at(0).fields;
    EXPECT_EQ(fields["step_number"], 17);
    EXPECT_EQ(fields["is_final"], true);
    ASSERT_TRUE(runUntil([this] { return !backend->events().empty(); }));
    EXPECT_EQ(backend->events()[0].body["isFinal"], true);
}

TEST(LoginIdentityTest, ASavedSecretIsKeptAndAnythingElseIsReplaced) {
    // The secret is static state and this test has no fixture to clear it, so it is reset here and
    // again at the end.
    LoginIdentity::reset();
    const std::string fresh = LoginIdentity::secret();
    EXPECT_EQ(LoginIdentity::secret(), fresh);
    LoginIdentity::load("00112233445566778899aabbccddeeff");
    EXPECT_EQ(LoginIdentity::secret(), "00112233445566778899aabbccddeeff");
    // A text that is not a secret is dropped without an error, and a secret of the usual 32
    // characters takes its place.
    LoginIdentity::load("not-a-secret");
    EXPECT_NE(LoginIdentity::secret(), "not-a-secret");
    EXPECT_EQ(LoginIdentity::secret().size(), 32u);
    LoginIdentity::reset();
    EXPECT_NE(LoginIdentity::secret(), fresh);
    LoginIdentity::reset();
}

}  // namespace
