/*
 * Checks how list binders on one template share a pool of copies in the ListBinderResourceManager
 * singleton, and when that pool and its holder object go away. The first test drives the pool
 * through real binders and steps frames between changes; the second calls the manager directly,
 * with the fixture's scope as registered owner. Numbers are read through poolOf(), and the parent
 * of idle copies through holderOf().
 */
#include <gtest/gtest.h>

#include "framework/foundation/LumException.h"
#include "platform/EngineLogCapture.h"
#include "tests/ui/ListTestSupport.h"

namespace {

using LumEngine::Dynamic;

using LumHost::UI::ListBinderResourceManager;

class ListBinderResourceManagerTest : public UiTest::ListFixture {
protected:
    ListBinderResourceManager& pools = ListBinderResourceManager::instance();
};

TEST_F(ListBinderResourceManagerTest, BindersOfOneTemplateShareAPoolThatGoesWithTheLast) {
    scope->setProperty(model);
    auto first = listBinder(row, "First");
    auto second = listBinder(row, "Second");
    frame();
    const auto holder = pools.holderOf(row);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->name(), "RowPool");
    EXPECT_TRUE(holder->keptAcrossLoads());
    EXPECT_EQ(pools.userCount(row), 2);

    Platform::destroy(first->sceneObject());
    frame();
    EXPECT_TRUE(pools.hasPool(row));
    EXPECT_EQ(pools.holderOf(row), holder);
    showList(itemsNamed({"a", "b"}));

    // An empty value in place of the list returns both copies, so the holder has two children
    // next.
    model->set("list", Dynamic());  // the second gives its copies back
    ASSERT_EQ(holder->transform()->childCount(), 2);
    const auto idle = holder->transform()->getChild(0)->sceneObject();
    Platform::destroy(second->sceneObject());
    frame();
    EXPECT_FALSE(pools.hasPool(row));
    EXPECT_TRUE(idle->destroyed());
    EXPECT_TRUE(holder->destroyed());

    // Registered again later: a new holder and a new pool.
    auto third = listBinder(row, "Third");
    // No frame runs before this check: the binder registers while listBinder() activates its
    // object.
    EXPECT_TRUE(pools.hasPool(row));
    EXPECT_NE(pools.holderOf(row), holder);
    EXPECT_EQ(poolOf(row).generatedNum(), 0);
}

TEST_F(ListBinderResourceManagerTest, PreloadsCountCopiesHandedOutAndNamesMustBeKnown) {
    const auto& owner = *scope;
    pools.register_(row, owner);
    const auto taken = pools.getInstance(row);
    // The argument is a target total, not a number to add: with one copy taken, 3 makes two more,
    // so generatedNum() is 3 and count(), the idle ones, is 2.
    pools.preloadInstance(row, 3);
    EXPECT_EQ(poolOf(row).generatedNum(), 3);
    EXPECT_EQ(poolOf(row).count(), 2);

    // Called by template name, 5 tops the three up to five; one is still handed out, which leaves
    // four idle.
    pools.preloadInstance("Row", 5);
    EXPECT_EQ(poolOf(row).count(), 4);
    const auto holder = pools.holderOf(row)->transform();
    EXPECT_FALSE(holder->getChild(holder->childCount() - 1)->sceneObject()->activeSelf());

    Platform::EngineLogCapture engineLog;
    pools.preloadInstance("Nope", 5);
    EXPECT_EQ(engineLog.errors(), (std::vector<std::string>{"List SceneObject Not Found: Nope"}));

    const auto stranger = Platform::SceneObject::createTemplate("Stranger");
    EXPECT_THROW(static_cast<void>(pools.getInstance(stranger)), LumEngine::KeyNotFoundException);
    EXPECT_THROW(pools.returnInstance(stranger, taken), LumEngine::KeyNotFoundException);
    EXPECT_THROW(pools.preloadInstance(stranger, 1), LumEngine::KeyNotFoundException);
    pools.unregister(row, owner);
    EXPECT_FALSE(pools.hasPool(row));
}

}  // namespace
