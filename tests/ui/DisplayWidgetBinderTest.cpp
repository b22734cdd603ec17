/*
 * Drives display components through a scope and checks their effect on scene objects, curves,
 * layout and logs. In the binder tests, a widget is configured while inactive, woken, and started
 * by one frame; after that, a write to the model or element must reach the component. The layout
 * and activation tests use plain scene objects without a scope. Several tests depend on where
 * frame() is called, since it separates setting up from the change being tested.
 */
#include <gtest/gtest.h>

#include "framework/ui/display/EnableOnAwake.h"
#include "framework/ui/display/GuiCanvasGroupBinder.h"
#include "framework/ui/display/GuiCurveBinder.h"
#include "framework/ui/display/GuiRectBinder.h"
#include "framework/ui/display/TransformSizeUpdate.h"
#include "framework/ui/element/CanvasGroupElement.h"
#include "framework/ui/element/CurveElement.h"
#include "framework/ui/element/ElementValues.h"
#include "platform/EngineLogCapture.h"
#include "platform/ui/GridLayoutGroup.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/DisplayFixture.h"

namespace {

using namespace LumHost::UI;
using Platform::SceneObject;

class GuiCanvasGroupBinderTest : public UiTest::DisplayFixture {};

TEST_F(GuiCanvasGroupBinderTest, InteractableAlsoStopsPointerHitsOnTheSubtree) {
    auto element = CanvasGroupElement::create();
    scope->setProperty(element);
    auto group = widget("group", [](SceneObject& o) {
        o.addComponent<Platform::CanvasGroup>();
        o.addComponent<GuiCanvasGroupBinder>()->canChangeAlpha = true;
    });
    // The leaf has no group of its own, so the answers below must come from the group on its
    // parent.
    auto leaf = child(group, "button");
    frame();
    element->setInteractable(false);
    EXPECT_FALSE(Platform::CanvasGroup::allowsInteraction(*leaf));
    EXPECT_FALSE(Platform::CanvasGroup::allowsRaycasts(*leaf));
    element->setInteractable(true);
    EXPECT_TRUE(Platform::CanvasGroup::allowsInteraction(*leaf));
    EXPECT_TRUE(Platform::CanvasGroup::allowsRaycasts(*leaf));
    element->set("alpha", 0.25f);
    EXPECT_EQ(group->getComponent<Platform::CanvasGroup>()->alpha, 0.25f);
}

TEST_F(GuiCanvasGroupBinderTest, WithoutAGroupItLogs) {
    Platform::EngineLogCapture logs;
    widget("bare", [](SceneObject& o) { o.addComponent<GuiCanvasGroupBinder>(); });
    frame();
    // No CanvasGroup was added to the object. The expected list has a single entry, so waking,
    // starting and this write together may log only one line.
    model->set("interactable", false);
    EXPECT_EQ(logs.errors(), (std::vector<std::string>{"CanvasGroup is Null at SceneObject: bare"}));
}

class GuiRectBinderTest : public UiTest::DisplayFixture {};

TEST_F(GuiRectBinderTest, PlacesTheRectangleOrTheObject) {
    auto object = widget("marker", [](SceneObject& o) {
        o.addComponent<Platform::RectTransform>();
        auto binder = o.addComponent<GuiRectBinder>();
        binder->canChangeLocalPosition = binder->canChangeWorldPosition = true;
    });
    frame();
    // The two keys drive different values: posXY sets the anchored position and worldPosition the
    // place in the world. Both are checked after both writes, so the second must not disturb the
    // first.
    model->set("posXY", boxed(Platform::Vector2{10.0f, -4.0f}));
    model->set("worldPosition", boxed(Platform::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(object->getComponent<Platform::RectTransform>()->anchoredPosition(), (Platform::Vector2{10.0f, -4.0f}));
    EXPECT_EQ(object->transform()->position(), (Platform::Vector3{1.0f, 2.0f, 3.0f}));
}

class GuiCurveBinderTest : public UiTest::DisplayFixture {
protected:
    std::shared_ptr<CurveElement> element = CurveElement::create();
};

TEST_F(GuiCurveBinderTest, WritesTheCurvesValueUnderTheOutputKey) {
    element->setOutputName("fillPercent");  // known before the binder starts
    scope->setProperty(element);
    widget("curve", [](SceneObject& o) {
        o.addComponent<GuiCurveBinder>()->curve =
            std::make_shared<Platform::AnimationCurve>(Platform::AnimationCurve::linear(0.0f, 0.0f, 10.0f, 1.0f));
    });
    frame();
    // Monitoring begins after the start frame, so only the write caused by the new curve value is
    // recorded. The line runs from 0 at time 0 to 1 at time 10, so an input of 5 gives 0.5.
    scope->monitorProperty("fillPercent", recorder("fill"));
    element->setCurveValue(5.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"fill=0.5"}));
}

TEST_F(GuiCurveBinderTest, WithoutAnOutputNameItLogsTheThreeConditions) {
    LumTest::LogCapture logs;
    scope->setProperty(element);
    widget("curve", [](SceneObject& o) {
        o.addComponent<GuiCurveBinder>()->curve = std::make_shared<Platform::AnimationCurve>();
    });
    frame();
    element->setCurveValue(1.0f);
    // The message prints the outcome of each condition. Curve and scope are present, and only the
    // output name is missing, so just the last one reads False.
    EXPECT_EQ(logs.errors(), (std::vector<std::string>{"Something Wrong with CurveBinder. (curve != null ; True) "
                                                       "(myScope != null ; True) (!string.IsNullOrEmpty (outputName) ; False)"}));
    EXPECT_FALSE(scope->contains("")); EXPECT_EQ(static_cast<std::int32_t>(scope->getKeys().size()), element->count());  // nothing written
}

class TransformSizeUpdateTest : public UiTest::UiFixture {};

TEST_F(TransformSizeUpdateTest, SizeChangesWithinAFrameGiveOneMarkInTheNext) {
    auto object = Platform::SceneObject::create("list");
    auto rect = object->addComponent<Platform::RectTransform>();
    object->addComponent<TransformSizeUpdate>();
    // Lets the component start before the sizes change, so the counts below belong to the three
    // changes alone.
    frame();
    rect->setSizeDelta({1.0f, 1.0f});
    rect->setSizeDelta({2.0f, 2.0f});
    rect->setSizeDelta({3.0f, 3.0f});
    // Still zero, as the size changes only leave a request behind. The next frame turns all three
    // into one mark, and the frame after that adds none, which shows the request was cleared.
    EXPECT_EQ(rect->layoutRebuildMarks(), 0);
    frame();
    EXPECT_EQ(rect->layoutRebuildMarks(), 1);
    frame();
    EXPECT_EQ(rect->layoutRebuildMarks(), 1);
}

TEST_F(TransformSizeUpdateTest, TheRebuildLaysOutAGrid) {
    auto object = Platform::SceneObject::create("grid");
    auto rect = object->addComponent<Platform::RectTransform>();
    auto grid = object->addComponent<Platform::GridLayoutGroup>();
    grid->cellSize = {100.0f, 50.0f};
    grid->spacing = {10.0f, 10.0f};
    grid->constraintCount = 2;
    object->addComponent<TransformSizeUpdate>();
    std::vector<std::shared_ptr<Platform::RectTransform>> cells;
    for (const char* name : {"a", "b", "c"}) cells.push_back(child(object, name)->addComponent<Platform::RectTransform>());
    rect->setSizeDelta({300.0f, 300.0f});
    frame();
    // With a constraint of 2, the second cell is in column 1 of the first row, at x = 100 + 10 =
    // 110. The third wraps to column 0 of the next row, at y = -(50 + 10) = -60, since rows go
    // down towards negative y. The cell size comes from the grid.
    EXPECT_EQ(cells[1]->anchoredPosition(), (Platform::Vector2{110.0f, 0.0f}));
    EXPECT_EQ(cells[2]->anchoredPosition(), (Platform::Vector2{0.0f, -60.0f}));
    EXPECT_EQ(cells[2]->sizeDelta(), (Platform::Vector2{100.0f, 50.0f}));
}

class EnableOnAwakeTest : public UiTest::UiFixture {};

TEST_F(EnableOnAwakeTest, ActivatesTheListAndLogsEmptyEntries) {
    Platform::EngineLogCapture logs;
    auto first = Platform::SceneObject::create("first");
    auto third = Platform::SceneObject::create("third");
    first->setActive(false);
    third->setActive(false);
    auto owner = Platform::SceneObject::create("owner");
    owner->setActive(false);
    // The owner is inactive while the list is filled, so the component wakes with the complete
    // list. The null stands in the middle to show that the entries after it are still activated.
    owner->addComponent<EnableOnAwake>()->objectsToEnable = {first, nullptr, third};
    owner->setActive(true);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(third->activeSelf());
    EXPECT_EQ(logs.errors(), (std::vector<std::string>{"EnableOnAwake NULL: owner"}));
    EXPECT_EQ(logs.entries()[0].contextName, "owner");
}

}  // namespace
