/*
 * Tests a view that shows a map under translated keys without storing entries of its own. A lookup
 * turns the caller's key back into the source's key, while keys, pairs and events carry source
 * keys translated the other way. Both functions must therefore undo each other, as adding and
 * cutting off "p." do here. Source changes pass through as they come, singly or as one batch.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/Pair.h"
#include "framework/observable/KeyMappedMap.h"
#include "framework/observable/MutableMap.h"
#include "framework/observable/ObservableMapViewOps.h"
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
using P = datastructure::Pair<std::string, int>;

// The view of a source under "p." + key, as a namespace scope shows it.
MapPtr<std::string, int> prefixed(const std::shared_ptr<IntMap>& source) {
    // The first function leads from source to view, "a" to "p.a", the second back again. The
    // second cuts two characters without looking at them, so "x.a" would also find "a", and a key
    // of fewer than two characters makes substr throw.
    return Observable::mapKey(
        source, [](const std::string& k) { return "p." + k; }, [](const std::string& k) { return k.substr(2); });
}

TEST(KeyMappedMapTest, ReadsTheSourceUnderTranslatedKeysAtEveryCall) {
    const auto source = intMapOf({{"a", 1}, {"b", 2}});
    const auto view = prefixed(source);
    LumTest::expectLookups<std::string, int>(*view, {{"p.a", 1}, {"p.b", 2}}, "p.z");
    EXPECT_EQ(view->count(), 2);
    // Values need no translation, so the view passes on the source's own sequence.
    EXPECT_EQ(view->values(), source->values());

    EXPECT_EQ(entriesOf(*view), (Entries{{"p.a", 1}, {"p.b", 2}}));

    // Nothing is copied: a write to the source shows at once.
    source->set("c", 3);
    EXPECT_EQ(view->get("p.c"), 3);
    EXPECT_EQ(view->count(), 3);
}

TEST(KeyMappedMapTest, KeysAndPairsAreNewTranslatedViewsOfTheSourceAtEveryCall) {
    const auto source = intMapOf({{"a", 1}, {"b", 2}});
    const auto view = prefixed(source);
    const auto keys = view->keys();
    // Compares pointers: each call builds another view, so a caller who wants to follow the keys
    // must hold on to one.
    EXPECT_NE(keys, view->keys());
    EXPECT_EQ(itemsOf(keys), (Strings{"p.a", "p.b"}));
    EXPECT_EQ(itemsOf(view->pairs()), (std::vector<P>{P("p.a", 1), P("p.b", 2)}));

    // The key view was taken before the changes and must follow them live, as must the pair view.
    LumTest::SeqShadow<std::string> keyShadow(keys);
    LumTest::SeqShadow<P> pairShadow(view->pairs());
    source->add("c", 3);
    source->update("a", 5);
    source->remove("b");
    // The update of a changes a value only, so the key view stays silent while the pair view
    // reports "=0". Removing b reports index 1 in both.
    EXPECT_EQ(keyShadow.trail(), (Strings{"+2:p.c", "-1:p.b"}));
    EXPECT_EQ(pairShadow.trail(), (Strings{"+2:(p.c, 3)", "=0:(p.a, 5)<(p.a, 1)", "-1:(p.b, 2)"}));
}

TEST(KeyMappedMapTest, PassesEveryChangeOnWithItsKeyTranslatedSinglyOrAsOneBatch) {
    const struct {
        const char* name;
        std::function<void(IntMap&)> change;
        Strings trail;
    } cases[] = {
        {"add", [](IntMap& m) { m.add("c", 3); }, {"+p.c:3"}},
        {"remove", [](IntMap& m) { m.remove("a"); }, {"-p.a:1"}},
        {"update", [](IntMap& m) { m.update("b", 7); }, {"=p.b:7<2"}},
        {"clear", [](IntMap& m) { m.clear(); }, {"-p.a:1", "-p.b:2"}},
        {"several", [](IntMap& m) {
             // In a batch too, the addition and the later update of c both come through; they
             // aren't merged into a single addition of 4.
             m.add("c", 3);
             m.update("c", 4);
             m.remove("a");
         }, {"+p.c:3", "=p.c:4<3", "-p.a:1"}},
    };
    for (const auto& c : cases) {
        for (const bool inBulk : {false, true}) {
            const std::string label = std::string(c.name) + (inBulk ? " in bulk" : " singly");
            const auto source = intMapOf({{"a", 1}, {"b", 2}});
            LumTest::MapShadow<std::string, int> shadow(prefixed(source));
            // The map's clear always delivers one batch.
            const bool batched = inBulk || std::string(c.name) == "clear";
            // A case runs bare or wrapped in a batch. For the clear, which is a batch already,
            // wrapping must not give a second one.
            if (inBulk) {
                source->bulk([&] { c.change(*source); });
            } else {
                c.change(*source);
            }
            // The table lists bare events, so the brackets are added here for runs that arrive as
            // a batch.
            Strings expected = c.trail;
            if (batched) {
                expected.insert(expected.begin(), "[");
                expected.push_back("]");
            }
            EXPECT_EQ(shadow.trail(), expected) << label;
            // Zero for single runs shows that no lone change is wrapped in a batch of its own.
            EXPECT_EQ(shadow.batches(), batched ? 1 : 0) << label;
            shadow.verify();
        }
    }
}

TEST(KeyMappedMapTest, HoldsItsSourceWhichHoldsItOnlyWeakly) {
    auto source = intMapOf({{"a", 1}});
    auto view = prefixed(source);
    const std::weak_ptr<IntMap> weakSource = source;
    const std::weak_ptr<Map<std::string, int>> weakView = view;
    source.reset();
    EXPECT_FALSE(weakSource.expired());
    // The caller's pointer is gone, so this read works only because the view keeps the source
    // alive.
    EXPECT_EQ(view->get("p.a"), 1);
    const auto kept = weakSource.lock();
    view.reset();
    EXPECT_TRUE(weakView.expired());
    kept->add("b", 2);  // no subscriber left
    using View = KeyMappedMap<std::string, std::string, int>;
    // Without a source and key functions the view is refused at creation.
    EXPECT_THROW((void)View::create(nullptr, nullptr, nullptr), ArgumentNullException);
}

}  // namespace
