/*
 * Checks a view that lays its sources end to end and passes on their changes with positions moved
 * to fit the whole. A shadow watches the view: its content is compared with a plain concatenation
 * of the sources, its mirror with that content, and its trail with positions worked out by hand.
 * The hard cases change one source while another is inside a bulk, or join a sequence with itself;
 * there the items that can be read and the items already reported differ. A sorted view on top of
 * the join reveals a wrong position in those cases. The last tests cover element types, fixed
 * elements and ownership.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/ConcatedSeq.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservableExtension.h"
#include "framework/observable/ObservableJoinOps.h"
#include "framework/observable/ObservableSortOps.h"
#include "tests/observable/MapViewFixtures.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;
using List = MutableSeq<int>;
using Texts = MutableSeq<std::string>;

struct SourceChange {
    const char* name;
    // Runs on [1, 2, 3] as well as on [4, 5], so a change must be valid for a list of two items;
    // update(1, 9) just fits.
    std::function<void(List&)> change;
};

std::vector<SourceChange> everyKindOfChange() {
    return {
        {"add", [](List& s) { s.add(9); }},
        {"insert at front", [](List& s) { s.insert(0, 9); }},
        {"remove first", [](List& s) { s.removeAt(0); }},
        {"remove last", [](List& s) { s.removeAt(s.count() - 1); }},
        {"update", [](List& s) { s.update(1, 9); }},
        {"clear", [](List& s) { s.clear(); }},
        {"replaceWith longer", [](List& s) { s.replaceWith(Ints{7, 8, 9, 10}); }},
        {"replaceAll shorter", [](List& s) { ObservableExtension::replaceAll(s, Ints{7}); }},
        {"inserts then a removal", [](List& s) {
             // On [1, 2, 3] this gives [4, 1, 2, 3], then [5, 4, 1, 2, 3], and then removes 1, the
             // source's own first item, which the two inserts have pushed to index 2.
             s.insert(0, 4);
             s.insert(0, 5);
             s.removeAt(2);
         }},
    };
}

// Builds the expected content from the sources alone, without asking the view.
Ints joined(const List& a, const List& b) {
    Ints out = a.items();
    out.insert(out.end(), b.items().begin(), b.items().end());
    return out;
}

TEST(ConcatedSeqTest, FollowsEveryKindOfChangeOfEitherSourceSinglyAndInOneBatch) {
    for (const auto& c : everyKindOfChange()) {
        for (const bool changeSecond : {false, true}) {
            for (const bool inBulk : {false, true}) {
                const std::string label = std::string(c.name) + (changeSecond ? " of the second" : " of the first") +
                                          (inBulk ? " in bulk" : " singly");
                const auto first = List::create({1, 2, 3});
                const auto second = List::create({4, 5});
                // The shadow has to exist before the change, or it would have no events to build
                // its mirror and batch count from.
                LumTest::SeqShadow<int> shadow(Observable::join(first, second));
                List& changed = changeSecond ? *second : *first;
                if (inBulk) {
                    changed.bulk([&] { c.change(changed); });
                } else {
                    c.change(changed);
                }
                EXPECT_EQ(shadow.content(), joined(*first, *second)) << label;
                EXPECT_EQ(shadow.mirror(), shadow.content()) << label;
                // A source's bulk reaches the view as one batch, however many changes it holds.
                // Outside a bulk even clear and replaceWith arrive without a batch around them.
                EXPECT_EQ(shadow.batches(), inBulk ? 1 : 0) << label;
            }
        }
    }
}

TEST(ConcatedSeqTest, MovesTheSecondSourcesIndexesByTheFirstsCount) {
    const auto first = Texts::create({"a", "b"});
    const auto second = Texts::create({"c"});
    LumTest::SeqShadow<std::string> shadow(Observable::join(first, second));
    // Index 0 of the second source is 2 in the view while the first holds a and b. After the
    // removal the first holds one item, so the update at 1 is again reported at 2, and f and h,
    // added at 2 and 3, come out at 3 and 4.
    second->insert(0, "d");
    first->removeAt(0);
    second->update(1, "e");
    second->bulk([&] {
        second->add("f");
        second->add("h");
    });
    EXPECT_EQ(shadow.trail(), (Strings{"+2:d", "-0:a", "=2:e<c", "[", "+3:f", "+4:h", "]"}));
    EXPECT_EQ(shadow.content(), (Strings{"b", "d", "e", "f", "h"}));
}

// A sorted view over the join keeps its own copy, so it shows whether every
// position the join reported could be placed; the join itself reads its
// sources live and shows changes still held in a source's bulk.
struct SortedOverJoin {
    SortedOverJoin(const std::shared_ptr<List>& a, const std::shared_ptr<List>& b)
        : join(Observable::join(a, b)), sorted(Observable::sortBy(join, [](int v) { return v; })), shadow(sorted) {}
    // Sorts what the join shows now, so it is a fair measure for the sorted view only when no bulk
    // is open.
    [[nodiscard]] Ints expected() const {
        Ints out = LumTest::itemsOf(join);
        std::sort(out.begin(), out.end());
        return out;
    }
    // The order of these three members matters: they are initialised as declared, and sorted is
    // built from join and shadow from sorted.
    SeqPtr<int> join;
    SeqPtr<int> sorted;
    LumTest::SeqShadow<int> shadow;
};

TEST(ConcatedSeqTest, PlacesAChangeOfOneSourceWhileAnotherIsInsideABulk) {
    const struct {
        const char* name;
        std::function<void(List&, List&)> change;
    } cases[] = {
        {"the first adds in a bulk, the second adds", [](List& a, List& b) {
             a.bulk([&] {
                 // The 9 can be read at once but is not reported until the bulk ends. The 6 goes
                 // to index 2 of b: moved by the four items a now has, that would be 6, beyond the
                 // five items a listener has placed; moved by the three reported ones it is 5,
                 // which fits.
                 a.add(9);
                 b.add(6);
             });
         }},
        {"the first removes in a bulk, the second removes", [](List& a, List& b) {
             a.bulk([&] {
                 // Here the live count is too small instead. The 4 at index 0 of b would be
                 // reported at 2, where a listener still has the 3 of the first source; its right
                 // position is 3.
                 a.removeAt(0);
                 b.removeAt(0);
             });
         }},
        {"the first inserts in a bulk, the second updates", [](List& a, List& b) {
             a.bulk([&] {
                 a.insert(0, 7);
                 b.update(1, 8);
             });
         }},
        {"the first clears in a bulk, the second adds", [](List& a, List& b) {
             a.bulk([&] {
                 a.clear();
                 b.add(6);
             });
         }},
        {"the second adds in a bulk, the first removes", [](List& a, List& b) {
             b.bulk([&] {
                 // The 6 is held at index 2 of b while a shrinks to two items, so by the end of
                 // the bulk its place in the view is 4, not the 5 it had when it was added.
                 b.add(6);
                 a.removeAt(0);
             });
         }},
        {"the second's bulk ends inside the first's", [](List& a, List& b) {
             a.bulk([&] {
                 a.add(9);
                 b.bulk([&] {
                     b.insert(0, 6);
                     a.add(10);
                 });
                 // The inner bulk has ended and its 6 is reported, while the 9 and 10 of the first
                 // source are still held. A listener therefore has [1, 2, 3, 6, 4, 5], and the 5
                 // removed here is at 3 + 2 = 5.
                 b.removeAt(2);
             });
         }},
    };
    for (const auto& c : cases) {
        const auto first = List::create({1, 2, 3});
        const auto second = List::create({4, 5});
        SortedOverJoin view(first, second);
        // A misplaced change can surface as a range error in the sorted view or as a wrong item in
        // it, so the test looks for both.
        EXPECT_NO_THROW(c.change(*first, *second)) << c.name;
        EXPECT_EQ(LumTest::itemsOf(view.join), joined(*first, *second)) << c.name;
        EXPECT_EQ(LumTest::itemsOf(view.sorted), view.expected()) << c.name;
        EXPECT_EQ(view.shadow.mirror(), view.expected()) << c.name;
    }
}

TEST(ConcatedSeqTest, JoinsASequenceWithItself) {
    const struct {
        const char* name;
        std::function<void(List&)> change;
    } cases[] = {
        {"add", [](List& s) { s.add(9); }},
        {"insert at front", [](List& s) { s.insert(0, 0); }},
        {"remove last", [](List& s) { s.removeAt(s.count() - 1); }},
        {"update", [](List& s) { s.update(0, 7); }},
        {"a bulk", [](List& s) {
             s.bulk([&] {
                 // [1, 2, 3] becomes [8, 1, 2, 3], then [8, 1, 3], then [8, 1, 3, 0], and both
                 // halves of the view have to end up like that.
                 s.insert(0, 8);
                 s.removeAt(2);
                 s.add(0);
             });
         }},
        {"clear", [](List& s) { s.clear(); }},
    };
    for (const auto& c : cases) {
        const auto source = List::create({1, 2, 3});
        // With one sequence on both sides a single edit has to surface twice: adding 9 must give
        // [1, 2, 3, 9, 1, 2, 3, 9]. When the first of the two changes is reported, the source has
        // already grown for both halves.
        SortedOverJoin view(source, source);
        EXPECT_NO_THROW(c.change(*source)) << c.name;
        EXPECT_EQ(LumTest::itemsOf(view.join), joined(*source, *source)) << c.name;
        EXPECT_EQ(view.shadow.mirror(), view.expected()) << c.name;
    }
}

TEST(ConcatedSeqTest, ReadsItsSourcesLive) {
    const auto empty = Observable::join(Texts::create(), Texts::create());
    EXPECT_EQ(empty->count(), 0);
    EXPECT_FALSE(empty->itor()->moveNext());

    const auto first = Texts::create();
    const auto second = Texts::create({"x", "y"});
    const auto view = Observable::join(first, second);
    Strings walked;
    for (const auto& v : Observable::asEnumerable(*view)) walked.push_back(v);
    EXPECT_EQ(walked, (Strings{"x", "y"}));
    first->add("w");
    EXPECT_EQ(view->get(0), "w");
    EXPECT_EQ(view->count(), 3);

    // No bounds of its own: the asked source's range error.
    EXPECT_THROW((void)view->get(-1), ArgumentOutOfRangeException);
    // The view has three items. Index 3 less the one item of the first source asks the second for
    // its index 2, and it has just 0 and 1.
    EXPECT_THROW((void)view->get(3), ArgumentOutOfRangeException);

    // A cursor fails as its source's cursor does.
    const auto cursor = view->itor();
    ASSERT_TRUE(cursor->moveNext());
    // The second step moves from w to x and so into the second source, whose cursor the following
    // add makes stale.
    ASSERT_TRUE(cursor->moveNext());
    second->add("z");
    EXPECT_THROW((void)cursor->moveNext(), InvalidOperationException);
}

TEST(ConcatedSeqTest, SixSourcesSkipTheEmptyOnes) {
    const auto a = Texts::create({"a"});
    const auto c = Texts::create({"c1", "c2"});
    const auto f = Texts::create({"f"});
    const auto view = Observable::join(a, Texts::create(), c, Texts::create(), Texts::create(), f);
    LumTest::SeqShadow<std::string> shadow(view);
    EXPECT_EQ(shadow.content(), (Strings{"a", "c1", "c2", "f"}));
    Strings walked;
    for (const auto& v : Observable::asEnumerable(*view)) walked.push_back(v);
    EXPECT_EQ(walked, shadow.content());
    // The empty sources add nothing to the offset: e lands behind a, c1 and c2 at 3. The removal
    // of c1 is at 1, behind a alone.
    f->insert(0, "e");
    c->removeAt(0);
    a->bulk([&] { a->add("b"); });
    EXPECT_EQ(shadow.trail(), (Strings{"+3:e", "-1:c1", "[", "+1:b", "]"}));
    EXPECT_EQ(shadow.content(), (Strings{"a", "b", "c2", "e", "f"}));
}

struct Item {
    virtual ~Item() = default;
    [[nodiscard]] virtual std::string toString() const = 0;
};
struct Tower final : Item {
    std::string toString() const override { return "tower"; }
};
struct Manager final : Item {
    std::string toString() const override { return "manager"; }
};

TEST(ConcatedSeqTest, JoinsSourcesOfDerivedHandlesAsTheirBase) {
    const auto towers = MutableSeq<std::shared_ptr<Tower>>::create({std::make_shared<Tower>()});
    const auto managers = MutableSeq<std::shared_ptr<Manager>>::create();
    // Neither Tower nor Manager is a base of the other, so the common element type is given by
    // name.
    const auto view = Observable::join<std::shared_ptr<Item>>(towers, managers);
    LumTest::SeqShadow<std::shared_ptr<Item>> shadow(view);
    const auto manager = std::make_shared<Manager>();
    managers->add(manager);
    towers->add(std::make_shared<Tower>());
    // The second tower goes in behind the first at 1 and moves the manager, reported at 1 before,
    // to 2.
    EXPECT_EQ(shadow.trail(), (Strings{"+1:manager", "+1:tower"}));
    EXPECT_EQ(view->get(2), manager);
    Strings walked;
    for (const auto& item : Observable::asEnumerable(*view)) walked.push_back(item->toString());
    EXPECT_EQ(walked, (Strings{"tower", "tower", "manager"}));

    // A base handle and a derived one join as the base without naming it.
    const auto items = MutableSeq<std::shared_ptr<Item>>::create({manager});
    const auto deduced = Observable::join(towers, items);
    static_assert(std::is_same_v<decltype(deduced), const SeqPtr<std::shared_ptr<Item>>>);
    EXPECT_EQ(deduced->count(), 3);
}

TEST(ConcatedSeqTest, AppendAndPrependViewAFixedElement) {
    const struct {
        const char* name;
        std::function<SeqPtr<std::string>(const std::shared_ptr<Texts>&)> build;
        Strings trail;
        Strings content;
    } cases[] = {
        {"append", [](const auto& s) { return Observable::append(s, std::string("x")); }, {"+0:y", "+1:z"},
         {"y", "z", "x"}},
        {"prepend", [](const auto& s) { return Observable::prepend(s, std::string("x")); }, {"+1:y", "+2:z"},
         {"x", "y", "z"}},
    };
    for (const auto& c : cases) {
        const auto source = Texts::create();
        const auto view = c.build(source);
        LumTest::SeqShadow<std::string> shadow(view);
        EXPECT_EQ(shadow.content(), (Strings{"x"})) << c.name;
        source->add("y");
        source->bulk([&] { source->add("z"); });
        // The first change is made directly and the second in a bulk, hence the brackets around
        // the second. The prepended x moves the source's index 0 to 1; the appended one moves
        // nothing.
        EXPECT_EQ(shadow.trail(), (Strings{c.trail[0], "[", c.trail[1], "]"})) << c.name;
        EXPECT_EQ(shadow.content(), c.content) << c.name;
    }
}

TEST(ConcatedSeqTest, HoldsItsSourcesWhichHoldItOnlyWeakly) {
    std::weak_ptr<Texts> weakSource;
    std::weak_ptr<Seq<std::string>> weakView;
    {
        auto source = Texts::create({"a"});
        weakSource = source;
        auto view = Observable::append(source, std::string("b"));
        weakView = view;
        // From here on the view alone keeps the source alive.
        source.reset();
        EXPECT_FALSE(weakSource.expired());
        EXPECT_EQ(view->count(), 2);
    }
    // The source was still subscribed to when the view's last handle went. Had it held the view
    // strongly, the two would have kept each other alive and neither pointer would have expired.
    EXPECT_TRUE(weakView.expired());
    EXPECT_TRUE(weakSource.expired());

    // The call sits in a lambda because the comma between the template arguments would split it
    // into two arguments of the EXPECT_THROW macro.
    const auto withoutSecond = [] { (void)ConcatedSeq<int>::create<int, int>(List::create(), nullptr); };
    EXPECT_THROW(withoutSecond(), ArgumentNullException);
}

}  // namespace
