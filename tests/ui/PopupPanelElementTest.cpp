/*
 * Checks panels that start hidden and popups that, when shown, also enter a shared PopupUIStack.
 * Showing pushes a popup and hiding removes it from wherever it stands. The stack is a singleton,
 * so the popup fixture resets it before and after each test. Popups carry names here, which lets
 * the tests compare the stack as a list, bottom first.
 */
#include <gtest/gtest.h>

#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/PopupUIStack.h"
#include "framework/ui/element/UIPanelElement.h"
#include "tests/support/MapShadow.h"

namespace {

using namespace LumHost::UI;
using LumEngine::Dynamic;
using Lines = std::vector<std::string>;

TEST(UIPanelElementTest, IsHiddenFromTheStartAndEveryShowNotifies) {
    auto panel = UIPanelElement::create();
    // The enable entry exists from creation, so even the first show arrives as an update and not
    // as an added key.
    EXPECT_EQ(panel->count(), 1);
    EXPECT_FALSE(panel->enabled());
    LumTest::MapShadow<std::string, Dynamic> shadow(panel);
    std::vector<bool> told;
    panel->onEnable = [&](bool v) { told.push_back(v); };
    panel->showPanel();
    panel->showPanel();
    panel->hidePanel();
    // A trail line gives the key, the new value and then the old one. True<True shows that writing
    // an equal value still notifies.
    EXPECT_EQ(shadow.trail(), (Lines{"=enable:True<False", "=enable:True<True", "=enable:False<True"}));
    EXPECT_EQ(told, (std::vector<bool>{true, true, false}));
}

class TestPopup final : public PopupPanelElement {
public:
    explicit TestPopup(std::string name) : name(std::move(name)) {}
    void cleanUp() override { ++cleanUps; }
    std::string name;
    int cleanUps = 0;
};

class PopupPanelElementTest : public ::testing::Test {
protected:
    PopupPanelElementTest() { PopupUIStack::resetForTests(); }
    ~PopupPanelElementTest() override { PopupUIStack::resetForTests(); }

    [[nodiscard]] static Lines stack() {
        Lines names;
        // The cast relies on the tests pushing nothing but TestPopup objects onto the stack.
        for (const auto& popup : PopupUIStack::instance().items()) names.push_back(static_cast<TestPopup&>(*popup).name);
        return names;
    }

    std::shared_ptr<TestPopup> a = std::make_shared<TestPopup>("A");
    std::shared_ptr<TestPopup> b = std::make_shared<TestPopup>("B");
    std::shared_ptr<TestPopup> c = std::make_shared<TestPopup>("C");
};

TEST_F(PopupPanelElementTest, HidingOneFromTheMiddleKeepsTheOthersInOrder) {
    a->showPanel();
    b->showPanel();
    c->showPanel();
    EXPECT_EQ(stack(), (Lines{"A", "B", "C"}));
    b->hidePanel();
    EXPECT_EQ(stack(), (Lines{"A", "C"}));
    EXPECT_FALSE(b->enabled());
    EXPECT_TRUE(c->enabled());
    // The top is still C, because removing B from below does not disturb it.
    EXPECT_EQ(PopupUIStack::instance().peek(), c);
}

TEST_F(PopupPanelElementTest, HidingAPopupNotOnTheStackOnlyHidesIt) {
    a->showPanel();
    // b was never shown, so hiding it must not pop a, the popup that happens to be on top.
    b->hidePanel();
    EXPECT_EQ(stack(), Lines{"A"});
    EXPECT_FALSE(b->enabled());
}

TEST_F(PopupPanelElementTest, ShowingAShownPopupAgainDoesNotPushItTwice) {
    a->showPanel();
    b->showPanel();
    a->showPanel();
    // A keeps its place at the bottom; showing it again does not raise it above B.
    EXPECT_EQ(stack(), (Lines{"A", "B"}));
    a->hidePanel();  // one hide is enough to take it off
    EXPECT_EQ(stack(), Lines{"B"});
}

TEST_F(PopupPanelElementTest, CleanUpAndHideRunsTheCleanUpThenHides) {
    a->showPanel();
    a->cleanUpAndHide();
    EXPECT_EQ(a->cleanUps, 1);
    EXPECT_TRUE(PopupUIStack::instance().empty());
    // A hidden popup no longer holds the back button.
    EXPECT_FALSE(a->blockBackButton());
}

TEST_F(PopupPanelElementTest, APopupNoSharedPtrOwnsCannotBeShown) {
    // Lives on the call stack with no shared_ptr owner, so there is no shared ownership the popup
    // stack could take part in. The throw leaves the stack empty.
    TestPopup loose("loose");
    EXPECT_THROW(loose.showPanel(), LumEngine::InvalidOperationException);
    EXPECT_TRUE(PopupUIStack::instance().empty());
}

}  // namespace
