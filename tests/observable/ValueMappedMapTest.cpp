/*
 * Checks a map view that passes the values of a source map through a mapping, with an eye on when
 * the mapping runs and which events the view reports. `Mapped` joins a source to such a view and
 * logs each int handed to the mapping, so a test can compare the log with an exact list. The tests
 * read the view, change the source, singly or inside `bulk`, and then look at the event trail, the
 * log and the view's content. What was read before a change matters, because values are mapped on
 * demand and then kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/Pair.h"
#include "framework/observable/MutableMap.h"
#include "framework/observable/ObservableMapViewOps.h"
#include "framework/observable/ValueMappedMap.h"
#include "tests/observable/MapViewFixtures.h"
#include "tests/support/MapShadow.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using LumTest::IntMap;
using Entries = LumTest::IntEntries;
using LumTest::entriesOf;
using LumTest::itemsOf;
using LumTest::intMapOf;
using TextEntries = std::vector<std::pair<std::string, std::string>>;

// A source and its view through a mapping that records every value it maps.
struct Mapped {
    // The lambda takes its own copy of the `calls` pointer, so the log lives as long as the
    // mapping does. A value of 2 is logged as 2 and becomes "v2".
    explicit Mapped(const Entries& entries)
        : source(intMapOf(entries)),
          view(Observable::mapValue(source, [calls = calls](int v) {
              calls->push_back(v);
              return "v" + std::to_string(v);
          })) {}
    // Must stay declared before `view`: members are initialised in declaration order, and the
    // initialiser of `view` copies this pointer and reads `source`.
    std::shared_ptr<std::vector<int>> calls = std::make_shared<std::vector<int>>();
    std::shared_ptr<IntMap> source;
    MapPtr<std::string, std::string> view;
};

TEST(ValueMappedMapTest, MapsEachValueOnFirstDemandOnly) {
    Mapped m({{"a", 1}, {"b", 2}, {"c", 3}});
    EXPECT_EQ(m.view->count(), 3);
    EXPECT_TRUE(m.view->containsKey("b"));
    EXPECT_FALSE(m.view->containsKey("z"));
    EXPECT_EQ(m.view->keys(), m.source->keys());
    // Count, key lookup and key listing are answered without mapping a value.
    EXPECT_TRUE(m.calls->empty());

    EXPECT_EQ(m.view->get("b"), "v2");
    EXPECT_EQ(m.view->get("b"), "v2");
    // The second `get("b")` left no second 2 in the log, so the first result was kept.
    EXPECT_EQ(*m.calls, (std::vector<int>{2}));

    // A lookup agrees with containsKey also for a key not mapped yet.
    std::string value;
    EXPECT_TRUE(m.view->tryGetValue("c", value));
    EXPECT_EQ(value, "v3");
    // A missing key is reported as false here, while `get` throws for it. Neither adds to the log.
    EXPECT_FALSE(m.view->tryGetValue("z", value));
    EXPECT_THROW((void)m.view->get("z"), KeyNotFoundException);

    const TextEntries walked = entriesOf(*m.view);
    EXPECT_EQ(walked.size(), 3u);
    // The walk maps just what is left: 2 came from `get`, 3 from `tryGetValue`, and 1 is added now
    // for "a".
    EXPECT_EQ(*m.calls, (std::vector<int>{2, 3, 1}));
    for (const auto& expected : TextEntries{{"a", "v1"}, {"b", "v2"}, {"c", "v3"}}) {
        // Looked up by value, since the order of the walk is not part of what is checked.
        EXPECT_NE(std::find(walked.begin(), walked.end(), expected), walked.end()) << expected.first;
    }
    (void)m.view->values();
    EXPECT_EQ(m.calls->size(), 3u);
}

// "b" is mapped before the first collection is read, so the collection has to take in the kept
// value and map the rest. Each kind of collection gets its turn as the first one read.
TEST(ValueMappedMapTest, ValuesAndPairsHoldEveryEntryWhenFirstRead) {
    using P = datastructure::Pair<std::string, std::string>;
    for (const bool pairsFirst : {false, true}) {
        Mapped m({{"a", 1}, {"b", 2}});
        (void)m.view->get("b");
        if (pairsFirst) {
            const auto pairs = m.view->pairs();
            // Two pairs although only "b" had been asked for, so `pairs()` mapped "a" itself.
            EXPECT_EQ(pairs->count(), 2);
            LumTest::SeqShadow<P> shadow(pairs);
            m.source->add("c", 3);
            EXPECT_EQ(shadow.content().back(), P("c", "v3"));
        } else {
            // In the order the entries were mapped: b was read first.
            const auto values = m.view->values();
            EXPECT_EQ(itemsOf(values), (Strings{"v2", "v1"}));
            LumTest::SeqShadow<std::string> shadow(values);
            m.source->update("a", 4);
            // "a" sits at index 1 because "b" was mapped first. The update replaces v1 by v4 in
            // place and leaves the order alone.
            EXPECT_EQ(shadow.trail(), (Strings{"=1:v4<v1"}));
        }
    }
}

TEST(ValueMappedMapTest, FollowsEverySourceChangeSinglyOrAsOneBatch) {
    const struct {
        const char* name;
        std::function<void(IntMap&)> change;
        // Expected events as "+key:new", "-key:old" and "=key:new<old".
        Strings trail;
        std::vector<int> mapped;  // valueMap calls after the view was read whole
    } cases[] = {
        {"add", [](IntMap& s) { s.add("c", 3); }, {"+c:v3"}, {3}},
        {"remove", [](IntMap& s) { s.remove("a"); }, {"-a:v1"}, {}},
        {"update", [](IntMap& s) { s.update("b", 5); }, {"=b:v5<v2"}, {5}},
        {"in and out", [](IntMap& s) {
             s.add("c", 3);
             s.update("c", 4);
             s.remove("c");
         }, {"+c:v3", "=c:v4<v3", "-c:v4"}, {3, 4}},
    };
    for (const auto& c : cases) {
        for (const bool inBulk : {false, true}) {
            const std::string label = std::string(c.name) + (inBulk ? " in bulk" : " singly");
            Mapped m({{"a", 1}, {"b", 2}});
            LumTest::MapShadow<std::string, std::string> shadow(m.view, LumTest::MapOrder::Ignored);
            // Drops the calls made while the shadow was set up, so the log holds just what the
            // change itself costs.
            m.calls->clear();
            Strings expected = c.trail;
            if (inBulk) {
                m.source->bulk([&] { c.change(*m.source); });
                // A batch carries the same events in the same order, with brackets around them.
                expected.insert(expected.begin(), "[");
                expected.push_back("]");
            } else {
                c.change(*m.source);
            }
            EXPECT_EQ(shadow.trail(), expected) << label;
            EXPECT_EQ(*m.calls, c.mapped) << label;
            shadow.verify();
        }
    }
}

// Nothing reads the view before the change, so the old values have never been mapped when they
// must be reported. Removing "a" still has to yield v1, and updating "b" needs both v2 and v5.
TEST(ValueMappedMapTest, ARemovalOrUpdateOfAKeyNotMappedYetReportsTheMappedValues) {
    for (const bool inBulk : {false, true}) {
        Mapped m({{"a", 1}, {"b", 2}});
        Strings trail;
        const auto removed = m.view->onRemoved().register_(
            [&](const std::string& k, const std::string& v) { trail.push_back("-" + k + ":" + v); });
        const auto updated = m.view->onUpdated().register_([&](const std::string& k, const std::string& v,
                                                              const std::string& old) {
            trail.push_back("=" + k + ":" + v + "<" + old);
        });
        // The batch handler writes the same text as the two single handlers, without brackets, so
        // one expected trail serves both passes. A change reported through both routes would show
        // up twice.
        const auto changed = m.view->onChanged().register_([&](const ChangeListPtr<std::string, std::string>& changes) {
            changes->process([&](const std::string& k, const std::string& v) { trail.push_back("+" + k + ":" + v); },
                             [&](const std::string& k, const std::string& v) { trail.push_back("-" + k + ":" + v); },
                             [&](const std::string& k, const std::string& v, const std::string& old) {
                                 trail.push_back("=" + k + ":" + v + "<" + old);
                             });
        });
        const auto change = [&] {
            m.source->remove("a");
            m.source->update("b", 5);
        };
        if (inBulk) {
            EXPECT_NO_THROW(m.source->bulk(change));
        } else {
            EXPECT_NO_THROW(change());
        }
        EXPECT_EQ(trail, (Strings{"-a:v1", "=b:v5<v2"})) << inBulk;
        EXPECT_EQ(m.view->get("b"), "v5");
        EXPECT_FALSE(m.view->containsKey("a"));
    }
}

TEST(ValueMappedMapTest, HoldsItsSourceWhichHoldsItOnlyWeakly) {
    auto source = intMapOf({{"a", 1}});
    auto view = Observable::mapValue(source, [](int v) { return v * 2; });
    const std::weak_ptr<Map<std::string, int>> weakView = view;
    const std::weak_ptr<IntMap> weakSource = source;
    // Gives up the test's own reference. The source now lives through the view alone, which the
    // next read and the successful lock prove.
    source.reset();
    EXPECT_EQ(view->get("a"), 2);
    const auto kept = weakSource.lock();
    ASSERT_TRUE(kept);
    view.reset();
    // The source is still held by `kept`, so an expired view shows that the source does not own
    // it.
    EXPECT_TRUE(weakView.expired());
    // A source must stay usable after its view has gone.
    kept->add("b", 2);
    using View = ValueMappedMap<std::string, int, int>;
    EXPECT_THROW((void)View::create(kept, nullptr), ArgumentNullException);
}

}  // namespace
