/*
 * Feeds lists to a list binder through the model it is bound to and checks which row copies it
 * shows, in what order, and how many the row's pool has made or holds. A write under "list"
 * reaches the binder through the panel's scope, and later edits of that list object are followed
 * as they happen. Tests compare the binder's own sequence, the transform children and the identity
 * of the copies, because each of these can go wrong alone. The pool is reached through a shared
 * manager keyed by the row, so binders of one row draw on the same copies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "tests/ui/ListTestSupport.h"

namespace {

using LumEngine::Dynamic;

using LumHost::UI::GuiListBinder;
using LumHost::UI::ListBinderResourceManager;
using Lines = std::vector<std::string>;
using Objects = std::vector<std::shared_ptr<Platform::SceneObject>>;

class GuiListBinderTest : public UiTest::ListFixture {
protected:
    // The model is in the scope before the binder exists, and the frame must run before a test
    // writes a list, since the binder does not start until then.
    GuiListBinderTest() {
        scope->setProperty(model);
        binder = listBinder(row);
        frame();  // the binder starts
    }
    // The names shown by the list object's children, in child order.
    [[nodiscard]] Lines childOrder() const {
        // Read from the transform children and not from subUIscope(), so that a copy placed at the
        // wrong sibling position is noticed even when the binder's own sequence is right.
        Lines names;
        const auto list = binder->transform();
        for (int i = 0; i < list->childCount(); ++i)
            names.push_back(list->getChild(i)->getComponent<LumHost::UI::LumScope>()->getProperty("name").toString());
        return names;
    }

    std::shared_ptr<GuiListBinder> binder;
};

TEST_F(GuiListBinderTest, ANewListReusesTheCopiesInOrderAndReturnsOrTakesTheRest) {
    showList(itemsNamed({"a", "b", "c", "d", "e", "f", "g", "h"}));
    // Holds the eight objects themselves, so that later checks can tell a reused copy from a new
    // one showing the same name.
    const Objects eight = copiesOf(binder);
    EXPECT_EQ(shown(binder->subUIscope()), (Lines{"a", "b", "c", "d", "e", "f", "g", "h"}));
    EXPECT_EQ(poolOf(row).generatedNum(), 8);

    showList(itemsNamed({"v", "w", "x", "y", "z"}));
    EXPECT_EQ(shown(binder->subUIscope()), (Lines{"v", "w", "x", "y", "z"}));
    // Five names for eight copies: indices 0 to 4 stay in place with new content, and 7, 6, 5 go
    // back in that order, becoming holder children 0, 1 and 2.
    EXPECT_EQ(copiesOf(binder), Objects(eight.begin(), eight.begin() + 5));
    // Returned last first, parked under the pool's object and still active.
    const auto holder = ListBinderResourceManager::instance().holderOf(row)->transform();
    ASSERT_EQ(holder->childCount(), 3);
    EXPECT_EQ(holder->getChild(0)->sceneObject(), eight[7]);
    EXPECT_EQ(holder->getChild(2)->sceneObject(), eight[5]);
    EXPECT_TRUE(eight[5]->activeSelf());
    EXPECT_EQ(poolOf(row).generatedNum(), 8);

    // Ten names on five kept copies: three come out of the pool and two are made, which raises the
    // generated number from 8 to 10 and leaves the pool empty.
    showList(itemsNamed({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(shown(binder->subUIscope()), (Lines{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(poolOf(row).generatedNum(), 10);
    EXPECT_EQ(poolOf(row).count(), 0);
    // The three copies from the pool were parented under its holder, so they must be moved back
    // under the list and put in order.
    EXPECT_EQ(childOrder(), shown(binder->subUIscope()));
}

TEST_F(GuiListBinderTest, FollowsInsertionsUpdatesAndRemovalsOfTheShownSequence) {
    const auto items = itemsNamed({"a", "b", "c", "d"});
    showList(items);
    items->insert(2, item("new"));
    EXPECT_EQ(shown(binder->subUIscope()), (Lines{"a", "b", "new", "c", "d"}));
    EXPECT_EQ(childOrder(), (Lines{"a", "b", "new", "c", "d"}));
    // Checks the sibling index as well: a copy appended at the end and not moved would sit at 4,
    // behind "d".
    EXPECT_EQ(binder->subUIscope()[2]->sceneObject()->transform()->siblingIndex(), 2);

    items->set(0, item("A"));
    // Takes out "b", which is at index 1 after "A"; its copy is the one the pool then counts.
    items->removeAt(1);
    EXPECT_EQ(shown(binder->subUIscope()), (Lines{"A", "new", "c", "d"}));
    EXPECT_EQ(poolOf(row).count(), 1);

    // Both edits are made inside one bulk call: "e" is appended to A, new, c, d, then "A" is
    // removed from the front.
    items->bulk([&] {
        items->add(item("e"));
        items->removeAt(0);
    });
    EXPECT_EQ(shown(binder->subUIscope()), (Lines{"new", "c", "d", "e"}));
    EXPECT_EQ(poolOf(row).generatedNum(), 5);  // the returned copy was taken again

    // A null list empties the binder and also ends its interest in the old list, so the add that
    // follows must not bring a row back.
    model->set("list", Dynamic());
    EXPECT_TRUE(binder->subUIscope().empty());
    items->add(item("unseen"));
    EXPECT_TRUE(binder->subUIscope().empty());
}

TEST_F(GuiListBinderTest, AListGivenWhileInactiveIsBuiltWhenEnabledFromItsContentThen) {
    showList(itemsNamed({"a", "b", "c"}));
    binder->sceneObject()->setActive(false);
    const auto items = itemsNamed({"x", "y", "z"});
    // While inactive the binder notes that a build is due and keeps its three old copies; the pool
    // count of 0 below shows that none was returned yet.
    showList(items);
    EXPECT_TRUE(binder->pendingInit());
    items->removeAt(0);
    items->removeAt(0);  // shrinks below the copies kept
    // The list goes from x, y, z to z and then to z, w, so a build based on the content at the
    // time it was given would show the wrong rows.
    items->add(item("w"));
    EXPECT_EQ(poolOf(row).count(), 0);
    binder->sceneObject()->setActive(true);
    EXPECT_FALSE(binder->pendingInit());
    EXPECT_EQ(shown(binder->subUIscope()), (Lines{"z", "w"}));
    EXPECT_EQ(childOrder(), (Lines{"z", "w"}));
    // Two rows fit in the three copies made for a, b, c, so no fourth is generated.
    EXPECT_EQ(poolOf(row).generatedNum(), 3);
    items->add(item("v"));
    EXPECT_EQ(shown(binder->subUIscope()), (Lines{"z", "w", "v"}));
}

TEST_F(GuiListBinderTest, ReleaseOnDisableWaitsAFrameAndRebuildsOnEnable) {
    // The third argument turns on releasing when disabled. The fixture's own binder stays active
    // on the same row and list.
    auto releasing = listBinder(row, "Releasing", true);
    frame();
    const auto items = itemsNamed({"a", "b"});
    showList(items);
    const Objects before = copiesOf(releasing);
    ASSERT_EQ(before.size(), 2U);

    releasing->sceneObject()->setActive(false);
    // Active again before a frame has passed, so the release is dropped and the same two objects
    // are still shown two frames later.
    releasing->sceneObject()->setActive(true);
    frame();
    frame();
    EXPECT_EQ(copiesOf(releasing), before);

    releasing->sceneObject()->setActive(false);
    frame();
    frame();
    EXPECT_TRUE(releasing->subUIscope().empty());
    // Once released, the binder is back to waiting for a build, so enabling it reads the list
    // afresh and includes the "c" added meanwhile, without needing a frame.
    EXPECT_TRUE(releasing->pendingInit());
    items->add(item("c"));
    releasing->sceneObject()->setActive(true);
    EXPECT_EQ(shown(releasing->subUIscope()), (Lines{"a", "b", "c"}));
    Platform::destroyImmediate(releasing->sceneObject());  // while the scheduler is there
}

TEST_F(GuiListBinderTest, DestructionReturnsEveryCopyButNotAfterTheApplicationQuits) {
    auto other = listBinder(row, "Other");
    frame();
    showList(itemsNamed({"a", "b", "c"}));
    // The fixture's binder and "Other" both use this row.
    EXPECT_EQ(ListBinderResourceManager::instance().userCount(row), 2);
    Platform::destroy(binder->sceneObject());
    frame();
    EXPECT_EQ(ListBinderResourceManager::instance().userCount(row), 1);
    // The copies died with the list's object: none of them is handed out again.
    showList(itemsNamed({"v", "w", "x", "y", "z"}));
    // "Other" grows from three rows to five and so needs two more copies; a destroyed one left in
    // the pool would come up here.
    ASSERT_EQ(other->subUIscope().size(), 5U);
    for (const auto& copy : copiesOf(other)) EXPECT_TRUE(Platform::exists(copy));
    EXPECT_EQ(shown(other->subUIscope()), (Lines{"v", "w", "x", "y", "z"}));

    engine.quit();
    // After quitting, the binder neither gives up its use of the row nor returns its five copies,
    // so both numbers stay as they were.
    EXPECT_EQ(ListBinderResourceManager::instance().userCount(row), 1);
    EXPECT_EQ(other->subUIscope().size(), 5U);
}

}  // namespace
