/*
 * Follows events from the attribution SDK to the callbacks component and on to its listeners, the
 * log or the link opener. startSdk() attaches the component to a named scene object and then
 * starts the SDK with that name. Tests deliver events through the SDK or call the component
 * directly, then read what was heard, logged or opened. Event texts may hold personal ids, so an
 * event without a listener is logged with its content hidden.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/startup/AttributionTrackerCallbacks.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"
#include "platform/links/LinkOpener.h"
#include "platform/sdk/AttributionSdk.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using Brask::Quarvel::AttributionTrackerCallbacks;
using Platform::Sdk::AttributionSdk;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// The callbacks object as the start-up makes it, and the SDK started with it.
class AttributionTrackerCallbacksTest : public ShellTest::ShellFixture {
protected:
    // The link opener is shared by the whole process and records its calls. Clearing it before and
    // after keeps links opened by one test out of the lists that another compares.
    AttributionTrackerCallbacksTest() { Platform::LinkOpener::resetForTests(); }
    ~AttributionTrackerCallbacksTest() override { Platform::LinkOpener::resetForTests(); }

    // The object and its component come first, because the SDK is given only the object's name and
    // needs a receiver under it. The "T1" passed to initSDK returns later as part of the invite
    // link.
    void startSdk() {
        object = Platform::SceneObject::create(AttributionTrackerCallbacks::kObjectName);
        callbacks = object->addComponent<AttributionTrackerCallbacks>();
        sdk().initSDK("key", "T1", false);
        sdk().startSDK("key", AttributionTrackerCallbacks::kObjectName);
    }
    static AttributionSdk& sdk() { return AttributionSdk::instance(); }

    std::shared_ptr<Platform::SceneObject> object;
    std::shared_ptr<AttributionTrackerCallbacks> callbacks;
};

TEST_F(AttributionTrackerCallbacksTest, EachEventReachesItsListenersOrIsLoggedUnhandledWithoutItsText) {
    EXPECT_FALSE(sdk().deliverConversionData("{}"));  // not started: nobody to tell
    startSdk();
    EXPECT_EQ(AttributionTrackerCallbacks::instance(), callbacks);
    EXPECT_TRUE(log.contains("AttributionTrackerCallbacks on Start"));

    // Delivery succeeds even though nobody listens yet: the component itself is the receiver and
    // logs the event as unhandled.
    ASSERT_TRUE(sdk().deliverConversionData(R"({"af_referrer_uid":"secret-inviter"})"));
    EXPECT_TRUE(log.contains("Unhandled Callbacks - Conversion Data: (hidden)"));
    ASSERT_TRUE(sdk().deliverAppOpenAttribution("{}"));
    EXPECT_TRUE(log.contains("Unhandled Callbacks - OnAppOpen: (hidden)"));
    EXPECT_FALSE(log.contains("secret-inviter"));

    std::vector<std::string> heard;
    // One listener serves both events, so the order of heard shows which arrived first. It
    // captures the vector by reference and may not be called after this test ends.
    const LumEngine::concurrent::Procedure<std::string> listener([&heard](std::string text) { heard.push_back(text); });
    (void)callbacks->OnReceivedConversionData().AddListener(listener);
    (void)callbacks->OnGeneratedInviteLink().AddListener(listener);
    ASSERT_TRUE(sdk().deliverConversionData("data-1"));
    ASSERT_TRUE(sdk().generateInviteLink({}, AttributionTrackerCallbacks::kObjectName, "onInviteLinkGenerated"));
    // An assertion and not an expectation, as the next lines index both entries.
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[0], "data-1");
    EXPECT_THAT(heard[1], StartsWith(std::string(AttributionSdk::kInviteLinkBase) + "T1?af_referrer_uid="));
    // The receiver is looked up by object name and method name as text, so a misspelt one is
    // caught only at run time, by a false result.
    EXPECT_FALSE(sdk().generateInviteLink({}, AttributionTrackerCallbacks::kObjectName, "noSuchMethod"));
    EXPECT_FALSE(sdk().generateInviteLink({}, "NoSuchObject", "onInviteLinkGenerated"));

    callbacks->onOpenStoreLinkGenerated("https://store.example/app");
    EXPECT_THAT(Platform::LinkOpener::instance().calls(), ElementsAre("openURL https://store.example/app"));
}

TEST_F(AttributionTrackerCallbacksTest, OnlyAnHttpsLinkFromTheSdkIsOpened) {
    startSdk();
    const std::vector<std::string> refused{"http://store.example/app",
                                           "file:///data/data/app/prefs.json",
                                           "intent://scan/#Intent;scheme=app;end",
                                           "javascript:alert(1)",
                                           "https://",
                                           "https:///path",
                                           "https://@store.example",
                                           "https://store.example/a b",
                                           "https://store.example/\napp",
                                           " https://store.example/app",
                                           ""};
    for (const std::string& link : refused) {
        // Cleared for each link, so that exactly one error belongs to this link and not to an
        // earlier one.
        log.clear();
        callbacks->onOpenStoreLinkGenerated(link);
        EXPECT_TRUE(Platform::LinkOpener::instance().calls().empty()) << link;
        EXPECT_EQ(log.errors().size(), 1U) << link;
    }
    // The scheme is compared without regard to case, and an accepted link is passed on exactly as
    // it came.
    callbacks->onOpenStoreLinkGenerated("HTTPS://store.example/app?id=1");
    EXPECT_THAT(Platform::LinkOpener::instance().calls(), ElementsAre("openURL HTTPS://store.example/app?id=1"));
}

TEST_F(AttributionTrackerCallbacksTest, TheInstallIdIsMadeOnceAndKeptInThePreferences) {
    const std::string id = sdk().installId();
    EXPECT_EQ(id.size(), 32U);
    EXPECT_EQ(sdk().installId(), id);
    // Drops what the SDK holds in memory, so the equal id afterwards must have come from the
    // preferences.
    AttributionSdk::resetForTests();
    EXPECT_EQ(sdk().installId(), id);
    // A second preferences object on the same data path sees only what was written to disk, which
    // shows that the id was saved and not merely set.
    Platform::Preferences reread([this] { return engine.device().persistentDataPath(); });
    EXPECT_EQ(reread.getString(AttributionSdk::kInstallIdKey), id);
}

}  // namespace
