/*
 * Checks a view that shows one page of a list and can be moved from page to page. Page numbers
 * start at 1, and an empty list still has one page. The tests choose a page, attach a shadow and a
 * log, then change the source and compare the events and the page reached. The chosen page stays
 * put while it exists; once the source has shrunk past it, the last remaining page is shown
 * instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservableWindowOps.h"
#include "framework/observable/Paging.h"
#include "tests/observable/SourceChanges.h"
#include "tests/observable/WindowLog.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Names = MutableSeq<std::string>;

Strings names(int n) {
    Strings out;
    for (int i = 0; i < n; ++i) out.push_back("n" + std::to_string(i));
    return out;
}

TEST(PagingTest, NumbersPagesFromOne) {
    const auto paging = Paging<std::string>::create(Names::create(), 3);
    const struct {
        // Counts items from 1, unlike list positions. With a page size of 3, items 1 to 3 are on
        // page 1 and item 4 opens page 2; 0 also gives page 1.
        std::int32_t nthItem;
        std::int32_t page;
    } cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}};
    for (const auto& c : cases) EXPECT_EQ(paging->toPageIdx(c.nthItem), c.page) << c.nthItem;
    EXPECT_EQ(paging->maxPage(), 1);
    EXPECT_EQ(paging->currentPage(), 1);
}

TEST(PagingTest, MovesBetweenExistingPagesOnly) {
    const auto paging = Observable::paged(Names::create(names(7)), 3);
    LumTest::SeqShadow<std::string> shadow(paging);
    LumTest::WindowLog<std::string> log(*paging, *paging);
    EXPECT_EQ(paging->maxPage(), 3);
    EXPECT_EQ(paging->currentPage(), 1);
    EXPECT_EQ(shadow.content(), (Strings{"n0", "n1", "n2"}));

    paging->nextPage();
    paging->nextPage();
    // The end is exclusive and the range keeps the full page size, even though n6 is the one item
    // on this page.
    EXPECT_EQ(paging->range(), IndexRange(6, 9));
    EXPECT_EQ(shadow.content(), (Strings{"n6"}));
    EXPECT_EQ(paging->currentPage(), 3);
    log.trail.clear();

    paging->nextPage();  // already the last page
    // Pages run from 1 to 3 here, so 0 and 4 are ignored without an exception, and so is choosing
    // the current page 3 again.
    paging->setCurrentPage(0);
    paging->setCurrentPage(4);
    paging->setCurrentPage(3);
    EXPECT_TRUE(log.trail.empty());
    EXPECT_EQ(paging->range(), IndexRange(6, 9));

    paging->prevPage();
    EXPECT_EQ(paging->range(), IndexRange(3, 6));
    paging->setCurrentPage(1);
    EXPECT_EQ(paging->range(), IndexRange(0, 3));
    log.trail.clear();
    paging->prevPage();  // already the first page
    EXPECT_TRUE(log.trail.empty());
}

TEST(PagingTest, ReportsTheSourceChangesOfItsPage) {
    const struct {
        const char* name;
        // Decides the order when an item enters a full page. Without it the new item is added
        // first and the page briefly holds four; with it n5 leaves first, so the page stays within
        // its size of 3.
        bool strict;
        std::function<void(Names&)> change;
        // Page 2 of n0 to n7 starts as n3, n4, n5. The max entry follows a source change even when
        // the number of pages stays at 3, as for an update. For a batch it comes before the
        // opening bracket, for a single change after the item events.
        Strings trail;
    } cases[] = {
        {"insertion before the page", false, [](Names& s) { s.insert(0, "x"); }, {"+0:n2", "-3:n5", "max"}},
        {"insertion before the page, strict", true, [](Names& s) { s.insert(0, "x"); }, {"-2:n5", "+0:n2", "max"}},
        {"removal before the page", false, [](Names& s) { s.removeAt(0); }, {"-0:n3", "+2:n6", "max"}},
        {"removal before the page, strict", true, [](Names& s) { s.removeAt(0); }, {"-0:n3", "+2:n6", "max"}},
        {"update on the page", false, [](Names& s) { s.update(4, "x"); }, {"=1:x<n4", "max"}},
        {"update on another page", false, [](Names& s) { s.update(0, "x"); }, {"max"}},
        {"a batch before the page", false, [](Names& s) { s.bulk([&] { s.insert(0, "x"); }); },
         {"max", "[", "+0:n2", "-3:n5", "]"}},
    };
    for (const auto& c : cases) {
        const auto source = Names::create(names(8));
        const auto paging = Observable::paged(source, 3, c.strict);
        paging->nextPage();
        LumTest::SeqShadow<std::string> shadow(paging);
        LumTest::WindowLog<std::string> log(*paging, *paging);
        c.change(*source);
        EXPECT_EQ(log.trail, c.trail) << c.name;
        EXPECT_EQ(paging->currentPage(), 2) << c.name;
    }
}

TEST(PagingTest, GoesStraightToTheLastPageWhenItsPageIsGone) {
    const struct {
        const char* name;
        std::int32_t pageSize;
        std::int32_t items;
        std::int32_t page;
        std::function<void(Names&)> change;
        std::int32_t pageAfter;
        // A single removal is reported first, and the move to the previous page follows as a batch
        // of its own, then range and max. When the source changes in a batch, range and max come
        // first and a single batch covers both the old page's items and the new ones. Going from
        // 25 items to 4 leads from page 3 to 1 with no stop at 2.
        Strings trail;
    } cases[] = {
        {"a single removal empties the last page", 3, 7, 3, [](Names& s) { s.removeAt(6); }, 2,
         {"-0:n6", "[", "+0:n3", "+1:n4", "+2:n5", "]", "range", "max"}},
        {"a batch removing everything", 10, 25, 3, [](Names& s) { s.bulk([&] { s.clear(); }); }, 1,
         {"range", "max", "[", "-0:n20", "-0:n21", "-0:n22", "-0:n23", "-0:n24", "]"}},
        {"a batch leaving one page", 10, 25, 3,
         [](Names& s) { s.bulk([&] { s.clearUntilRemaining(4); }); }, 1,
         {"range", "max", "[", "-0:n20", "-0:n21", "-0:n22", "-0:n23", "-0:n24", "+0:n0", "+1:n1", "+2:n2", "+3:n3",
          "]"}},
    };
    for (const auto& c : cases) {
        const auto source = Names::create(names(c.items));
        const auto paging = Observable::paged(source, c.pageSize);
        paging->setCurrentPage(c.page);
        LumTest::SeqShadow<std::string> shadow(paging);
        LumTest::WindowLog<std::string> log(*paging, *paging);
        c.change(*source);
        EXPECT_EQ(paging->currentPage(), c.pageAfter) << c.name;
        EXPECT_EQ(log.trail, c.trail) << c.name;
    }
}

TEST(PagingTest, FollowsEveryKindOfSourceChangeSinglyAndInOneBatch) {
    for (const auto& c : LumTest::everyKindOfSourceChange()) {
        for (const bool strict : {false, true}) {
            for (const bool inBulk : {false, true}) {
                const std::string label =
                    std::string(c.name) + (strict ? " strict" : "") + (inBulk ? " in bulk" : " singly");
                const auto source = MutableSeq<int>::create(c.before);
                const auto paging = Observable::paged(source, 2, strict);
                paging->setCurrentPage(2);
                // Read back instead of assumed to be 2: with two or fewer items there is no second
                // page and the call above is ignored.
                const std::int32_t pageBefore = paging->currentPage();
                LumTest::SeqShadow<int> shadow(paging);
                if (inBulk) {
                    source->bulk([&] { c.change(*source); });
                } else {
                    c.change(*source);
                }
                // The page stays unless it is gone; then the last page shows.
                const std::int32_t page = std::min(pageBefore, paging->maxPage());
                EXPECT_EQ(paging->currentPage(), page) << label;
                const auto& items = source->items();
                // The slice the page should show, cut off at the list's end: page 2 covers
                // positions 2 and 3, but of three items it shows just position 2.
                const auto from = std::min<std::size_t>(static_cast<std::size_t>(2 * (page - 1)), items.size());
                const auto to = std::min<std::size_t>(from + 2, items.size());
                EXPECT_EQ(shadow.content(), std::vector<int>(items.begin() + static_cast<std::ptrdiff_t>(from),
                                                             items.begin() + static_cast<std::ptrdiff_t>(to)))
                    << label;
                EXPECT_EQ(shadow.mirror(), shadow.content()) << label;
                // Not checked for single changes, since losing the current page makes a batch of
                // its own there.
                if (inBulk) {
                    EXPECT_EQ(shadow.batches(), 1) << label;  // a page change joins the one batch
                }
                // A page may be blank only when the source is, so the view must never stay on a
                // page that has lost its items.
                EXPECT_EQ(shadow.content().empty(), items.empty()) << label;
            }
        }
    }
}

TEST(PagingTest, RejectsAPageSizeBelowOne) {
    EXPECT_THROW((void)Observable::paged(Names::create(), 0), ArgumentOutOfRangeException);
    EXPECT_THROW((void)Paging<std::string>::create(Names::create(), -2), ArgumentOutOfRangeException);
}

TEST(PagingTest, IsNotKeptAliveByItsOwnPageCheckOrItsSource) {
    const auto source = Names::create(names(4));
    // The returned pointer is a temporary that ends with this statement. The paging must be gone
    // at once, which would fail if a listener of its own held it strongly.
    std::weak_ptr<Paging<std::string>> weak = Observable::paged(source, 2);
    EXPECT_TRUE(weak.expired());
    // The source still changes normally after the paging is gone.
    source->clear();
}

}  // namespace
