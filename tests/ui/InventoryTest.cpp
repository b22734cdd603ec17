#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/ui/inventory/Inventory.h"
#include "tests/ui/ElementTestSupport.h"
#include "tests/ui/ListTestSupport.h"

namespace {

using LumEngine::observable::MutablePropertyMap;
using LumEngine::observable::MutableSeq;
using LumEngine::observable::PropertyMapPtr;
using LumEngine::observable::SeqPtr;
using Lines = std::vector<std::string>;
using Inventory = LumHost::UI::Inventory<MutablePropertyMap>;
using Item = Inventory::Item;

// Items {"name": "i00".."iNN"}, an inventory over them, and a list binder
// showing its "list" from the inventory's scope.
class InventoryTest : public UiTest::ListFixture {
protected:
    [[nodiscard]] static UiTest::ItemSeqPtr numbered(int count) {
        auto items = MutableSeq<Item>::create();
        for (int i = 0; i < count; ++i) items->add(item(name(i)));
        return items;
    }
    [[nodiscard]] static std::string name(int i) { return (i < 10 ? "i0" : "i") + std::to_string(i); }
    [[nodiscard]] static std::string nameOf(const Item& item) { return item->get("name").toString(); }

    // The names in "list", in order.
    [[nodiscard]] Lines listed() const {
        Lines names;
        const auto list = inventory->get("list").as<SeqPtr<PropertyMapPtr>>();
        for (std::int32_t i = 0; i < list->count(); ++i) names.push_back(list->get(i)->get("name").toString());
        return names;
    }
    // "page/maxPage prev next" as published.
    [[nodiscard]] std::string pageKeys() const {
        return inventory->get("page").toString() + "/" + inventory->get("maxPage").toString() + " " +
               inventory->get("prevPageButton.enable").toString() + " " +
               inventory->get("nextPageButton.enable").toString();
    }
    void watchPages() {
        pageReg = inventory->onChangedPageEvent().register_([this](std::int32_t page) { pages.push_back(page); });
    }

    std::shared_ptr<Inventory> inventory = Inventory::create(24);
    LumEngine::concurrent::RegistrationPtr pageReg;
    std::vector<std::int32_t> pages;
};

TEST_F(InventoryTest, PagesThroughTheItemsWithTheButtons) {
    EXPECT_FALSE(inventory->containsKey("page"));  // no page keys before items
    inventory->setInventory(numbered(50));
    watchPages();
    EXPECT_EQ(pageKeys(), "1/3 False True");
    EXPECT_EQ(listed().size(), 24u);
    EXPECT_EQ(listed().front(), "i00");

    UiTest::fire(*inventory, "nextPageButton.leftClickCallback");
    EXPECT_EQ(pageKeys(), "2/3 True True");
    EXPECT_EQ(listed().front(), "i24");
    UiTest::fire(*inventory, "nextPageButton.leftClickCallback");
    EXPECT_EQ(pageKeys(), "3/3 True False");
    EXPECT_EQ(listed(), (Lines{"i48", "i49"}));
    UiTest::fire(*inventory, "nextPageButton.leftClickCallback");  // no page beyond the last
    EXPECT_EQ(pageKeys(), "3/3 True False");

    UiTest::fire(*inventory, "prevPageButton.leftClickCallback");
    EXPECT_EQ(pageKeys(), "2/3 True True");
    EXPECT_EQ(pages, (std::vector<std::int32_t>{2, 3, 3, 2}));

    inventory->goToLastPage();
    EXPECT_EQ(inventory->currentPage(), 3);
    for (const std::int32_t ignored : {0, -1, 4, 3}) inventory->setCurrentPage(ignored);
    EXPECT_EQ(pageKeys(), "3/3 True False");
    inventory->setCurrentPage(1);
    EXPECT_EQ(pageKeys(), "1/3 False True");
}

TEST_F(InventoryTest, NoItemsIsOnePageWithoutButtons) {
    inventory->clearItems();
    EXPECT_EQ(pageKeys(), "1/1 False False");
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(inventory->itemCount(), 0);
    inventory->changePage(true);
    EXPECT_EQ(pageKeys(), "1/1 False False");
}

TEST_F(InventoryTest, ShrinkingBelowTheCurrentPageMovesToTheLastPageThatHoldsItems) {
    const auto items = numbered(50);
    inventory->setInventory(items);
    inventory->goToLastPage();
    watchPages();

    items->removeAt(49);
    EXPECT_EQ(pageKeys(), "3/3 True False");
    items->removeAt(48);  // page 3 disappears
    EXPECT_EQ(pageKeys(), "2/2 True False");
    EXPECT_EQ(listed().front(), "i24");
    EXPECT_EQ(pages.back(), 2);

    // One batch that takes away more than a page never leaves an empty page.
    items->bulk([&] {
        for (int i = 0; i < 28; ++i) items->removeAt(0);
    });
    EXPECT_EQ(pageKeys(), "1/1 False False");
    EXPECT_EQ(listed().size(), 20u);
    EXPECT_EQ(listed().front(), "i28");
}

TEST_F(InventoryTest, FilterAndSortStartAgainAtPageOne) {
    const auto items = numbered(60);
    inventory->setInventory(items);
    inventory->goToLastPage();
    inventory->setFilter([](const Item& item) { return nameOf(item).back() == '0'; });  // i00, i10, .. i50
    EXPECT_EQ(pageKeys(), "1/1 False False");
    EXPECT_EQ(listed(), (Lines{"i00", "i10", "i20", "i30", "i40", "i50"}));
    EXPECT_EQ(inventory->itemCount(), 60);

    // Positions count in the unfiltered items.
    const auto found = inventory->findFirstContent([](const Item& item) { return nameOf(item) == "i30"; });
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->pageIdx, 2);
    EXPECT_EQ(found->itemIdx, 6);

    const auto sorted = inventory->sortBy([](const Item& item) {
        return std::string(1, static_cast<char>('9' - (nameOf(item)[1] - '0'))) + nameOf(item);
    });
    EXPECT_EQ(sorted, inventory->pagedItems());
    EXPECT_EQ(listed(), (Lines{"i50", "i40", "i30", "i20", "i10", "i00"}));
    items->add(item("i60"));  // the views follow the source
    EXPECT_EQ(listed().front(), "i60");

    inventory->removeFilter();
    EXPECT_EQ(pageKeys(), "1/3 False True");
    EXPECT_EQ(listed().front(), "i60");
}

TEST_F(InventoryTest, BookmarksGiveThePageAndThePositionOnIt) {
    inventory->setInventory(numbered(50));
    struct Case {
        std::int32_t index;
        std::int32_t page;
        std::int32_t position;
    };
    for (const Case c : {Case{0, 1, 0}, Case{23, 1, 23}, Case{24, 2, 0}, Case{49, 3, 1}}) {
        const auto bookmark = inventory->toBookmark(c.index);
        EXPECT_EQ(nameOf(bookmark.content), name(c.index));
        EXPECT_EQ(bookmark.pageIdx, c.page) << c.index;
        EXPECT_EQ(bookmark.itemIdx, c.position) << c.index;
    }
    EXPECT_THROW((void)inventory->toBookmark(50), LumEngine::ArgumentOutOfRangeException);

    const auto startsWith4 = [](const Item& item) { return nameOf(item)[1] == '4'; };
    EXPECT_EQ(nameOf(inventory->findFirstContent(startsWith4)->content), "i40");
    EXPECT_EQ(nameOf(inventory->findLastContent(startsWith4)->content), "i49");
    EXPECT_FALSE(inventory->findFirstContent([](const Item&) { return false; }).has_value());
}

TEST_F(InventoryTest, ANewItemSequenceEndsTheOldOnesPageFollowing) {
    const auto old = numbered(50);
    inventory->setInventory(old);
    inventory->goToLastPage();
    inventory->setInventory(numbered(30));
    watchPages();
    old->clear();
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(pageKeys(), "1/2 False True");
    EXPECT_THROW(inventory->setInventory(nullptr), LumEngine::ArgumentNullException);
    EXPECT_THROW((void)Inventory::create(0), LumEngine::ArgumentOutOfRangeException);
}

TEST_F(InventoryTest, AListBinderShowsTheCurrentPage) {
    const auto small = Inventory::create(numbered(5), 2);
    scope->setProperty(small);
    const auto binder = listBinder(row);
    frame();
    EXPECT_EQ(shown(binder->subUIscope()), (Lines{"i00", "i01"}));
    small->changePage(true);
    EXPECT_EQ(shown(binder->subUIscope()), (Lines{"i02", "i03"}));
    small->changePage(true);
    EXPECT_EQ(shown(binder->subUIscope()), (Lines{"i04"}));
    small->setFilter([](const Item& item) { return nameOf(item) != "i00"; });
    EXPECT_EQ(shown(binder->subUIscope()), (Lines{"i01", "i02"}));
}

}  // namespace
