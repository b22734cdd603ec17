/*
 * Shows a list in a fixed set of three child objects and checks that items fill them from the
 * front, that spare children are hidden and that items beyond the last child are logged. No copies
 * are made, unlike with a binder that creates its rows. Edits of the list are followed until a
 * null list is given, after which the old list has no more effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/list/GuiStaticListBinder.h"
#include "platform/EngineLogCapture.h"
#include "tests/ui/ListTestSupport.h"

namespace {

using LumEngine::Dynamic;

using LumHost::UI::GuiStaticListBinder;
using Lines = std::vector<std::string>;

class GuiStaticListBinderTest : public UiTest::ListFixture {
protected:
    GuiStaticListBinderTest() {
        scope->setProperty(model);
        auto list = child(panel, "Slots");
        // Kept inactive until the three children and the binder are in place, so the binder first
        // becomes active with its full set of slots.
        list->setActive(false);
        for (const char* name : {"one", "two", "three"}) children.push_back(child(list, name));
        binder = list->addComponent<GuiStaticListBinder>();
        list->setActive(true);
        frame();
    }
    // Per child: the name its item shows, or "-" when hidden.
    [[nodiscard]] Lines slots() const {
        Lines shownNames;
        for (std::int32_t i = 0; i < binder->subUIscope()->count(); ++i) {
            // Child i and sub-scope i belong together. The name is read just for an active child,
            // as a hidden one may have no item to read from.
            shownNames.push_back(children[static_cast<std::size_t>(i)]->activeSelf()
                                     ? binder->subUIscope()->get(i)->getProperty("name").toString()
                                     : "-");
        }
        return shownNames;
    }

    std::vector<std::shared_ptr<Platform::SceneObject>> children;
    std::shared_ptr<GuiStaticListBinder> binder;
};

TEST_F(GuiStaticListBinderTest, ShowsAsManyItemsAsItHasChildrenAndLogsTheRest) {
    EXPECT_EQ(slots(), (Lines{"-", "-", "-"}));
    Platform::EngineLogCapture engineLog;
    showList(itemsNamed({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(slots(), (Lines{"a", "b", "c"}));
    // Indices count from 0, so with three children the items at 3 and 4 are left over, and each
    // gets a line of its own.
    EXPECT_EQ(engineLog.errors(), (Lines{"StaticListBinder Slots List Overflow - ChildCount: 3 ActivateIndex: 3",
                                         "StaticListBinder Slots List Overflow - ChildCount: 3 ActivateIndex: 4"}));
}

TEST_F(GuiStaticListBinderTest, FollowsChangesAndLetsGoOfANullList) {
    const auto items = itemsNamed({"a", "b", "c"});
    showList(items);
    // The items after the removed one move up a slot, which leaves the third child without an item
    // and hidden; the insert below fills it again.
    items->removeAt(0);
    EXPECT_EQ(slots(), (Lines{"b", "c", "-"}));
    items->insert(0, item("z"));
    EXPECT_EQ(slots(), (Lines{"z", "b", "c"}));
    items->set(1, item("y"));
    EXPECT_EQ(slots(), (Lines{"z", "y", "c"}));

    model->set("list", Dynamic());
    EXPECT_EQ(slots(), (Lines{"-", "-", "-"}));
    // Both a removal and an insertion are tried on the old list, since either would change the
    // slots if the binder were still following it.
    items->removeAt(0);
    items->insert(0, item("unseen"));
    EXPECT_EQ(slots(), (Lines{"-", "-", "-"}));
}

}  // namespace
