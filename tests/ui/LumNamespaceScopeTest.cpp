/*
 * Tests a scope that passes watches, reads and writes to the scope above it, with its namespace
 * and a dot put before the key. The panel carries the upstream LumScope and its child "reward" the
 * namespace scope, so "text" below is "reward.text" above. Data therefore goes in at one end and
 * is checked at the other, in both directions. Watches and writes made before an upstream scope is
 * found are queued and run in order once it is.
 */
#include <gtest/gtest.h>

#include "framework/ui/scope/LumNamespaceScope.h"
#include "framework/ui/scope/LumScope.h"
#include "tests/ui/UiFixture.h"

namespace {

using LumEngine::Dynamic;
using LumHost::UI::LumNamespaceScope;
using LumHost::UI::LumScope;
using Lines = std::vector<std::string>;

class LumNamespaceScopeTest : public UiTest::UiFixture {
protected:
    std::shared_ptr<Platform::SceneObject> panel = Platform::SceneObject::create("Panel");
    std::shared_ptr<LumScope> panelScope = panel->addComponent<LumScope>();
    std::shared_ptr<Platform::SceneObject> reward = child(panel, "reward");
    // Added after panelScope, so it finds its upstream on waking; the tests of the waiting case
    // build their own tree without one.
    std::shared_ptr<LumNamespaceScope> scope = reward->addComponent<LumNamespaceScope>();
};

TEST_F(LumNamespaceScopeTest, TakesItsObjectsNameAndForwardsWatchesUnderItsPrefix) {
    EXPECT_EQ(scope->Namespace, "reward");
    EXPECT_EQ(scope->prefix(), "reward.");
    EXPECT_EQ(scope->upstreamScope, panelScope);
    // The bare "text" is a decoy: a watch that lost its prefix would hear "plain" instead of
    // "gold".
    auto model = modelOf({{"reward.text", "gold"}, {"text", "plain"}});
    panelScope->setProperty(model);
    scope->monitorProperty("text", recorder("text"));
    model->set("reward.text", "gems");
    EXPECT_EQ(heard, (Lines{"text=gold", "text=gems"}));
    EXPECT_EQ(scope->getProperty("text"), Dynamic("gems"));
    EXPECT_TRUE(scope->contains("text"));
}

TEST_F(LumNamespaceScopeTest, ListsOnlyTheUpstreamKeysInItsNamespace) {
    panelScope->setProperty(modelOf({{"reward.text", 1}, {"rewardx.text", 2}, {"other.text", 3}, {"xreward.text", 4},
                                     {"reward.icon.name", 5}}));
    // The dot is part of the match, which rules out "rewardx.text", and the prefix has to stand at
    // the start, which rules out "xreward.text". It is cut once, so "reward.icon.name" becomes
    // "icon.name".
    EXPECT_EQ(scope->getKeys(), (Lines{"text", "icon.name"}));
}

TEST_F(LumNamespaceScopeTest, AnEmptyNamespacePassesKeysUnchanged) {
    auto holder = child(panel, "holder");
    holder->setActive(false);  // so the scope is set up before it wakes
    auto plain = holder->addComponent<LumNamespaceScope>();
    plain->useSceneObjectName = false;
    holder->setActive(true);
    // With no name taken from the object the prefix is wholly empty, not a lone dot.
    EXPECT_EQ(plain->prefix(), "");
    EXPECT_EQ(plain->upstreamScope, panelScope);
    panelScope->setProperty(modelOf({{"a", 1}, {"b.c", 2}}));
    EXPECT_EQ(plain->getKeys(), (Lines{"a", "b.c"}));
    EXPECT_EQ(plain->getProperty("b.c"), Dynamic(2));
}

TEST_F(LumNamespaceScopeTest, AMapSetThroughItIsSeenUpstreamUnderThePrefixOnly) {
    // "xtext" is a trap: removing "reward." from the middle of "xreward.text" would leave exactly
    // this key.
    auto sub = modelOf({{"text", "t"}, {"xtext", "x"}});
    panelScope->monitorProperty("reward.text", recorder("reward.text"));
    scope->setProperty(sub);
    EXPECT_TRUE(panelScope->contains("reward.text"));
    EXPECT_TRUE(panelScope->contains("reward.xtext"));
    // A key outside the namespace is absent, whatever cutting the prefix out of it would find.
    EXPECT_FALSE(panelScope->contains("xreward.text"));
    EXPECT_TRUE(panelScope->getProperty("xreward.text").isNull());
    EXPECT_FALSE(panelScope->contains("text"));
    sub->set("text", "t2");
    EXPECT_EQ(heard, (Lines{"reward.text=t", "reward.text=t2"}));
}

TEST_F(LumNamespaceScopeTest, SceneValuesAndStopsAreForwardedUnderThePrefix) {
    // Held in a variable so that the stop names the same callback as the watch.
    const LumHost::UI::ValueCallback watch = recorder("k");
    scope->monitorProperty("k", watch);
    scope->setProperty("k", Dynamic(1));
    EXPECT_EQ(panelScope->getProperty("reward.k"), Dynamic(1));
    scope->stopMonitoring("k", watch);
    scope->setProperty("k", Dynamic(2));
    EXPECT_EQ(heard, (Lines{"k=1"}));
}

TEST_F(LumNamespaceScopeTest, CallsBeforeTheUpstreamScopeIsFoundWaitAndRunInArrivalOrderWhenItStarts) {
    auto lonely = Platform::SceneObject::create("Lonely");
    auto items = child(lonely, "items");
    auto waiting = items->addComponent<LumNamespaceScope>();
    EXPECT_FALSE(waiting->upstreamScope);
    // Reads are not queued. They answer at once with null, false and an empty list, while the
    // watches and the write below wait.
    EXPECT_TRUE(waiting->getProperty("k").isNull());
    EXPECT_FALSE(waiting->contains("k"));
    EXPECT_EQ(waiting->getKeys(), Lines{});

    waiting->monitorProperty("k", recorder("first"));
    waiting->setProperty("k", Dynamic(7));
    waiting->monitorProperty("k", recorder("second"));
    EXPECT_EQ(waiting->queuedCalls(), 3u);

    auto upstream = lonely->addComponent<LumScope>();
    frame();
    EXPECT_EQ(waiting->upstreamScope, upstream);
    EXPECT_EQ(waiting->queuedCalls(), 0u);
    // Replayed in order, the first watch finds no value and hears 7 from the write; the second
    // comes after the write and hears 7 on registering.
    EXPECT_EQ(heard, (Lines{"first=7", "second=7"}));
    EXPECT_EQ(upstream->getProperty("items.k"), Dynamic(7));
}

TEST_F(LumNamespaceScopeTest, WithoutAnyUpstreamScopeTheCallsKeepWaiting) {
    auto lonely = Platform::SceneObject::create("Lonely");
    auto items = child(lonely, "items");
    auto waiting = items->addComponent<LumNamespaceScope>();
    waiting->monitorProperty("k", recorder("k"));
    // Two frames show that a start without an upstream scope neither drops the call nor leads to
    // it being run later.
    frame();
    frame();
    EXPECT_EQ(waiting->queuedCalls(), 1u);
}

}  // namespace
