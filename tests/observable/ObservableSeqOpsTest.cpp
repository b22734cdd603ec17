/*
 * Checks the operators that build views over an observable list, and the helpers that walk a
 * collection or listen to it. A view follows its source and holds it strongly, while the source
 * does not keep the view alive. The lifetime tests loop over a table of view kinds, so a kind
 * added there gets the same checks. Change tests register a listener first and then change the
 * source, comparing counts of calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/MutableMap.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservableSeqOps.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;
using List = MutableSeq<int>;

// The views the operators build, each over an int source.
const struct ViewKind {
    const char* name;
    // The lambdas here change no value and drop no element, so one set of expected numbers fits
    // each kind: a source of {1, 2} gives a view of count 2.
    std::function<SeqPtr<int>(const SeqPtr<int>&)> make;
} viewKinds[] = {
    {"map", [](const SeqPtr<int>& s) { return Observable::map(s, [](int v) { return v; }); }},
    {"mapWithIndex", [](const SeqPtr<int>& s) { return Observable::mapWithIndex(s, [](std::int32_t, int v) { return v; }); }},
    {"filterBy", [](const SeqPtr<int>& s) { return Observable::filterBy(s, [](int) { return true; }); }},
};

TEST(ObservableSeqOpsTest, MapPassesTheElementAndMapWithIndexThePositionToo) {
    const auto source = MutableSeq<std::string>::create({"a", "b"});
    const auto mapped = Observable::map(source, [](const std::string& v) { return v + v; });
    const auto indexed =
        Observable::mapWithIndex(source, [](std::int32_t i, const std::string& v) { return std::to_string(i) + v; });
    source->add("c");
    EXPECT_EQ(LumTest::SeqShadow<std::string>(mapped).content(), (Strings{"aa", "bb", "cc"}));
    EXPECT_EQ(LumTest::SeqShadow<std::string>(indexed).content(), (Strings{"0a", "1b", "2c"}));
    // Operators stack on views as on lists.
    const auto chained = Observable::filterBy(mapped, [](const std::string& v) { return v != "bb"; });
    EXPECT_EQ(LumTest::SeqShadow<std::string>(chained).content(), (Strings{"aa", "cc"}));
}

TEST(ObservableSeqOpsTest, ViewsHoldTheirSourcesAndSourcesDoNotKeepTheirViews) {
    for (const auto& kind : viewKinds) {
        auto source = List::create({1, 2});
        const std::weak_ptr<List> weakSource = source;
        auto view = kind.make(source);
        source.reset();
        EXPECT_FALSE(weakSource.expired()) << kind.name;
        EXPECT_EQ(view->count(), 2) << kind.name;

        // Take back a strong pointer before dropping the view. The view holds the last one, so
        // without this the list would die with it and the calls below would use a null pointer.
        source = weakSource.lock();
        const std::weak_ptr<Seq<int>> weakView = view;
        view.reset();
        EXPECT_TRUE(weakView.expired()) << kind.name;
        source->add(3);  // reaches no view
        source->bulk([&] { source->removeAt(0); });
        EXPECT_EQ(source->items(), (Ints{2, 3})) << kind.name;
    }
}

TEST(ObservableSeqOpsTest, AViewDroppedByItsOwnListenerLivesUntilTheDeliveryReturns) {
    for (const auto& kind : viewKinds) {
        for (const bool inBulk : {false, true}) {
            const auto source = List::create({1});
            auto view = kind.make(source);
            const std::weak_ptr<Seq<int>> weakView = view;
            int heard = 0;
            // Resets the owner's pointer while the view is still delivering to this lambda. The
            // view has to outlast that delivery, or it would go on running in freed memory.
            const auto drop = [&] {
                ++heard;
                view.reset();
            };
            const auto r1 = view->onAdded().register_([&](std::int32_t, int) { drop(); });
            // A single change arrives through onAdded and a batch through onChanged, so both
            // listeners are needed for the two values of inBulk. Two additions in one batch still
            // make one call, so heard is 1 either way.
            const auto r2 = view->onChanged().register_([&](const ChangeListPtr<std::int32_t, int>&) { drop(); });
            if (inBulk) {
                source->bulk([&] {
                    source->add(2);
                    source->add(3);
                });
            } else {
                source->add(2);
            }
            EXPECT_EQ(heard, 1) << kind.name << inBulk;
            EXPECT_TRUE(weakView.expired()) << kind.name << inBulk;
            source->add(4);
            EXPECT_EQ(heard, 1) << kind.name << inBulk;
        }
    }
}

TEST(ObservableSeqOpsTest, ForEachVisitsTheCountReadAtTheStart) {
    const struct {
        const char* name;
        Ints before;
        std::function<void(List&, int)> during;
        Strings visited;
        bool fails;
    } cases[] = {
        {"empty", {}, [](List&, int) {}, {}, false},
        {"in order", {4, 5, 6}, [](List&, int) {}, {"0:4", "1:5", "2:6"}, false},
        {"additions are not visited", {4, 5}, [](List& s, int) { s.add(9); }, {"0:4", "1:5"}, false},
        {"a shortening action fails a later read", {4, 5, 6}, [](List& s, int v) {
             // The walk has already read a count of 3. Removing position 2 during the first visit
             // leaves {4, 5}, so positions 0 and 1 still read and the read at 2 throws.
             if (v == 4) s.removeAt(2);
         }, {"0:4", "1:5"}, true},
    };
    for (const auto& c : cases) {
        for (const bool withIdx : {false, true}) {
            const auto seq = List::create(c.before);
            Strings visited;
            // forEach passes no position, so the test numbers the visits itself and both helpers
            // can be compared with the same strings.
            std::int32_t next = 0;
            const auto run = [&] {
                if (withIdx) {
                    Observable::forEachIdx(seq, [&](std::int32_t i, int v) {
                        visited.push_back(std::to_string(i) + ":" + std::to_string(v));
                        c.during(*seq, v);
                    });
                } else {
                    Observable::forEach(seq, [&](int v) {
                        visited.push_back(std::to_string(next++) + ":" + std::to_string(v));
                        c.during(*seq, v);
                    });
                }
            };
            if (c.fails) {
                EXPECT_THROW(run(), ArgumentOutOfRangeException) << c.name;
            } else {
                run();
            }
            EXPECT_EQ(visited, c.visited) << c.name << withIdx;
        }
    }
    int calls = 0;
    Observable::forEach(SeqPtr<int>(), [&](int) { ++calls; });
    // A bare nullptr carries no element type, so the cast supplies one. An absent source is walked
    // as an empty one, whereas onAnyChange throws for it.
    Observable::forEachIdx(static_cast<const Seq<int>*>(nullptr), [&](std::int32_t, int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(ObservableSeqOpsTest, OnAnyChangeRunsOncePerChangeSinglyAndPerRecordInABatch) {
    const struct {
        const char* name;
        std::function<void(List&)> change;
        // Runs expected from applying change once to {1, 2}. The update writes 1 over 1 and still
        // counts, so equal values are not filtered out.
        int runs;
    } cases[] = {
        {"add", [](List& s) { s.add(3); }, 1},
        {"remove", [](List& s) { s.removeAt(0); }, 1},
        {"update", [](List& s) { s.update(0, 1); }, 1},
        {"a bulk of three", [](List& s) { s.bulk([&] {
             // {1, 2} becomes {1, 2, 3}, then {4, 2, 3}, then {4, 3}: three records in one batch,
             // so three runs.
             s.add(3);
             s.update(0, 4);
             s.removeAt(1);
         }); }, 3},
        {"an empty bulk", [](List& s) { s.bulk([] {}); }, 0},
    };
    for (const auto& c : cases) {
        const auto seq = List::create({1, 2});
        int runs = 0;
        const auto reg = Observable::onAnyChange(seq, [&] { ++runs; });
        c.change(*seq);
        EXPECT_EQ(runs, c.runs) << c.name;
        reg->unregister();
        // Applied again to the list it has already changed, so a case's change must be valid twice
        // in a row: remove takes {1, 2} to {2}, then to {}.
        c.change(*seq);
        EXPECT_EQ(runs, c.runs) << c.name << " after unregister";
    }
    // Over a map, a view (by reference), and refusing an absent collection.
    const auto map = MutableMap<std::string, int>::create();
    int mapRuns = 0;
    const auto mapReg = Observable::onAnyChange(map, [&] { ++mapRuns; });
    map->add("a", 1);
    map->upsert("a", 2);
    map->remove("a");
    EXPECT_EQ(mapRuns, 3);
    map->bulk([&] {
        map->add("b", 1);
        map->add("c", 1);
        map->update("b", 2);
    });
    EXPECT_EQ(mapRuns, 6);
    map->bulk([] {});
    EXPECT_EQ(mapRuns, 6);

    const auto seq = List::create({1});
    const auto view = Observable::filterBy(seq, [](int v) { return v > 0; });
    int runs = 0;
    const auto reg = Observable::onAnyChange(*view, [&] { ++runs; });
    // The filter turns -1 away, so the view raises nothing for it; 2 passes and makes the one run
    // expected below.
    seq->add(-1);
    seq->add(2);
    EXPECT_EQ(runs, 1);
    EXPECT_THROW((void)Observable::onAnyChange(SeqPtr<int>(), [] {}), ArgumentNullException);
}

TEST(ObservableSeqOpsTest, AbsentSourcesOrFunctionsAreRefused) {
    EXPECT_THROW((void)Observable::map(SeqPtr<int>(), [](int v) { return v; }), ArgumentNullException);
    EXPECT_THROW((void)Observable::filterBy(SeqPtr<int>(), [](int) { return true; }), ArgumentNullException);
    // A default-constructed function is empty. It is refused when the view is built rather than at
    // the first element, since this list has none.
    EXPECT_THROW((void)Observable::filterBy(List::create(), FilteredSeq<int>::Filter()), ArgumentNullException);
    EXPECT_THROW((void)Observable::mapWithIndex(List::create(), MappedSeq<int, int>::MapFn()), ArgumentNullException);
}

}  // namespace
