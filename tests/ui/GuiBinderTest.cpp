#include <gtest/gtest.h>

#include "framework/ui/binder/GuiBinder.h"
#include "framework/ui/scope/LumScope.h"
#include "platform/EngineLogCapture.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UiFixture.h"

namespace {

using LumEngine::Dynamic;
using LumHost::UI::GuiBinder;
using LumHost::UI::LumScope;

// Counts how often its object becomes active and inactive.
class ActivityProbe : public Platform::Behaviour {
public:
    int enables = 0;
    int disables = 0;

protected:
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
};

class GuiBinderTest : public UiTest::UiFixture {
protected:
    // A binder on a new child of the panel; started by the next frame.
    std::shared_ptr<GuiBinder> binderUnderPanel(const std::string& name) {
        auto object = child(panel, name);
        return object->addComponent<GuiBinder>();
    }

    std::shared_ptr<Platform::SceneObject> panel = Platform::SceneObject::create("Panel");
    std::shared_ptr<LumScope> scope = panel->addComponent<LumScope>();
    UiTest::MutablePropertyMapPtr model = modelOf({});
};

TEST_F(GuiBinderTest, TakesTheModelsVisibilityWhenItStartsAndKeepsItsOwnWithoutOne) {
    model->set("enable", false);
    scope->setProperty(model);
    auto hidden = binderUnderPanel("hidden");
    auto lone = Platform::SceneObject::create("Lone");
    auto otherScope = lone->addComponent<LumScope>();
    otherScope->setProperty(modelOf({}));
    auto kept = child(lone, "kept")->addComponent<GuiBinder>();
    frame();
    EXPECT_EQ(hidden->myScope, scope);
    EXPECT_FALSE(hidden->sceneObject()->activeSelf());
    EXPECT_TRUE(kept->sceneObject()->activeSelf());
}

TEST_F(GuiBinderTest, OnlyARealChangeOfEnableTouchesTheObject) {
    scope->setProperty(model);
    auto binder = binderUnderPanel("widget");
    auto probe = binder->sceneObject()->addComponent<ActivityProbe>();
    frame();
    model->set("enable", true);
    model->set("enable", true);
    EXPECT_EQ(probe->disables, 0);
    model->set("enable", false);
    model->set("enable", false);
    EXPECT_EQ(probe->disables, 1);
    model->set("enable", true);
    EXPECT_EQ(probe->enables, 2);  // when added, and once back
}

TEST_F(GuiBinderTest, ReadsTheObjectsOwnFlagNotItsVisibilityThroughParents) {
    scope->setProperty(model);
    auto binder = binderUnderPanel("widget");
    frame();
    panel->setActive(false);  // the binder's object keeps its own flag true
    model->set("enable", true);
    EXPECT_TRUE(binder->sceneObject()->activeSelf());
    model->set("enable", false);
    EXPECT_FALSE(binder->sceneObject()->activeSelf());
}

TEST_F(GuiBinderTest, WithCanSetActiveOffEnableIsNotWatched) {
    scope->setProperty(model);
    auto binder = binderUnderPanel("widget");
    binder->canSetActive = false;
    frame();
    model->set("enable", false);
    EXPECT_TRUE(binder->sceneObject()->activeSelf());
    EXPECT_EQ(binder->monitorCount(), 0u);
}

TEST_F(GuiBinderTest, AfterMarkRestartChangesAreNotHeardUntilRestart) {
    scope->setProperty(model);
    auto binder = binderUnderPanel("widget");
    frame();
    binder->restart();  // not marked: nothing
    EXPECT_EQ(binder->monitorCount(), 1u);
    binder->markRestart();
    EXPECT_TRUE(binder->shouldRestart());
    model->set("enable", false);
    EXPECT_TRUE(binder->sceneObject()->activeSelf());
    binder->restart();  // the current value is heard again at once
    EXPECT_FALSE(binder->shouldRestart());
    EXPECT_FALSE(binder->sceneObject()->activeSelf());
    EXPECT_EQ(binder->monitorCount(), 1u);
}

TEST_F(GuiBinderTest, DestroyingABinderEndsExactlyItsOwnWatches) {
    scope->setProperty(model);
    auto gone = binderUnderPanel("gone");
    auto stays = binderUnderPanel("stays");
    frame();
    Platform::destroyImmediate(gone->sceneObject());
    ASSERT_NE(scope->boardcaster(), nullptr);
    model->set("enable", false);
    EXPECT_FALSE(stays->sceneObject()->activeSelf());
    EXPECT_EQ(scope->boardcaster()->monitoredKeys(), (std::vector<std::string>{"enable"}));
    Platform::destroyImmediate(stays->sceneObject());
    EXPECT_EQ(scope->boardcaster()->monitoredKeys(), std::vector<std::string>{});
}

TEST_F(GuiBinderTest, WithoutAScopeItLogsAndWatchesNothing) {
    LumTest::LogCapture logs;
    Platform::EngineLogCapture engineLogs;
    auto lone = Platform::SceneObject::create("Lone");
    auto binder = lone->addComponent<GuiBinder>();
    frame();
    ASSERT_EQ(logs.errors().size(), 1u);
    EXPECT_EQ(logs.errors()[0].rfind("Scope not found, Lone (", 0), 0u) << logs.errors()[0];
    ASSERT_EQ(engineLogs.errors(), (std::vector<std::string>{"Scope is null!"}));
    EXPECT_EQ(engineLogs.entries()[0].contextName, "Lone");
    EXPECT_EQ(binder->monitorCount(), 0u);
    binder->monitorProperty("", [](const Dynamic&) {});  // an empty key is ignored silently
    EXPECT_EQ(engineLogs.errors().size(), 1u);
}

TEST_F(GuiBinderTest, ACallbackIsLookedUpWhenTheEventHappensWithTheBinderAsSender) {
    scope->setProperty(model);
    auto binder = binderUnderPanel("button");
    frame();
    binder->fireCallback("leftClickCallback");  // none stored yet: nothing
    Dynamic sender;
    std::vector<Dynamic> got;
    model->set("leftClickCallback", LumHost::UI::boxCallback([&](const Dynamic& s, const std::vector<Dynamic>& arguments) {
                   sender = s;
                   got = arguments;
               }));
    binder->fireCallback("leftClickCallback", {Dynamic(true)});
    EXPECT_EQ(sender.as<std::shared_ptr<GuiBinder>>(), binder);
    EXPECT_EQ(got, std::vector<Dynamic>{Dynamic(true)});
}

}  // namespace
