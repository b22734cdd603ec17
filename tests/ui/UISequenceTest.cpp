/*
 * Checks the two list sources through a real binder: a test mounts its map in the model, changes
 * it, then reads the shown names back from the binder's sub-scopes. The assertions therefore cover
 * the path from map to model to displayed list, besides the sources' own accessors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/list/SubUIElement.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/scope/LumNamespaceScope.h"
#include "tests/support/SeqShadow.h"
#include "tests/ui/ListTestSupport.h"

namespace {

using LumEngine::Dynamic;

using LumHost::UI::SubUIElement;
using LumHost::UI::UIElement;
using LumHost::UI::UISequence;
using Lines = std::vector<std::string>;
using ElementPtr = std::shared_ptr<UIElement>;

ElementPtr element(const std::string& name) {
    auto e = UIElement::create();
    e->set("name", name);
    return e;
}

// The list binder under the panel follows the model's element mounted as "rewards".
class UISequenceTest : public UiTest::ListFixture {
protected:
    // One frame runs once the binder exists and before a test mounts anything, so a later mount
    // has to reach a list that is already set up.
    UISequenceTest() {
        scope->setProperty(model);
        binder = listBinder(row);
        binder->sceneObject()->addComponent<LumHost::UI::LumNamespaceScope>();
        frame();
    }
    void mount(const LumEngine::observable::PropertyMapPtr& sub) {
        detach = LumEngine::observable::Observable::attachSubMap(model, sub, std::string("List"));
    }

    std::shared_ptr<LumHost::UI::GuiListBinder> binder;
    LumEngine::concurrent::Procedure<> detach;
};

TEST_F(UISequenceTest, PublishesItsItemsAndClearEmptiesTheBoundList) {
    auto sequence = UISequence<UIElement>::create();
    // Before the first setSequence the accessors differ: elements() throws, while forEach visits
    // nothing.
    EXPECT_THROW(static_cast<void>(sequence->elements()), LumEngine::InvalidOperationException);
    int visits = 0;
    sequence->forEach([&](const ElementPtr&) { ++visits; });
    EXPECT_EQ(visits, 0);
    EXPECT_THROW(sequence->setSequence(UISequence<UIElement>::ItemSeqPtr()), LumEngine::ArgumentNullException);

    // Mounted while still unfilled, so the binder has to pick up the items from the later change.
    mount(sequence);
    sequence->setSequence(std::vector<ElementPtr>{element("a"), element("b")});
    EXPECT_EQ(shown(binder->subUIscope()), (Lines{"a", "b"}));
    Lines walked;
    for (const ElementPtr& e : sequence->elements()) walked.push_back(e->get("name").toString());
    // Indices start at 0, which adds "0a" and "1b" after the plain "a" and "b".
    sequence->forEachIdx([&](std::int32_t i, const ElementPtr& e) { walked.push_back(std::to_string(i) + e->get("name").toString()); });
    EXPECT_EQ(walked, (Lines{"a", "b", "0a", "1b"}));

    sequence->clear();
    EXPECT_TRUE(binder->subUIscope().empty());
    // Clearing removes the keys themselves instead of leaving an empty list behind them.
    EXPECT_FALSE(sequence->containsKey("list"));
    EXPECT_FALSE(sequence->containsKey("enable"));
    EXPECT_FALSE(sequence->sequence());

    // No second mount is needed: a cleared sequence stays attached and shows new items.
    sequence->setSequence(std::vector<ElementPtr>{element("c")});
    EXPECT_EQ(shown(binder->subUIscope()), (Lines{"c"}));
    sequence->reposition();
    EXPECT_EQ(sequence->get("reposition"), Dynamic(true));
}

TEST_F(UISequenceTest, ASubElementShowsOneCopyOrNone) {
    auto sub = SubUIElement<UIElement>::create();
    // The shadow watches the sequence that exists before any content is set, and counts its
    // notifications.
    LumTest::SeqShadow<LumEngine::observable::PropertyMapPtr> shadow(
        sub->get("list").as<LumEngine::observable::SeqPtr<LumEngine::observable::PropertyMapPtr>>());
    mount(sub);
    EXPECT_TRUE(binder->subUIscope().empty());
    EXPECT_FALSE(sub->content());

    const auto first = element("first");
    sub->setContent(first);
    EXPECT_EQ(shown(binder->subUIscope()), (Lines{"first"}));
    // New content replaces the old, so one name is shown and not two.
    sub->setContent(element("second"));
    EXPECT_EQ(shown(binder->subUIscope()), (Lines{"second"}));
    sub->setContent(nullptr);
    EXPECT_TRUE(binder->subUIscope().empty());
    // Counted when the content is already null, so an equal count afterwards proves that a
    // repeated null notifies nobody.
    const auto notifications = shadow.notifications();
    sub->setContent(nullptr);
    EXPECT_EQ(shadow.notifications(), notifications);
    EXPECT_FALSE(sub->content());
}

}  // namespace
