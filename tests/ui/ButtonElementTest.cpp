/*
 * Sets procedures on button, pointer and swipe elements, then runs them the way a binder would,
 * through the value stored in the element's property map. A setter wraps its procedure and stores
 * it under a string key; UiTest::fire looks up that key, unboxes the callback and calls it with a
 * list of arguments. The tests therefore cover both the key and the wrapping. The procedures
 * capture locals by reference, so they must be fired while those locals are alive.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PointerDownElement.h"
#include "framework/ui/element/SwipeElement.h"
#include "tests/ui/ElementTestSupport.h"

namespace {

using namespace LumHost::UI;
using LumEngine::Dynamic;
using Action = SelectableElement::Action;

// Pairs the key expected in the map with a small adapter that calls one setter, so a single loop
// can test setters with different names.
struct BridgeCase {
    std::string key;
    std::function<void(ButtonElement&, Action)> set;
};

TEST(ButtonElementTest, EachSetterPublishesACallbackThatRunsItsProcedure) {
    const std::vector<BridgeCase> cases = {
        {"selectCallback", [](ButtonElement& b, Action a) { b.setSelectCallback(std::move(a)); }},
        {"deselectCallback", [](ButtonElement& b, Action a) { b.setDeselectCallback(std::move(a)); }},
        {"cancelCallback", [](ButtonElement& b, Action a) { b.setCancelCallback(std::move(a)); }},
        {"leftClickCallback", [](ButtonElement& b, Action a) { b.setLeftClick(std::move(a)); }},
        {"rightClickCallback", [](ButtonElement& b, Action a) { b.setRightClick(std::move(a)); }},
        {"doubleClickCallback", [](ButtonElement& b, Action a) { b.setDoubleClick(std::move(a)); }},
        {"submitCallback", [](ButtonElement& b, Action a) { b.setSubmitCallback(std::move(a)); }},
    };
    for (const BridgeCase& c : cases) {
        SCOPED_TRACE(c.key);
        // A new element for each case, so a setter that wrote to another case's key can't be
        // hidden by a callback left from an earlier pass.
        auto button = ButtonElement::create();
        int runs = 0;
        c.set(*button, [&] { ++runs; });
        UiTest::fire(*button, c.key, {Dynamic(1)});  // arguments are ignored
        EXPECT_EQ(runs, 1);
    }
}

TEST(ButtonElementTest, ASecondSetterCallReplacesTheProcedureAndTheStoredCallback) {
    auto button = ButtonElement::create();
    std::vector<std::string> ran;
    button->setLeftClick([&] { ran.push_back("p1"); });
    // Taken before the second call, because the map entry is about to be replaced. The inequality
    // below shows that a new value is stored, which lets a listener notice the change.
    const Dynamic first = button->get("leftClickCallback");
    button->setLeftClick([&] { ran.push_back("p2"); });
    EXPECT_NE(button->get("leftClickCallback"), first);
    UiTest::fire(*button, "leftClickCallback");
    EXPECT_EQ(ran, std::vector<std::string>{"p2"});
}

TEST(ButtonElementTest, HoverPassesItsFirstArgument) {
    auto button = ButtonElement::create();
    std::vector<bool> hovers;
    button->setHover([&](bool over) { hovers.push_back(over); });
    UiTest::fire(*button, "hoverCallback", {Dynamic(true)});
    UiTest::fire(*button, "hoverCallback", {Dynamic(false)});
    EXPECT_EQ(hovers, (std::vector<bool>{true, false}));
    // Dynamic(1) holds an integer, and it is not converted to true: the callback throws instead.
    EXPECT_THROW(UiTest::fire(*button, "hoverCallback", {Dynamic(1)}), LumEngine::InvalidCastException);
}

TEST(ButtonElementTest, InteractableIsWrittenOnlyByItsSetter) {
    auto button = ButtonElement::create();
    EXPECT_TRUE(button->interactable());
    // The getter answers true although no key exists yet, so readers of the map must allow for a
    // missing entry.
    EXPECT_FALSE(button->containsKey("interactable"));
    button->setInteractable(false);
    EXPECT_EQ(button->get("interactable"), Dynamic(false));
    button->selectElement();
    EXPECT_EQ(button->get("selectElement"), Dynamic(true));
}

TEST(ButtonElementTest, PointerDownAndSwipePublishUnderTheirKeys) {
    int presses = 0;
    int swipes = 0;
    auto pointer = PointerDownElement::create();
    pointer->setPointerDownCallback([&] { ++presses; });
    auto swipe = SwipeElement::create();
    swipe->setSwipeCallback([&] { ++swipes; });
    UiTest::fire(*pointer, "leftClickCallback");
    UiTest::fire(*swipe, "dragClickCallback");
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(swipes, 1);
    // Unlike ButtonElement, this element already has the key without any call to setInteractable.
    EXPECT_EQ(pointer->get("interactable"), Dynamic(true));
}

}  // namespace
