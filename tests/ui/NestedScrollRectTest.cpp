/*
 * Sends pointer presses, moves and releases through an EventSystem and checks which scroll rect
 * reacts. Three behaviours are covered: a nested rect that passes a drag to its parent, a
 * component that hands whole drags to a rect further up, and one that drops the selection when
 * dragging starts. The fixture builds a fresh outer rect and event system per test, and the suites
 * share it under different names. Results are read from dragCounts and contentOffset.
 */
#include <gtest/gtest.h>

#include "framework/ui/scroll/NestedScrollRect.h"
#include "framework/ui/scroll/ScrollViewDeselectOnDrag.h"
#include "framework/ui/scroll/ScrollViewMergeWithParentScrollView.h"
#include "platform/ui/EventSystem.h"
#include "tests/ui/UiFixture.h"

namespace {

using LumHost::UI::NestedScrollRect;
using Platform::ScrollRect;
using Platform::Vector2;

class ScrollFixture : public UiTest::UiFixture {
protected:
    std::shared_ptr<Platform::SceneObject> outerObject = Platform::SceneObject::create("Outer");
    // Built from outerObject, so it has to stay declared after it: members are initialised in
    // declaration order.
    std::shared_ptr<ScrollRect> outer = outerObject->addComponent<ScrollRect>();
    std::shared_ptr<Platform::EventSystem> events = Platform::SceneObject::create("EventSystem")->addComponent<Platform::EventSystem>();
};

using NestedScrollRectTest = ScrollFixture;

TEST_F(NestedScrollRectTest, ADragAcrossAnAxisItCannotScrollGoesToTheParent) {
    struct Case {
        Vector2 first;
        bool toParent;
    };
    // With horizontal scrolling off, {5, 2} is mostly sideways and goes to the parent, while {2,
    // 5} stays with the nested rect. The tie {3, 3} stays too, so the sideways part has to be
    // strictly larger.
    for (const Case& c : {Case{{5, 2}, true}, Case{{2, 5}, false}, Case{{3, 3}, false}}) {
        auto nestedObject = child(outerObject, "Nested");
        auto nested = nestedObject->addComponent<NestedScrollRect>();
        nested->horizontal = false;
        // The outer rect lives through the whole loop and its counters keep growing, so this must
        // be a copy and not a reference; the differences below then belong to one case.
        const auto outerBefore = outer->dragCounts();
        events->drag(nestedObject, {c.first, {1, 1}, {1, 1}});
        const auto& own = nested->dragCounts();
        const auto& parent = outer->dragCounts();
        // The parent hears of the potential drag in all three cases, before the direction is
        // known.
        EXPECT_EQ(parent.potential - outerBefore.potential, 1) << c.first.x;
        EXPECT_EQ(parent.begun - outerBefore.begun, c.toParent ? 1 : 0) << c.first.x;
        // Three moves give three steps, so the move that begins the drag also counts as a step for
        // whichever rect takes it.
        EXPECT_EQ(parent.steps - outerBefore.steps, c.toParent ? 3 : 0) << c.first.x;
        EXPECT_EQ(parent.ended - outerBefore.ended, c.toParent ? 1 : 0) << c.first.x;
        EXPECT_EQ(own.steps, c.toParent ? 0 : 3) << c.first.x;
        // The routing choice and the parent pointer are cleared at the end, so the next drag is
        // judged afresh.
        EXPECT_FALSE(nested->routeToParent);
        EXPECT_FALSE(nested->parentScrollView);
        Platform::destroyImmediate(nestedObject);
    }
}

TEST_F(NestedScrollRectTest, WithoutAParentTheBeginIsNobodysAndTheRestIsIgnored) {
    auto lone = Platform::SceneObject::create("Lone")->addComponent<NestedScrollRect>();
    lone->horizontal = false;
    // Both moves run along y, the axis this rect keeps for itself when it has a parent. Without
    // one, not even that drag is begun, and the steps after it leave the content in place.
    events->drag(lone->sceneObject(), {{0, 4}, {0, 4}});
    EXPECT_EQ(lone->dragCounts().begun, 0);
    EXPECT_EQ(lone->dragCounts().steps, 0);
    EXPECT_EQ(lone->contentOffset(), Vector2::zero());
}

using ScrollViewMergeWithParentScrollViewTest = ScrollFixture;

TEST_F(ScrollViewMergeWithParentScrollViewTest, TheParentGetsTheWholeDrag) {
    auto inner = child(child(outerObject, "Middle"), "Inner");
    auto merge = inner->addComponent<LumHost::UI::ScrollViewMergeWithParentScrollView>();
    inner->addComponent<ScrollRect>();  // its own view is not searched
    events->pointerDown(inner);
    // The search goes upwards past "Middle", which has no scroll rect, and stops at the outer one.
    EXPECT_EQ(merge->parentScrollView, outer);
    events->pointerMove({0, 3});
    events->pointerMove({0, 4});
    events->pointerUp();
    EXPECT_EQ(outer->dragCounts().begun, 1);
    EXPECT_EQ(outer->dragCounts().steps, 2);
    EXPECT_EQ(outer->dragCounts().ended, 1);
    // The offsets add up, 3 + 4 = 7, so the move that starts the drag scrolls as well.
    EXPECT_EQ(outer->contentOffset(), (Vector2{0, 7}));
    EXPECT_FALSE(merge->parentScrollView);
}

using ScrollViewDeselectOnDragTest = ScrollFixture;

TEST_F(ScrollViewDeselectOnDragTest, StartingADragClearsTheSelection) {
    outerObject->addComponent<LumHost::UI::ScrollViewDeselectOnDrag>();
    auto item = child(outerObject, "Item");
    events->setSelectedGameObject(item);
    events->pointerDown(outerObject);
    // Pressing alone keeps the selection; the first move is what clears it.
    EXPECT_EQ(events->currentSelectedGameObject(), item);
    events->pointerMove({0, 2});
    EXPECT_FALSE(events->currentSelectedGameObject());
    events->pointerUp();
    // The outer rect still scrolls, so clearing the selection does not use up the drag.
    EXPECT_EQ(outer->dragCounts().steps, 1);
}

}  // namespace
