/*
 * Checks a view that keeps the source items passing a predicate and reports changes at positions
 * of its own. An update in the source can become an update, an addition, a removal or nothing,
 * depending on whether the old and the new value pass. Results are compared with a separate filter
 * over the source's items and with trails worked out by hand. The view asks the predicate again
 * about old and removed values, so the answer for a value must stay the same; several tests pin
 * the errors that follow when it does not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/ChangeHandler.h"
#include "framework/observable/FilteredSeq.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservableSeqOps.h"
#include "tests/observable/SourceChanges.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;
using List = MutableSeq<int>;

bool even(int v) { return v % 2 == 0; }

// Filters the plain items in source order, which gives an expected result that owes nothing to the
// view.
Ints keep(const Ints& items, const std::function<bool(int)>& pass) {
    Ints out;
    std::ranges::copy_if(items, std::back_inserter(out), pass);
    return out;
}

TEST(FilteredSeqTest, FollowsEveryKindOfSourceChangeSinglyAndInOneBatch) {
    const struct {
        const char* name;
        std::function<SeqPtr<int>(const std::shared_ptr<List>&)> make;
        std::function<Ints(const Ints&)> expected;
    } views[] = {
        {"even", [](const auto& s) { return Observable::filterBy(s, even); },
         [](const Ints& items) { return keep(items, even); }},
        {"none pass", [](const auto& s) { return Observable::filterBy(s, [](int) { return false; }); },
         [](const Ints&) { return Ints{}; }},
        {"all pass", [](const auto& s) { return Observable::filterBy(s, [](int) { return true; }); },
         [](const Ints& items) { return items; }},
        {"a filter over a map", [](const auto& s) {
             // The filter sees mapped values, so it is the odd source items that pass: 1 arrives
             // as 2.
             return Observable::filterBy(Observable::map(s, [](int v) { return v + 1; }), even);
         },
         [](const Ints& items) {
             Ints plusOne;
             std::ranges::transform(items, std::back_inserter(plusOne), [](int v) { return v + 1; });
             return keep(plusOne, even);
         }},
    };
    for (const auto& view : views) {
        for (const auto& c : LumTest::everyKindOfSourceChange()) {
            for (const bool inBulk : {false, true}) {
                const auto source = List::create(c.before);
                // The view is made afresh for each case and watched before the change, so the
                // mirror starts from the filtered starting list.
                LumTest::SeqShadow<int> shadow(view.make(source));
                if (inBulk) {
                    source->bulk([&] { c.change(*source); });
                } else {
                    c.change(*source);
                }
                const std::string label = std::string(view.name) + ": " + c.name + (inBulk ? " in bulk" : " singly");
                EXPECT_EQ(shadow.content(), view.expected(source->items())) << label;
                EXPECT_EQ(shadow.mirror(), shadow.content()) << label;
                // This holds for the view that lets nothing through as well: the batch is opened
                // and closed even if it has no changes to carry.
                EXPECT_EQ(shadow.batches(), inBulk ? 1 : 0) << label;
            }
        }
    }
}

TEST(FilteredSeqTest, ReportsViewPositionsAndNothingForFailingElements) {
    const struct {
        const char* name;
        std::function<void(List&)> change;
        // Positions count the passing items in front. insert(3, 10) has 1, 2 and 3 before it, of
        // which one passes, so it reports 1; update(4, 50) has 2 and 4 before it and reports 2.
        Strings trail;
    } cases[] = {
        // The source is [1, 2, 3, 4, 5, 6]; the view [2, 4, 6].
        {"append passing", [](List& s) { s.add(8); }, {"+3:8"}},
        {"append failing", [](List& s) { s.add(7); }, {}},
        {"insert counts the passing before it", [](List& s) { s.insert(3, 10); }, {"+1:10"}},
        {"insert failing", [](List& s) { s.insert(0, 9); }, {}},
        {"remove passing", [](List& s) { s.removeAt(3); }, {"-1:4"}},
        {"remove failing", [](List& s) { s.removeAt(2); }, {}},
        {"update staying in keeps its position", [](List& s) { s.update(3, 40); }, {"=1:40<4"}},
        {"update leaving removes at the former position", [](List& s) { s.update(3, 41); }, {"-1:4"}},
        {"update entering adds after the passing before it", [](List& s) { s.update(4, 50); }, {"+2:50"}},
        {"update staying out gives nothing", [](List& s) { s.update(0, 11); }, {}},
        {"a bulk of failing changes gives one empty batch", [](List& s) { s.bulk([&] {
             // The 7 fails, so does the removed 1, and the update turns the 3, now at index 1,
             // into 9, which fails too.
             s.add(7);
             s.removeAt(0);
             s.update(1, 9);
         }); }, {"[", "]"}},
        {"a bulk reports positions after the changes before it", [](List& s) { s.bulk([&] {
             // The view becomes [0, 2, 4, 6]. Writing 2 over 2 is still reported as an update, 7
             // then drops that item to leave [0, 4, 6], and 8 is added at 3.
             s.insert(0, 0);
             s.update(2, 2);
             s.update(2, 7);
             s.add(8);
         }); }, {"[", "+0:0", "=1:2<2", "-1:2", "+3:8", "]"}},
    };
    for (const auto& c : cases) {
        const auto source = List::create({1, 2, 3, 4, 5, 6});
        LumTest::SeqShadow<int> shadow(Observable::filterBy(source, even));
        c.change(*source);
        EXPECT_EQ(shadow.trail(), c.trail) << c.name;
    }
}

TEST(FilteredSeqTest, EqualElementsAreFoundFromTheFirstEqualOne) {
    const auto source = List::create({2, 1, 2});
    const auto view = FilteredSeq<int>::create(source, even);
    LumTest::SeqShadow<int> shadow(view);
    source->update(2, 4);  // the second 2 becomes 4: the view updates its first 2
    source->removeAt(0);   // the first 2 goes: the view removes the first 2 it still has
    // After the update the view holds [4, 2] while the source holds [2, 1, 4], so taking the
    // source's first item is reported at 1. Among equal items the view's order can differ from the
    // source's.
    EXPECT_EQ(shadow.trail(), (Strings{"=0:4<2", "-1:2"}));
    EXPECT_EQ(view->indexOf(4), 0);
    EXPECT_EQ(view->indexOf(9), -1);
}

TEST(FilteredSeqTest, BuildsItsContentWithoutEventsFilteringEachElementOnce) {
    const auto source = List::create({1, 2, 3, 4});
    int calls = 0;
    const auto view = Observable::filterBy(source, [&](int v) {
        ++calls;
        return even(v);
    });
    EXPECT_EQ(calls, 4);
    LumTest::SeqShadow<int> shadow(view);
    EXPECT_EQ(shadow.content(), (Ints{2, 4}));
    // Reset after the shadow has read the content, so the next count covers the two source edits
    // alone: two calls for the update and one for the removal.
    calls = 0;
    source->update(0, 3);  // old, then new
    source->removeAt(0);   // the removed value again
    EXPECT_EQ(calls, 3);
    // A view created without a source is valid and empty.
    EXPECT_EQ(FilteredSeq<int>::create()->count(), 0);
}

// Predicates that change their answer for a value in the source break the
// view's bookkeeping; each such case fails with its own error.
TEST(FilteredSeqTest, APredicateThatChangesItsMindFailsAsDocumented) {
    const struct {
        const char* name;
        // Replaces the predicate's set once the view has been built, so that the predicate
        // contradicts what the view holds.
        std::set<int> allowedAfter;
        std::function<void(List&)> change;
        const char* kind;
        Strings errors;
    } cases[] = {
        {"update of a passing value the view lacks", {1, 2, 3}, [](List& s) { s.update(0, 3); }, "InvalidOperation",
         {"FilteredSeq: Unexpected Update Case", "Cannot Find: 1", "My Elements: 2, 4"}},
        {"update between failing values the view holds", {4}, [](List& s) { s.update(1, 5); }, "InvalidArgument", {}},
        {"removal of a passing value the view lacks", {1, 2, 4}, [](List& s) { s.removeAt(0); }, "ArgumentOutOfRange",
         {}},
        {"update out of the view of a value it lacks", {1, 2, 4}, [](List& s) { s.update(0, 9); },
         "ArgumentOutOfRange", {}},
    };
    for (const auto& c : cases) {
        // Source [1, 2, 4]; allowed {2, 4}: the view holds [2, 4].
        std::set<int> allowed{2, 4};
        const auto source = List::create({1, 2, 4});
        // The predicate reads the set by reference, so assigning to allowed changes its answers
        // without the view being told. With {1, 2, 3}, for example, update(0, 3) finds that both 1
        // and 3 pass and looks for a 1 to replace, but the view holds [2, 4].
        LumTest::SeqShadow<int> shadow(Observable::filterBy(source, [&](int v) { return allowed.contains(v); }));
        allowed = c.allowedAfter;
        LumTest::LogCapture log;
        // The failure is kept and thrown again below to sort it by type. Without one the kind
        // stays "none" and the comparison fails; an exception of another type leaves the test body
        // and fails it as well.
        std::exception_ptr failure;
        try {
            c.change(*source);
        } catch (...) {
            failure = std::current_exception();
        }
        std::string kind = "none";
        try {
            if (failure) std::rethrow_exception(failure);
        } catch (const ArgumentOutOfRangeException&) {
            kind = "ArgumentOutOfRange";
        } catch (const InvalidArgumentException& e) {
            kind = "InvalidArgument";
            EXPECT_EQ(e.message(), "Value does not fall within the expected range.") << c.name;
        } catch (const InvalidOperationException& e) {
            kind = "InvalidOperation";
            EXPECT_EQ(e.message(), "Operation is not valid due to the current state of the object.") << c.name;
        }
        EXPECT_EQ(kind, c.kind) << c.name;
        EXPECT_EQ(log.errors(), c.errors) << c.name;
        // The view looks for its item before it alters or reports anything, so a failed change
        // leaves content and trail as they were.
        EXPECT_EQ(shadow.content(), (Ints{2, 4})) << c.name;
        EXPECT_TRUE(shadow.trail().empty()) << c.name;
    }
}

TEST(FilteredSeqTest, PositionsBeyondTheRecordsFailBeforeAnythingChanges) {
    const auto source = List::create({1, 2});
    const auto view = FilteredSeq<int>::create(source, even);
    Strings seen;
    // Stands in for a listener so that the handlers can be called directly, with positions the
    // source itself would not send.
    ChangeHandler<std::int32_t, int> target([&](std::int32_t i, int) { seen.push_back("+" + std::to_string(i)); },
                                            [&](std::int32_t i, int) { seen.push_back("-" + std::to_string(i)); },
                                            [&](std::int32_t i, int, int) { seen.push_back("=" + std::to_string(i)); });
    const struct {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"add beyond the records", [&] { view->handleOnAdded(target)(3, 4); }},
        {"add before the start", [&] { view->handleOnAdded(target)(-1, 4); }},
        {"remove at the record count", [&] { view->handleOnRemoved(target)(2, 2); }},
        {"update at the record count", [&] { view->handleOnUpdated(target)(2, 4, 2); }},
        {"read beyond the view", [&] { (void)view->get(1); }},
    };
    for (const auto& c : cases) {
        // The source has two records, so 2 is still a valid place to add and 3 is not, while
        // removal and update already fail at 2. get counts the view's items instead, and as only
        // the 2 passes, index 1 is out of range.
        EXPECT_THROW(c.call(), ArgumentOutOfRangeException) << c.name;
        EXPECT_TRUE(seen.empty()) << c.name;
    }
    // The records are intact: the view still follows the source.
    LumTest::SeqShadow<int> shadow(view);
    // The 6 comes in behind the one passing item and is reported at 1; the 2 that goes next is the
    // view's first.
    source->insert(2, 6);
    source->removeAt(1);
    EXPECT_EQ(shadow.trail(), (Strings{"+1:6", "-0:2"}));
}

TEST(FilteredSeqTest, AnUnexpectedUpdatePrintsAbsentElementsAsNull) {
    using Item = std::shared_ptr<const std::string>;
    const auto a = std::make_shared<const std::string>("a");
    const auto b = std::make_shared<const std::string>("b");
    bool admitA = false;
    const auto source = MutableSeq<Item>::create({a, Item(), b});
    // The comparison is between pointers, so the null item differs from a and passes. The view
    // starts as [null, b].
    const auto view = Observable::filterBy(source, [&](const Item& v) { return v != a || admitA; });
    admitA = true;
    LumTest::LogCapture log;
    // With admitA now true, both the old a and the new b pass, but a was left out when the view
    // was built, so there is no item to update.
    EXPECT_THROW(source->update(0, b), InvalidOperationException);
    EXPECT_EQ(log.errors(), (Strings{"FilteredSeq: Unexpected Update Case", "Cannot Find: a", "My Elements: null, b"}));
}

}  // namespace
