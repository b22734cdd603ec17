/*
 * Checks two binders that move scrolling content from model values: one sets position and scroll
 * directions of a scroll view, the other places a grid so that a given child index comes into
 * view. Settings on the binder decide which keys or axes it acts on, and whatever is not chosen
 * keeps its value. Binders start in the frame after they are added, picking up values already in
 * the model, and later writes act at once.
 */
#include <gtest/gtest.h>

#include "framework/ui/input/GuiGridScrollBinder.h"
#include "framework/ui/input/GuiScrollRectBinder.h"
#include "platform/EngineLogCapture.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/InputBinderFixture.h"

namespace {

using LumHost::UI::GuiGridScrollBinder;
using LumHost::UI::GuiScrollRectBinder;

using GuiScrollRectBinderTest = UiTest::InputBinderFixture;

TEST_F(GuiScrollRectBinderTest, EachKeyOnlyUnderItsSetting) {
    // Written before the binders exist, so this also checks that values already in the model are
    // applied at start.
    model->set("posY", 0.25f);
    model->set("scrollHorizontal", false);
    model->set("scrollVertical", false);
    auto all = bind<GuiScrollRectBinder, Platform::ScrollRect>("All", [](GuiScrollRectBinder& b) {
        b.canChangeVerticalPosition = true;
        b.canChangeHorizontalScroll = true;
        b.canChangeVertialScroll = true;
    });
    // Has no setting switched on, so it must keep the scroll view's initial state: position 1 and
    // both directions enabled.
    auto none = bind<GuiScrollRectBinder, Platform::ScrollRect>("None");
    frame();
    EXPECT_FLOAT_EQ(all->myScrollRect->verticalNormalizedPosition(), 0.25f);
    EXPECT_FALSE(all->myScrollRect->horizontal);
    EXPECT_FALSE(all->myScrollRect->vertical);
    EXPECT_FLOAT_EQ(none->myScrollRect->verticalNormalizedPosition(), 1.0f);
    EXPECT_TRUE(none->myScrollRect->horizontal);
    EXPECT_TRUE(none->myScrollRect->vertical);
}

TEST_F(GuiScrollRectBinderTest, NoScrollViewIsLogged) {
    auto binder = child(panel, "Bare")->addComponent<GuiScrollRectBinder>();
    binder->canChangeVertialScroll = true;
    frame();
    // Starts capturing after the frame, so the one expected error comes from the write below and
    // not from the start.
    const Platform::EngineLogCapture log;
    model->set("scrollVertical", true);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"ScrollRect is Null at SceneObject: Bare"});
}

using GuiGridScrollBinderTest = UiTest::InputBinderFixture;

TEST_F(GuiGridScrollBinderTest, PlacesTheRectangleAtTheChildsOffsetOnTheChosenAxes) {
    struct Case {
        bool scrollX;
        bool scrollY;
        std::int32_t index;
        Platform::Vector2 expected;
    };
    // One step is cell size plus spacing: 100 + 10 = 110 across and 50 + 10 = 60 down. Index 3
    // gives x = 330 and y = 180, an axis that is not chosen stays 0, and index -1 gives -110, so
    // negative indices are not held at 0.
    for (const Case& c : {Case{false, true, 3, {0.0f, 180.0f}}, Case{true, true, 3, {330.0f, 180.0f}},
                          Case{true, false, -1, {-110.0f, 0.0f}}}) {
        auto object = child(panel, "Grid");
        const auto rect = object->addComponent<Platform::RectTransform>();
        const auto grid = object->addComponent<Platform::GridLayoutGroup>();
        grid->cellSize = {100.0f, 50.0f};
        grid->spacing = {10.0f, 10.0f};
        auto binder = object->addComponent<GuiGridScrollBinder>();
        binder->scrollX = c.scrollX;
        binder->scrollY = c.scrollY;
        frame();
        model->set("scrollValue", c.index);
        EXPECT_EQ(rect->anchoredPosition(), c.expected) << c.index;
        // Removed at once, so that the grid of one case does not still follow "scrollValue" in the
        // next.
        Platform::destroyImmediate(object);
    }
}

}  // namespace
