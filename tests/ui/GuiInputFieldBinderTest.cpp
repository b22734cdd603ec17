#include <gtest/gtest.h>

#include "framework/ui/input/GuiInputFieldBinder.h"
#include "framework/ui/input/GuiMobileRichInputFieldBinder.h"
#include "platform/EngineLogCapture.h"
#include "tests/ui/InputBinderFixture.h"

namespace {

using LumHost::UI::GuiInputFieldBinder;
using Platform::KeyCode;
using Strings = std::vector<std::string>;

const Strings kFieldKeys{"inputCallback", "submitCallback", "cancelCallback", "deselectCallback", "leftClickCallback"};

class GuiInputFieldBinderTest : public UiTest::InputBinderFixture {
protected:
    std::shared_ptr<GuiInputFieldBinder> field() {
        record(kFieldKeys);
        model->set("inputValue", "draft");
        auto binder = bind<GuiInputFieldBinder, Platform::InputField>("Field");
        frame();
        return binder;
    }
};

TEST_F(GuiInputFieldBinderTest, FollowsInputValueAndReportsEdits) {
    auto binder = field();
    EXPECT_EQ(binder->myInputField->text(), "draft");
    model->set("inputValue", "new");
    binder->myInputField->type("!");
    events->tap(binder->sceneObject());
    EXPECT_EQ(calls, (Strings{"inputCallback(new)", "inputCallback(new!)", "leftClickCallback()"}));
}

TEST_F(GuiInputFieldBinderTest, EndOfEditingDeselectsThenSubmitsOrCancelsByTheKeysOfTheFrame) {
    struct Case {
        const char* name;
        std::vector<KeyCode> keys;
        const char* expected;  // the call between the deselection and the emptying, if any
    };
    for (const Case& c : {Case{"return", {KeyCode::Return}, "submitCallback()"},
                          Case{"space is Submit", {KeyCode::Space}, "submitCallback()"},
                          Case{"escape", {KeyCode::Escape}, "cancelCallback()"},
                          Case{"submit wins", {KeyCode::Escape, KeyCode::Return}, "submitCallback()"},
                          Case{"no key", {}, nullptr}}) {
        auto binder = field();
        events->setSelectedGameObject(nullptr);
        events->setSelectedGameObject(binder->sceneObject());
        for (const KeyCode key : c.keys) engine.input().tapKey(key);
        // The event system's own submit or cancel of this frame comes first; only the end of editing counts here.
        duringNextFrame([&] {
            calls.clear();
            binder->myInputField->endEdit();
        });
        Strings expected{"deselectCallback()"};
        if (c.expected) expected.emplace_back(c.expected);
        // Kept behaviour: the text is dropped however editing ended.
        expected.emplace_back("inputCallback()");
        EXPECT_EQ(calls, expected) << c.name;
        EXPECT_EQ(binder->myInputField->text(), "") << c.name;
        EXPECT_FALSE(events->currentSelectedGameObject()) << c.name;
        Platform::destroyImmediate(binder->sceneObject());
        frame();  // the tapped keys go up
    }
}

TEST_F(GuiInputFieldBinderTest, AnUnselectedFieldEndsWithoutDeselect) {
    auto binder = field();
    calls.clear();
    binder->myInputField->endEdit();
    EXPECT_EQ(calls, Strings{"inputCallback()"});
}

TEST_F(GuiInputFieldBinderTest, InputValueWithoutAFieldIsLogged) {
    record(kFieldKeys);
    auto binder = child(panel, "Bare")->addComponent<GuiInputFieldBinder>();
    frame();
    const Platform::EngineLogCapture log;
    model->set("inputValue", "x");
    EXPECT_EQ(log.errors(), Strings{"InputField is Null at SceneObject: Bare"});
}

using GuiMobileRichInputFieldBinderTest = UiTest::InputBinderFixture;

TEST_F(GuiMobileRichInputFieldBinderTest, FollowsAndReportsButLeavesTheEndOfEditingAlone) {
    record(kFieldKeys);
    auto binder = bind<LumHost::UI::GuiMobileRichInputFieldBinder, Platform::RichInputField>("Rich");
    frame();
    model->set("inputValue", "<b>hi</b>");
    engine.input().tapKey(KeyCode::Return);
    duringNextFrame([&] { binder->myInputField->endEdit(); });
    EXPECT_EQ(calls, Strings{"inputCallback(<b>hi</b>)"});
    EXPECT_EQ(binder->myInputField->text(), "<b>hi</b>");
}

}  // namespace
