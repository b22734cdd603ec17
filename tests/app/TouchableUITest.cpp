/*
 * Builds small panel trees by hand and checks the names under which their buttons can be tapped.
 * Each case hangs its objects under one shared root, lists the buttons with tappableButtons, names
 * them with tapNames and looks each name up again with tapMatches. The fixture resets the UI
 * controller before and after, so the root set here does not outlive its test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/TouchableUI.h"
#include "framework/ui/element/PopupUIStack.h"
#include "framework/ui/panel/UIController.h"
#include "framework/ui/state/GuiStatefulBinder.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using Strings = std::vector<std::string>;
using Tolvenar::SceneObjectPtr;

// A UI root of hand-made panels, as the listing walks them.
class TouchableUITest : public ::testing::Test {
public:
    TouchableUITest() {
        LumHost::UI::UIController::resetForTests();
        // Members are initialised before this body runs, so root already exists when it is handed
        // over.
        LumHost::UI::UIController::instance().setUiRoot(root);
    }
    // The body runs before the members are destroyed, so the singletons are reset while root and
    // engine still exist.
    ~TouchableUITest() override {
        LumHost::UI::UIController::resetForTests();
        LumHost::UI::PopupUIStack::resetForTests();
    }

    // The helpers return the object they made, so calls nest: label(button(row, "claimButton"),
    // "label", "Claim") hangs a text under a button under the row.
    static SceneObjectPtr child(const SceneObjectPtr& parent, const std::string& name) {
        auto object = Platform::SceneObject::create(name);
        object->transform()->setParent(parent->transform(), false);
        return object;
    }
    static SceneObjectPtr button(const SceneObjectPtr& parent, const std::string& name) {
        auto object = child(parent, name);
        object->addComponent<Platform::Button>();
        return object;
    }
    static SceneObjectPtr label(const SceneObjectPtr& parent, const std::string& name, const std::string& text) {
        auto object = child(parent, name);
        object->addComponent<Platform::Text>()->text = text;
        return object;
    }
    SceneObjectPtr panel(const std::string& name) { return child(root, name); }

    // Must stay declared before root: members are built in this order and destroyed in reverse, so
    // root lives only while the engine does.
    Platform::Engine engine;
    SceneObjectPtr root = Platform::SceneObject::create("UIRoot");
};

TEST_F(TouchableUITest, ButtonsSharingANameAreToldApartAsAPlayerWouldNameThem) {
    struct Case {
        const char* what;
        std::function<void(TouchableUITest&)> build;
        // Compared as a whole vector, so the order must be the one in which the buttons are
        // listed.
        Strings names;
    };
    const Case cases[] = {
        {"a list's rows by the text each shows",
         [](TouchableUITest& t) {
             const auto list = child(t.panel("languages_panel"), "content");
             for (const char* language : {"English", "Deutsch", "Français"}) {
                 const auto row = child(list, "option");
                 label(row, "languageName", language);
                 button(row, "optionState");
             }
         },
         {"English/optionState", "Deutsch/optionState", "Français/optionState"}},
        {"rows by their first text no other row shows",
         [](TouchableUITest& t) {
             const auto list = child(t.panel("achievement_popup_panel"), "content");
             for (const char* title : {"First steps", "Deep miner"}) {
                 const auto row = child(list, "item");
                 // Both rows show this text first, so it cannot tell them apart and the title
                 // after it has to.
                 label(row, "status", "Claim now");
                 label(row, "title", title);
                 label(button(row, "claimButton"), "label", "Claim");
             }
         },
         {"First steps/claimButton", "Deep miner/claimButton"}},
        {"rows that show the same texts by number",
         [](TouchableUITest& t) {
             const auto list = child(t.panel("expedition_panel"), "content");
             // Parent names and texts are alike here, which leaves the number, counted from 1: i =
             // 0 gives start_btn#1.
             for (int i = 0; i < 2; ++i) label(button(child(list, "card"), "start_btn"), "label", "Start");
         },
         {"start_btn#1", "start_btn#2"}},
        {"the nearest object above before any text",
         [](TouchableUITest& t) {
             const auto bar = t.panel("top_bar_ui_panel");
             for (const char* name : {"currency_1", "currency_2"}) {
                 const auto counter = child(bar, name);
                 label(counter, "money", "10");
                 button(counter, "plus");
             }
         },
         {"currency_1/plus", "currency_2/plus"}},
        {"a state control's parts passed over",
         [](TouchableUITest& t) {
             const auto state = child(t.panel("daily_reward_popup_panel"), "uiState");
             // The binder marks uiState as a state control, so the name skips both it and
             // "active,inactive" and takes the panel's name instead.
             state->addComponent<LumHost::UI::GuiStatefulBinder>();
             button(child(state, "active,inactive"), "cancel");
             button(t.panel("IAP_panel"), "cancel");
         },
         {"daily_reward_popup_panel/cancel", "IAP_panel/cancel"}},
    };
    for (const Case& c : cases) {
        // All cases share the root, so the previous case's panels have to go or their buttons
        // would be listed too.
        for (const auto& shown : Tolvenar::childrenOf(root)) Platform::destroyImmediate(shown);
        c.build(*this);
        const auto buttons = Tolvenar::tappableButtons();
        const auto names = Tolvenar::tapNames(buttons);
        EXPECT_EQ(names, c.names) << c.what;
        // Each listed name taps its own button.
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto matched = Tolvenar::tapMatches(buttons, names[i]);
            // ASSERT rather than EXPECT, because front() on an empty result is undefined; a
            // failure here ends the whole test, later cases included.
            ASSERT_EQ(matched.size(), 1U) << c.what << ": " << names[i];
            EXPECT_EQ(matched.front()->button, buttons[i].button) << c.what << ": " << names[i];
        }
    }
}

}  // namespace
