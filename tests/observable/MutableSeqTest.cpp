/*
 * Checks that a MutableSeq changes its stored items first and then reports to its listeners, one
 * event per change or one batch per bulk. The table-driven tests build a sequence with seqOf, hang
 * a SeqShadow on it, act, and compare both the items and the shadow's trail. In a trail +i:v is an
 * addition at i, -i:v a removal, =i:new<old an update, and [ and ] enclose a batch. The shadow
 * must be attached before the action, because it records only what is reported from then on. Other
 * tests register listeners or open cursors themselves, to look at re-entry, exceptions and the
 * state a listener meets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservableExtension.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;

std::shared_ptr<MutableSeq<std::string>> seqOf(Strings items) { return MutableSeq<std::string>::create(items); }

TEST(MutableSeqTest, EachMutatorChangesStorageThenReportsOnce) {
    // An index in a trail counts in the sequence as it stands at that step. On a, b, c, clear
    // removes from the end and so reports 2, 1, 0. The two ways of replacing differ in order: with
    // the single item x, replaceWith reports =0 and then -2, -1, while replaceAll reports -2, -1
    // and then =0.
    const struct {
        const char* name;
        Strings before;
        std::function<void(MutableSeq<std::string>&)> op;
        Strings after;
        Strings trail;
    } cases[] = {
        {"add on empty", {}, [](auto& s) { s.add("v"); }, {"v"}, {"+0:v"}},
        {"insert at count appends", {"a"}, [](auto& s) { s.insert(1, "b"); }, {"a", "b"}, {"+1:b"}},
        {"insert at front", {"a"}, [](auto& s) { s.insert(0, "b"); }, {"b", "a"}, {"+0:b"}},
        {"equal update reported", {"a", "b"}, [](auto& s) { s.update(1, "b"); }, {"a", "b"}, {"=1:b<b"}},
        {"indexer set", {"a"}, [](auto& s) { s.set(0, "z"); }, {"z"}, {"=0:z<a"}},
        {"remove takes the first equal", {"v", "x", "v"}, [](auto& s) { s.remove("v"); }, {"x", "v"}, {"-0:v"}},
        {"removeAt", {"a", "b", "c"}, [](auto& s) { s.removeAt(1); }, {"a", "c"}, {"-1:b"}},
        {"clear from the end", {"a", "b", "c"}, [](auto& s) { s.clear(); }, {}, {"-2:c", "-1:b", "-0:a"}},
        {"clear of empty", {}, [](auto& s) { s.clear(); }, {}, {}},
        {"clearUntilRemaining above count", {"a"}, [](auto& s) { s.clearUntilRemaining(3); }, {"a"}, {}},
        {"clearUntilRemaining 1", {"a", "b", "c"}, [](auto& s) { s.clearUntilRemaining(1); }, {"a"}, {"-2:c", "-1:b"}},
        {"replaceWith shorter", {"a", "b", "c"}, [](auto& s) { s.replaceWith(Strings{"x"}); }, {"x"},
         {"=0:x<a", "-2:c", "-1:b"}},
        {"replaceWith longer", {"a"}, [](auto& s) { s.replaceWith(Strings{"x", "y", "z"}); }, {"x", "y", "z"},
         {"=0:x<a", "+1:y", "+2:z"}},
        {"replaceWith empty", {"a", "b"}, [](auto& s) { s.replaceWith(Strings{}); }, {}, {"-1:b", "-0:a"}},
        {"replaceAll trims first", {"a", "b", "c"},
         [](auto& s) { ObservableExtension::replaceAll(s, Strings{"x"}); }, {"x"}, {"-2:c", "-1:b", "=0:x<a"}},
        {"replaceAll with empty", {"a"}, [](auto& s) { ObservableExtension::replaceAll(s, Strings{}); }, {}, {"-0:a"}},
        {"replaceAll from a Seq", {"a"},
         [](auto& s) { ObservableExtension::replaceAll(s, *MutableSeq<std::string>::create({"p", "q"})); },
         {"p", "q"}, {"=0:p<a", "+1:q"}},
    };
    for (const auto& c : cases) {
        const auto seq = seqOf(c.before);
        LumTest::SeqShadow<std::string> shadow(seq);
        c.op(*seq);
        EXPECT_EQ(seq->items(), c.after) << c.name;
        EXPECT_EQ(shadow.trail(), c.trail) << c.name;
        // Even the operations that make several changes, such as clear and replaceWith, open no
        // batch of their own; a caller who wants one delivery has to wrap them in bulk.
        EXPECT_EQ(shadow.batches(), 0) << c.name;
    }
}

TEST(MutableSeqTest, OutOfRangeCallsFailBeforeAnythingChanges) {
    const struct {
        const char* name;
        std::function<void(MutableSeq<std::string>&)> op;
    } cases[] = {
        {"insert past count", [](auto& s) { s.insert(3, "x"); }},
        {"insert negative", [](auto& s) { s.insert(-1, "x"); }},
        {"removeAt at count", [](auto& s) { s.removeAt(2); }},
        {"update negative", [](auto& s) { s.update(-1, "x"); }},
        {"get at count", [](auto& s) { (void)s.get(2); }},
        {"remove of an absent value", [](auto& s) { s.remove("zz"); }},
    };
    for (const auto& c : cases) {
        // With two items, insert takes positions 0 to 2 but get and removeAt only 0 and 1, so 3
        // and 2 are the first bad values. A fresh sequence per case keeps one case from hiding a
        // change made by another.
        const auto seq = seqOf({"a", "b"});
        LumTest::SeqShadow<std::string> shadow(seq);
        EXPECT_THROW(c.op(*seq), ArgumentOutOfRangeException) << c.name;
        EXPECT_EQ(seq->items(), (Strings{"a", "b"})) << c.name;
        EXPECT_TRUE(shadow.trail().empty()) << c.name;
    }
    const auto seq = seqOf({"a", "b"});
    // Kept out of the table because here the exception comes after changes, so the check for
    // unchanged content would not hold.
    EXPECT_THROW(seq->clearUntilRemaining(-1), ArgumentOutOfRangeException);
    EXPECT_EQ(seq->count(), 0);  // removes everything, then fails at position -1
}

TEST(MutableSeqTest, ABulkDeliversOneBatchThatReplaysToTheFinalContent) {
    const auto seq = seqOf({"x"});
    LumTest::SeqShadow<std::string> shadow(seq);
    // The content goes from x to a,x and then to b,a,x, so position 2 is x when it is removed.
    // Replaying the recorded changes in this order is what gives b,a; the indices mean nothing in
    // another order.
    seq->bulk([&] {
        seq->insert(0, "a");
        seq->bulk([&] { seq->insert(0, "b"); });  // nested: joins the outer batch
        seq->removeAt(2);
    });
    EXPECT_EQ(seq->items(), (Strings{"b", "a"}));
    EXPECT_EQ(shadow.trail(), (Strings{"[", "+0:a", "+0:b", "-2:x", "]"}));
    EXPECT_EQ(shadow.batches(), 1);
    // The three changes count as one notification, since the batch is what gets delivered.
    EXPECT_EQ(shadow.notifications(), 1);

    shadow.clearTrail();
    seq->bulk([] {});
    EXPECT_EQ(shadow.trail(), (Strings{"[", "]"}));  // an empty batch still arrives
    // The trail was not cleared after the empty bulk, so its two brackets are still expected in
    // front. The index is 2 because b and a are already stored.
    seq->bulk([&] { seq->add("c"); });
    EXPECT_EQ(shadow.trail(), (Strings{"[", "]", "[", "+2:c", "]"}));
}

TEST(MutableSeqTest, AKeptBatchIsEmptyAfterItsDelivery) {
    const auto seq = seqOf({});
    ChangeListPtr<std::int32_t, std::string> kept;
    int countDuring = -1;
    const auto reg = seq->onChanged().register_([&](const ChangeListPtr<std::int32_t, std::string>& list) {
        // This shares the list itself and copies no changes, so a listener that needs them later
        // must read them out during its call: the count is 2 here and 0 once the bulk has
        // returned.
        kept = list;
        countDuring = list->count();
    });
    seq->bulk([&] {
        seq->add("a");
        seq->add("b");
    });
    EXPECT_EQ(countDuring, 2);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->count(), 0);
}

TEST(MutableSeqTest, AThrowingBulkStillDeliversWhatItRecordedAndCloses) {
    const auto seq = seqOf({});
    LumTest::SeqShadow<std::string> shadow(seq);
    // The exception from the work reaches the caller of bulk, but the batch is closed and
    // delivered all the same. Otherwise listeners would miss an item that is already stored.
    EXPECT_THROW(seq->bulk([&] {
        seq->add("a");
        throw InvalidOperationException("work failed");
    }),
                 InvalidOperationException);
    EXPECT_EQ(shadow.trail(), (Strings{"[", "+0:a", "]"}));
    shadow.clearTrail();
    seq->add("b");  // not in bulk mode any more: a single event
    // Index 1 shows that the a added before the exception stayed in the sequence.
    EXPECT_EQ(shadow.trail(), (Strings{"+1:b"}));
}

TEST(MutableSeqTest, ABulkBegunByABatchListenerIsDeliveredAfterTheCurrentBatchToEveryListenerOnce) {
    LumTest::LogCapture log;
    const auto seq = seqOf({});
    std::vector<Strings> first, second;
    // Makes one entry per delivered batch, so a batch that arrives twice, merged or out of order
    // changes the compared lists.
    auto record = [](std::vector<Strings>& into) {
        return [&into](const ChangeListPtr<std::int32_t, std::string>& list) {
            Strings batch;
            list->process([&](int i, const std::string& v) { batch.push_back("+" + std::to_string(i) + v); },
                          [&](int i, const std::string& v) { batch.push_back("-" + std::to_string(i) + v); },
                          [&](int, const std::string&, const std::string&) { batch.push_back("="); });
            into.push_back(batch);
        };
    };
    // The listener also receives the batch it causes; without this flag it would begin a further
    // bulk each time, without end.
    bool reacted = false;
    const auto r1 = seq->onChanged().register_([&](const ChangeListPtr<std::int32_t, std::string>& list) {
        record(first)(list);
        if (!reacted) {
            reacted = true;
            seq->bulk([&] { seq->add("second"); });
        }
    });
    const auto r2 = seq->onChanged().register_(record(second));
    seq->bulk([&] { seq->add("first"); });
    // The inner bulk begins while the batch for "first" is still being delivered, yet both
    // listeners get the two batches apart and in this order. "second" has index 1 because "first"
    // is already stored at 0.
    const std::vector<Strings> expected{{"+0first"}, {"+1second"}};
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
}

TEST(MutableSeqTest, CursorsAreLiveAndFailAfterAChange) {
    const auto seq = seqOf({"a", "b"});
    auto one = seq->itor();
    auto two = seq->itor();
    ASSERT_TRUE(one->moveNext());
    EXPECT_EQ(one->current(), "a");
    ASSERT_TRUE(two->moveNext());
    ASSERT_TRUE(two->moveNext());
    EXPECT_EQ(two->current(), "b");
    EXPECT_FALSE(two->moveNext());
    // Cursor one still has b ahead of it, but any change to the sequence ends its use: the next
    // move throws instead of going on over altered items.
    seq->add("c");
    EXPECT_THROW((void)one->moveNext(), InvalidOperationException);

    Strings walked;
    for (const auto& v : Observable::asEnumerable(*seq)) walked.push_back(v);
    // A second walk starts again from the front, as each walk has its own cursor.
    for (const auto& v : Observable::asEnumerable(*seq)) walked.push_back(v);
    EXPECT_EQ(walked, (Strings{"a", "b", "c", "a", "b", "c"}));
    EXPECT_EQ(seq->indexOf("zz"), -1);
}

TEST(MutableSeqTest, InitialContentIsNotAnnouncedAndListenersSeeTheChangeAlreadyMade) {
    const auto seq = seqOf({"a", "b", "c"});
    EXPECT_EQ(seq->count(), 3);
    std::int32_t countSeen = -1;
    // Reads the count from inside the event: 4 and not 3 means the item was stored before the
    // listener was called.
    const auto reg = seq->onAdded().register_([&](std::int32_t, const std::string&) { countSeen = seq->count(); });
    seq->add("d");
    EXPECT_EQ(countSeen, 4);
}

TEST(MutableSeqTest, AListenerThatThrowsDoesNotUndoTheChange) {
    const auto seq = seqOf({});
    int later = 0;
    // Registered ahead of the good listener, which must still get the event. The exception then
    // reaches the caller of add with the item already stored, so a caller that catches it and
    // tries again would add the item twice.
    const auto bad = seq->onAdded().register_([](std::int32_t, const std::string&) { throw InvalidOperationException("listener"); });
    const auto good = seq->onAdded().register_([&](std::int32_t, const std::string&) { ++later; });
    EXPECT_THROW(seq->add("a"), InvalidOperationException);
    EXPECT_EQ(seq->count(), 1);
    EXPECT_EQ(later, 1);
}

}  // namespace
