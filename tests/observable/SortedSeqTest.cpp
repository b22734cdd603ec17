/*
 * Checks a live view that keeps a source list's elements ordered by computed keys. A typical case
 * builds a source, attaches a shadow to the view, edits the source, then compares the recorded
 * trail or mirror with the view's content. The shadow must be attached before the edit, or the
 * trail misses its events. In a trail, +i:v is an addition, -i:v a removal, =i:new<old a
 * replacement and brackets enclose a batch; positions are the view's, not the source's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/InversedComparer.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservableExtension.h"
#include "framework/observable/ObservableSortOps.h"
#include "framework/observable/SortedSeq.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;
using List = MutableSeq<int>;
using Texts = MutableSeq<std::string>;

// Many equal keys, so every change meets ties.
int tens(int v) { return v / 10; }

struct SourceChange {
    const char* name;
    Ints before;
    std::function<void(List&)> change;
};

// The keys of some are 3, 1, 0, 1, 3, 0, two elements per key. Indexes are source positions:
// update(2, 38) turns 5 into 38 and carries it from key 0 to key 3, while update(1, 19) replaces
// 12 under the same key 1.
std::vector<SourceChange> everyKindOfChange() {
    const Ints some{31, 12, 5, 17, 33, 8};
    return {
        {"add to empty", {}, [](List& s) { s.add(4); }},
        {"append into a tie", some, [](List& s) { s.add(14); }},
        {"insert at front into a tie", some, [](List& s) { s.insert(0, 36); }},
        {"insert a new key in the middle", some, [](List& s) { s.insert(3, 20); }},
        {"remove first", some, [](List& s) { s.removeAt(0); }},
        {"remove last", some, [](List& s) { s.removeAt(5); }},
        {"remove by value", some, [](List& s) { s.remove(17); }},
        {"update keeping the key", some, [](List& s) { s.update(1, 19); }},
        {"update changing the key", some, [](List& s) { s.update(2, 38); }},
        {"update into a new key", some, [](List& s) { s.update(4, 40); }},
        {"update to an equal value", some, [](List& s) { s.update(1, 12); }},
        {"clear", some, [](List& s) { s.clear(); }},
        {"clearUntilRemaining", some, [](List& s) { s.clearUntilRemaining(2); }},
        {"replaceWith shorter", some, [](List& s) { s.replaceWith(Ints{7, 3}); }},
        {"replaceWith longer", {1}, [](List& s) { s.replaceWith(Ints{21, 2, 24}); }},
        {"replaceAll", some, [](List& s) { ObservableExtension::replaceAll(s, Ints{15, 11}); }},
        {"inserts at front then a removal", {2}, [](List& s) {
             // The source goes {4, 2}, {5, 4, 2}, {5, 4}: the insertions shift the original 2 to
             // index 2, where it is removed.
             s.insert(0, 4);
             s.insert(0, 5);
             s.removeAt(2);
         }},
        {"the same element in and out", some, [](List& s) {
             s.add(10);
             s.update(6, 21);
             s.update(6, 22);
             s.removeAt(6);
         }},
        {"equal elements", {5, 5, 12, 5}, [](List& s) {
             // The source becomes {5, 5, 12}, {5, 12, 12}, then {5, 5, 12, 12}. Equal values share
             // a key, so index bookkeeping has to tell them apart.
             s.removeAt(3);
             s.update(1, 12);
             s.insert(1, 5);
         }},
    };
}

// Equal keys pass in both directions, so the order within a tie is not tested here. Starting at 1
// makes empty and one-element lists pass without computing size() - 1, which would wrap at zero.
bool orderedByTens(const Ints& items, bool ascending) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        const int a = tens(items[i - 1]);
        const int b = tens(items[i]);
        if (ascending ? a > b : a < b) return false;
    }
    return true;
}

Ints sortedCopy(Ints items) {
    std::ranges::sort(items);
    return items;
}

TEST(SortedSeqTest, FollowsEveryKindOfSourceChangeSinglyAndInOneBatch) {
    for (const auto& c : everyKindOfChange()) {
        for (const bool ascending : {true, false}) {
            for (const bool inBulk : {false, true}) {
                const std::string label = std::string(c.name) + (ascending ? " ascending" : " descending") +
                                          (inBulk ? " in bulk" : " singly");
                const auto source = List::create(c.before);
                LumTest::SeqShadow<int> shadow(Observable::sortBy(source, tens, ascending));
                if (inBulk) {
                    source->bulk([&] { c.change(*source); });
                } else {
                    c.change(*source);
                }
                const Ints content = shadow.content();
                EXPECT_EQ(shadow.mirror(), content) << label;
                // View and source order differ, so both are sorted first. This catches a lost,
                // duplicated or stale element that the order check alone would let through.
                EXPECT_EQ(sortedCopy(content), sortedCopy(source->items())) << label << ": every element is kept";
                EXPECT_TRUE(orderedByTens(content, ascending)) << label;
                // Outside a bulk, even clear and replaceAll must open no batch; inside one, an
                // edit of several steps still gives exactly one.
                EXPECT_EQ(shadow.batches(), inBulk ? 1 : 0) << label;
            }
        }
    }
}

// With keys a=5, b=1, c=3, ascending puts b before a at 0, then c between them at 1. Descending
// puts b after a at 1, and c again lands between them at 1, pushing b to 2.
TEST(SortedSeqTest, ReportsEachAdditionAtItsKeyPosition) {
    const struct {
        bool ascending;
        Strings trail;
        Strings content;
    } cases[] = {
        {true, {"+0:a", "+0:b", "+1:c"}, {"b", "c", "a"}},
        {false, {"+0:a", "+1:b", "+1:c"}, {"a", "c", "b"}},
    };
    for (const auto& c : cases) {
        const auto source = Texts::create();
        const auto key = [](const std::string& v) { return v == "a" ? 5 : v == "b" ? 1 : 3; };
        LumTest::SeqShadow<std::string> shadow(Observable::sortBy(source, key, c.ascending));
        source->add("a");
        source->add("b");
        source->add("c");
        EXPECT_EQ(shadow.trail(), c.trail) << c.ascending;
        EXPECT_EQ(shadow.content(), c.content) << c.ascending;
    }
}

// Elements like "a1": the digit is the key.
int digit(const std::string& v) { return v.back() - '0'; }

// Arrival order starts as the source's order when the view is built. Later it can differ from
// source order, as the insertion at index 0 shows.
TEST(SortedSeqTest, EqualKeysKeepEveryElementInArrivalOrder) {
    const auto source = Texts::create({"a1", "b1", "c0"});
    const auto view = Observable::sortBy(source, digit);
    LumTest::SeqShadow<std::string> shadow(view);
    EXPECT_EQ(shadow.content(), (Strings{"c0", "a1", "b1"}));

    source->add("d1");
    source->insert(0, "e1");  // first in the source, last to arrive
    EXPECT_EQ(shadow.content(), (Strings{"c0", "a1", "b1", "d1", "e1"}));

    source->removeAt(2);  // b1, not another element of its key
    source->update(1, "f1");  // a1's key is kept: f1 takes its place
    // The replacement is a single = event because the digit stays 1; a changed digit would give a
    // removal and an addition.
    EXPECT_EQ(shadow.trail(), (Strings{"+3:d1", "+4:e1", "-2:b1", "=1:f1<a1"}));
    EXPECT_EQ(shadow.content(), (Strings{"c0", "f1", "d1", "e1"}));

    // A new view takes the source's order as arrival order; descending
    // reverses the keys, not the arrival order among equal keys.
    EXPECT_EQ(source->items(), (Strings{"e1", "f1", "c0", "d1"}));
    EXPECT_EQ(LumTest::SeqShadow<std::string>(Observable::sortBy(source, digit, false)).content(),
              (Strings{"e1", "f1", "d1", "c0"}));
}

// With a constant key and equal values, only the source index tells the elements apart.
// removeAt(1) must report view position 1; remove(5) then takes the first one left, at 0.
TEST(SortedSeqTest, EqualElementsUnderOneKeyAreRemovedOneAtATime) {
    const auto source = List::create({5, 5, 5});
    LumTest::SeqShadow<int> shadow(Observable::sortBy(source, [](int) { return 0; }));
    source->removeAt(1);
    source->remove(5);
    EXPECT_EQ(shadow.trail(), (Strings{"-1:5", "-0:5"}));
    EXPECT_EQ(shadow.content(), (Ints{5}));
}

// A key change is reported as a removal and an addition, not as a replacement. Once a0 has left
// position 0, the view is b1, c1, d2; x1 goes behind c1, the last with key 1, so its position 2 is
// counted after the removal.
TEST(SortedSeqTest, AKeyChangeMovesTheElementAsANewArrival) {
    const struct {
        const char* name;
        bool inBulk;
        Strings trail;
    } cases[] = {
        {"singly", false, {"-0:a0", "+2:x1"}},
        {"in bulk", true, {"[", "-0:a0", "+2:x1", "]"}},
    };
    for (const auto& c : cases) {
        const auto source = Texts::create({"a0", "b1", "c1", "d2"});
        LumTest::SeqShadow<std::string> shadow(Observable::sortBy(source, digit));
        const auto change = [&] { source->update(0, "x1"); };
        if (c.inBulk) {
            source->bulk(change);
        } else {
            change();
        }
        EXPECT_EQ(shadow.trail(), c.trail) << c.name;
        EXPECT_EQ(shadow.content(), (Strings{"b1", "c1", "x1", "d2"})) << c.name;
    }
}

// Listeners hear of the removal before the moved element is placed again, and may edit the source
// in between. The view must then skip x1 if it has gone, and add it once if its source index has
// shifted.
TEST(SortedSeqTest, AListenerOfTheKeyChangesRemovalMayChangeTheSource) {
    const struct {
        const char* name;
        std::function<void(Texts&)> reaction;
        Strings trail;
        Strings content;
    } cases[] = {
        {"removes the moving element", [](Texts& s) { s.removeAt(s.indexOf("x1")); }, {"-0:a0"}, {"b1"}},
        {"adds before it", [](Texts& s) { s.insert(0, "c2"); }, {"-0:a0", "+1:c2", "+1:x1"}, {"b1", "x1", "c2"}},
    };
    for (const auto& c : cases) {
        const auto source = Texts::create({"a0", "b1"});
        const auto view = Observable::sortBy(source, digit);
        LumTest::SeqShadow<std::string> shadow(view);
        // The source already holds x1 when this runs, so indexOf finds it. In the second case c2
        // joins b1 first, and x1 then goes between them at 1.
        const auto reg = view->onRemoved().register_([&](std::int32_t, const std::string& v) {
            if (v == "a0") c.reaction(*source);
        });
        source->update(0, "x1");
        EXPECT_EQ(shadow.trail(), c.trail) << c.name;
        EXPECT_EQ(shadow.content(), c.content) << c.name;
    }
}

TEST(SortedSeqTest, AnEmptySourceBulkGivesOneEmptyBatch) {
    const auto source = List::create({3, 1});
    LumTest::SeqShadow<int> shadow(Observable::sortBy(source, [](int v) { return v; }));
    source->bulk([] {});
    // The inner bulk adds no brackets of its own. The view holds 1, 3 at this point, so 2 enters
    // at 1.
    source->bulk([&] { source->bulk([&] { source->add(2); }); });
    EXPECT_EQ(shadow.trail(), (Strings{"[", "]", "[", "+1:2", "]"}));
}

// Keys given as pointers or views are kept as strings, so a key owns its characters and compares
// as text, not as an address.
static_assert(std::is_same_v<observable::detail::SortKeyType<const char*>, std::string>);
static_assert(std::is_same_v<observable::detail::SortKeyType<std::string_view>, std::string>);

// Elements like "1:name": a flag, then a text.
bool flag(const std::string& v) { return v[0] == '1'; }
std::string name(const std::string& v) { return v.substr(2); }

// Text compares by unsigned bytes: B is 0x42, Z 0x5A, a 0x61, and the two-byte character starts
// with 0xC3, so it comes last. By name alone, 0:B and 1:B tie and keep source order.
TEST(SortedSeqTest, TextKeysOrderOrdinallyAndFalseBeforeTrue) {
    const Strings items{"1:b", "0:a", "0:B", "1:\xC3\xA9", "0:Z", "1:B"};
    const struct {
        const char* name;
        std::function<SeqPtr<std::string>(const std::shared_ptr<Texts>&)> sort;
        Strings content;
    } cases[] = {
        {"text alone", [](const auto& s) { return Observable::sortBy(s, name); },
         {"0:B", "1:B", "0:Z", "0:a", "1:b", "1:\xC3\xA9"}},
        {"character pointers order as text",
         [](const auto& s) {
             return Observable::sortBy(s, [](const std::string& v) { return flag(v) ? "yes" : "no"; });
         },
         {"0:a", "0:B", "0:Z", "1:b", "1:\xC3\xA9", "1:B"}},
        {"flag then text", [](const auto& s) { return Observable::sortBy(s, flag, name); },
         {"0:B", "0:Z", "0:a", "1:B", "1:b", "1:\xC3\xA9"}},
        {"flag then text, descending", [](const auto& s) { return Observable::sortBy(s, flag, name, false); },
         {"1:\xC3\xA9", "1:b", "1:B", "0:a", "0:Z", "0:B"}},
        {"three keys", [](const auto& s) {
             // The trailing false reverses all three keys. Size counts bytes, so the two-byte
             // character has 2 and leads the flagged group; b and B tie at 1 and the whole element
             // decides.
             return Observable::sortBy(s, flag, [](const std::string& v) { return name(v).size(); },
                                       [](const std::string& v) { return v; }, false);
         },
         {"1:\xC3\xA9", "1:b", "1:B", "0:a", "0:Z", "0:B"}},
    };
    for (const auto& c : cases) {
        const auto source = Texts::create(items);
        LumTest::SeqShadow<std::string> shadow(c.sort(source));
        EXPECT_EQ(shadow.content(), c.content) << c.name;
        source->add("0:A");
        // 1:b becomes 0:b. Its name key is unchanged but its flag differs, so this is a
        // replacement when sorting by text alone and a move when the flag counts.
        source->update(0, "0:b");
        EXPECT_EQ(shadow.mirror(), shadow.content()) << c.name;
    }
}

TEST(SortedSeqTest, OrdersByAGivenComparer) {
    const Strings items{"ccc", "a", "bb", "d"};
    const auto length = [](const std::string& v) { return static_cast<int>(v.size()); };
    const struct {
        const char* name;
        std::function<SeqPtr<std::string>(const std::shared_ptr<Texts>&)> sort;
        Strings content;
    } cases[] = {
        {"a callable", [&](const auto& s) { return Observable::sortBy(s, length, [](int x, int y) { return x - y; }); },
         {"a", "d", "bb", "ccc"}},
        {"a comparer object", [&](const auto& s) { return Observable::sortBy(s, length, InversedComparer<int>{}); },
         {"ccc", "bb", "a", "d"}},
    };
    for (const auto& c : cases) {
        const auto source = Texts::create(items);
        LumTest::SeqShadow<std::string> shadow(c.sort(source));
        // a and d tie at length 1 and stay in source order under both comparers; inverting the
        // lengths does not invert a tie.
        EXPECT_EQ(shadow.content(), c.content) << c.name;
        source->add("ee");
        source->removeAt(0);
        EXPECT_EQ(shadow.mirror(), shadow.content()) << c.name;
    }
}

struct Level {
    int value;
};

TEST(SortedSeqTest, AbsentOrThrowingKeysFailTheBuild) {
    const auto nullKey = [](int v) { return v == 0 ? nullptr : std::make_shared<Level>(Level{v}); };
    const auto throwing = [](int v) {
        if (v == 0) throw InvalidOperationException("no key");
        return v;
    };
    // Ignores its arguments, so a null key goes unnoticed here and the view itself has to reject
    // it.
    const auto sameLevel = [](const std::shared_ptr<Level>&, const std::shared_ptr<Level>&) { return 0; };
    using ByLevel = SortedSeq<std::shared_ptr<Level>, int>;
    EXPECT_THROW((void)ByLevel::create(List::create({1, 0}), nullKey, sameLevel), ArgumentNullException);
    EXPECT_THROW((void)Observable::sortBy(List::create({1, 0}), throwing), InvalidOperationException);
    // The return type is spelled out because nullptr alone would deduce std::nullptr_t. A single
    // element needs no comparison, so taking the key must reject the null.
    const auto noText = [](const std::string&) -> const char* { return nullptr; };
    EXPECT_THROW((void)Observable::sortBy(Texts::create({"a"}), noText), ArgumentNullException);
}

// The error reaches the caller after the source has accepted the element, so the source then holds
// one more than the view. The view must still count that element's source position, or later
// indexes would hit the wrong neighbours.
TEST(SortedSeqTest, AnElementWithoutAKeyIsLeftOutAndPositionsStayInStep) {
    // A negative element has no key.
    const auto key = [](int v) {
        if (v < 0) throw InvalidOperationException("no key");
        return v;
    };
    const struct {
        const char* name;
        std::function<void(List&)> change;
        Ints content;
        Strings trail;
        std::string removing3;
    } cases[] = {
        {"added", [](List& s) { s.insert(0, -1); }, {1, 2, 3}, {}, "-2:3"},
        {"updated to it", [](List& s) { s.update(1, -1); }, {1, 3}, {"-1:2"}, "-1:3"},
        {"in a batch, the rest still applied", [](List& s) { s.bulk([&] {
             // The throw has to wait until the batch is applied, or 0 and 4 would be missing. The
             // view goes from 1, 2, 3 to 0, 1, 2, 3, loses 1 at position 1 and gains 4 at 3, and
             // the batch is still closed.
             s.add(-1);
             s.add(0);
             s.update(0, 4);
         }); }, {0, 2, 3, 4}, {"[", "+0:0", "-1:1", "+3:4", "]"}, "-2:3"},
    };
    for (const auto& c : cases) {
        const auto source = List::create({1, 2, 3});
        LumTest::SeqShadow<int> shadow(Observable::sortBy(source, key));
        EXPECT_THROW(c.change(*source), InvalidOperationException) << c.name;
        EXPECT_EQ(shadow.content(), c.content) << c.name;
        EXPECT_EQ(shadow.trail(), c.trail) << c.name;
        // Later changes still reach the right elements.
        shadow.clearTrail();
        // Removing the keyless element gives no event, as the view never showed it. The trail then
        // holds just the removal of 3, at position 1 when 2 had already left the view.
        source->removeAt(source->indexOf(-1));
        source->removeAt(source->indexOf(3));
        EXPECT_EQ(shadow.trail(), (Strings{c.removing3})) << c.name;
        EXPECT_EQ(shadow.mirror(), shadow.content()) << c.name;
    }
}

TEST(SortedSeqTest, ReadsLive) {
    const auto empty = SortedSeq<int, int>::create(List::create(), [](int v) { return v; });
    EXPECT_EQ(empty->count(), 0);
    EXPECT_FALSE(empty->itor()->moveNext());
    EXPECT_EQ(empty->indexOf(1), -1);
    EXPECT_THROW((void)empty->get(0), ArgumentOutOfRangeException);

    const auto source = List::create({30, 10, 20, 11});
    const auto view = SortedSeq<int, int>::create(source, tens);
    EXPECT_EQ(view->indexOf(11), 1);  // the equal element, not the first of its key
    // 12 shares key 1 with 10 and 11 but equals neither, so a matching key is not enough.
    EXPECT_EQ(view->indexOf(12), -1);
    EXPECT_THROW((void)view->get(-1), ArgumentOutOfRangeException);

    // A cursor reads each position as the view stands then, and a change does
    // not fail it.
    const auto cursor = view->itor();
    ASSERT_TRUE(cursor->moveNext());
    EXPECT_EQ(cursor->current(), 10);
    // 5 enters at 0 and pushes 10 to 1. The cursor keeps a position, not an element, so its next
    // step reads 10 again.
    source->add(5);
    ASSERT_TRUE(cursor->moveNext());
    EXPECT_EQ(cursor->current(), 10);
    Ints rest;
    while (cursor->moveNext()) rest.push_back(cursor->current());
    EXPECT_EQ(rest, (Ints{11, 20, 30}));
    EXPECT_THROW((void)cursor->current(), InvalidOperationException);

    Ints walked;
    for (const int v : Observable::asEnumerable(*view)) walked.push_back(v);
    EXPECT_EQ(walked, (Ints{5, 10, 11, 20, 30}));
}

TEST(SortedSeqTest, TheSourceHoldsTheViewOnlyWeakly) {
    const auto source = List::create({2, 1});
    std::weak_ptr<Seq<int>> weakView;
    std::weak_ptr<List> weakSource = source;
    {
        // The block holds the one strong reference, so leaving it must end the view although the
        // source lives on.
        auto view = Observable::sortBy(source, [](int v) { return v; });
        weakView = view;
        source->add(3);
        EXPECT_EQ(view->count(), 3);
    }
    EXPECT_TRUE(weakView.expired());
    source->add(4);  // reaches no view

    auto view = Observable::sortBy(List::create({2, 1}), [](int v) { return v; });
    EXPECT_EQ(view->get(0), 1);  // the view holds its source
}

}  // namespace
