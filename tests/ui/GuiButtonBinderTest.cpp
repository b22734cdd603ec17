#include <gtest/gtest.h>

#include "framework/ui/input/GuiButtonBinder.h"
#include "framework/ui/input/GuiButtonMobileSupport.h"
#include "platform/EngineLogCapture.h"
#include "platform/ui/Button.h"
#include "tests/ui/InputBinderFixture.h"

namespace {

using LumEngine::Dynamic;
using LumHost::UI::GuiButtonBinder;
using LumHost::UI::GuiButtonMobileSupport;
using Platform::InputButton;
using Strings = std::vector<std::string>;

const Strings kButtonKeys{"leftClickCallback", "doubleClickCallback", "rightClickCallback", "submitCallback",
                          "hoverCallback", "selectCallback", "deselectCallback", "cancelCallback"};

class GuiButtonBinderTest : public UiTest::InputBinderFixture {
protected:
    std::shared_ptr<GuiButtonBinder> button(const std::function<void(GuiButtonBinder&)>& configure = {}) {
        record(kButtonKeys);
        auto binder = bind<GuiButtonBinder, Platform::Button>("Button", configure);
        frame();
        return binder;
    }
};

TEST_F(GuiButtonBinderTest, DoubleClickOnlyWhenAskedFor) {
    struct Case {
        bool useDoubleClick;
        Strings expected;
    };
    for (const Case& c : {Case{false, {"leftClickCallback()", "leftClickCallback()"}},
                          Case{true, {"leftClickCallback()", "doubleClickCallback()"}}}) {
        calls.clear();
        auto binder = button([&](GuiButtonBinder& b) { b.useDoubleClick = c.useDoubleClick; });
        events->tap(binder->sceneObject());
        events->tap(binder->sceneObject());
        EXPECT_EQ(calls, c.expected) << c.useDoubleClick;
        Platform::destroyImmediate(binder->sceneObject());
    }
}

TEST_F(GuiButtonBinderTest, ClicksFarApartAreSingleClicks) {
    auto binder = button([](GuiButtonBinder& b) { b.useDoubleClick = true; });
    events->tap(binder->sceneObject());
    engine.runFor(0.5f);
    events->tap(binder->sceneObject());
    EXPECT_EQ(calls, (Strings{"leftClickCallback()", "leftClickCallback()"}));
}

TEST_F(GuiButtonBinderTest, LeftClickPlaysTheTrimmedSoundAndMaySelect) {
    auto binder = button([](GuiButtonBinder& b) {
        b.onSubmitSoundEvent = "  ui/click \t";
        b.selectOnLeftClick = true;
    });
    events->tap(binder->sceneObject());
    EXPECT_EQ(calls, (Strings{"selectCallback()", "leftClickCallback()"}));
    EXPECT_EQ(audio->played, Strings{"ui/click"});
    EXPECT_EQ(events->currentSelectedGameObject(), binder->sceneObject());
}

TEST_F(GuiButtonBinderTest, RightClickHasNoSoundAndMiddleClickDoesNothing) {
    auto binder = button([](GuiButtonBinder& b) { b.onSubmitSoundEvent = "ui/click"; });
    events->tap(binder->sceneObject(), InputButton::Right);
    events->tap(binder->sceneObject(), InputButton::Middle);
    EXPECT_EQ(calls, Strings{"rightClickCallback()"});
    EXPECT_TRUE(audio->played.empty());
}

TEST_F(GuiButtonBinderTest, NonInteractableButtonIgnoresClicksButNotSubmit) {
    auto binder = button([](GuiButtonBinder& b) { b.onSubmitSoundEvent = "ui/click"; });
    binder->mySelectable->interactable = false;
    events->tap(binder->sceneObject());
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(audio->played.empty());
    events->setSelectedGameObject(binder->sceneObject());
    events->sendSubmit();
    EXPECT_EQ(calls, (Strings{"selectCallback()", "submitCallback()"}));
    EXPECT_EQ(audio->played, Strings{"ui/click"});
}

TEST_F(GuiButtonBinderTest, SoundPlaysWithoutCallbackAndNothingBreaksWithoutSink) {
    auto binder = bind<GuiButtonBinder, Platform::Button>("Button", [](GuiButtonBinder& b) { b.onSubmitSoundEvent = "ui/click"; });
    frame();
    events->tap(binder->sceneObject());
    EXPECT_EQ(audio->played, Strings{"ui/click"});
    LumHost::UI::GuiAudioManager::setAudioManager(nullptr);
    events->tap(binder->sceneObject());
    EXPECT_EQ(audio->played, Strings{"ui/click"});
}

TEST_F(GuiButtonBinderTest, LooksTheCallbackUpAtTheClick) {
    auto binder = button();
    calls.clear();
    model->set("leftClickCallback", LumHost::UI::boxCallback([this](const Dynamic&, const std::vector<Dynamic>&) {
                   calls.push_back("replaced");
               }));
    events->tap(binder->sceneObject());
    EXPECT_EQ(calls, Strings{"replaced"});
}

TEST_F(GuiButtonBinderTest, HoverAndSelectionReportsAndSelectOnHover) {
    auto binder = button([](GuiButtonBinder& b) { b.selectOnHover = true; });
    events->pointerEnter(binder->sceneObject());
    events->pointerExit(binder->sceneObject());
    events->setSelectedGameObject(nullptr);
    events->setSelectedGameObject(binder->sceneObject());
    events->sendCancel();
    EXPECT_EQ(calls, (Strings{"selectCallback()", "hoverCallback(True)", "hoverCallback(False)", "deselectCallback()",
                              "selectCallback()", "cancelCallback()"}));
    EXPECT_EQ(senders.front().as<std::shared_ptr<LumHost::UI::GuiBinder>>(), binder);
}

TEST_F(GuiButtonBinderTest, SelectElementAndInteractableFollowTheModel) {
    auto binder = button([](GuiButtonBinder& b) { b.canChangeInteractable = true; });
    model->set("interactable", false);
    EXPECT_FALSE(binder->mySelectable->interactable);
    model->set("selectElement", true);
    EXPECT_EQ(events->currentSelectedGameObject(), binder->sceneObject());
    binder->mySelectable = nullptr;
    const Platform::EngineLogCapture log;
    model->set("selectElement", true);
    EXPECT_EQ(log.errors(), Strings{"Selectable is Null at SceneObject: Button"});
}

TEST_F(GuiButtonBinderTest, WithoutScopeWidgetEventsAreIgnored) {
    auto lone = Platform::SceneObject::create("Lone");
    lone->addComponent<Platform::Button>();
    auto binder = lone->addComponent<GuiButtonBinder>();
    binder->onSubmitSoundEvent = "ui/click";
    frame();
    events->tap(lone);
    events->setSelectedGameObject(lone);
    events->sendSubmit();
    EXPECT_TRUE(audio->played.empty());
}

class GuiButtonMobileSupportTest : public GuiButtonBinderTest {
protected:
    GuiButtonMobileSupportTest() { engine.input().setMobilePlatform(true); }
};

TEST_F(GuiButtonMobileSupportTest, ShortTouchReportsReleaseThenClicks) {
    auto binder = button();
    ASSERT_TRUE(binder->mobileSupport);
    events->hold(binder->sceneObject(), 1.0f);
    EXPECT_EQ(calls, (Strings{"hoverCallback(False)", "leftClickCallback()"}));
    EXPECT_EQ(senders.front().as<std::shared_ptr<GuiButtonMobileSupport>>(), binder->mobileSupport);
}

TEST_F(GuiButtonMobileSupportTest, LongTouchHoversOnceAndDoesNotClick) {
    auto binder = button();
    events->hold(binder->sceneObject(), 2.5f);
    EXPECT_EQ(calls, (Strings{"hoverCallback(True)", "hoverCallback(False)"}));
    EXPECT_FALSE(binder->mobileSupport->enabled());
    calls.clear();
    events->tap(binder->sceneObject());
    EXPECT_EQ(calls, (Strings{"hoverCallback(False)", "leftClickCallback()"}));
}

TEST_F(GuiButtonMobileSupportTest, OnlyOnPhones) {
    engine.input().setMobilePlatform(false);
    auto binder = button();
    EXPECT_FALSE(binder->mobileSupport);
    EXPECT_FALSE(binder->getComponent<GuiButtonMobileSupport>());
}

}  // namespace
