/*
 * Tests a map that finds the elements of a sequence by a key computed from each, and that follows
 * the sequence as it changes. The index holds one element per key, but its count, values and keys
 * come from the source, so they can differ from what a walk over the entries gives when two
 * elements share a key. Source changes come out as map events, singly or within one batch, and a
 * recorder writes both in the same form so that they can be compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/IndexedSeqImpl.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservableGroupOps.h"
#include "tests/observable/MapViewFixtures.h"
#include "tests/support/MapShadow.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Texts = MutableSeq<std::string>;
using Entries = std::vector<std::pair<std::string, std::string>>;

// An element's key is its first letter.
std::string keyOf(const std::string& element) { return element.substr(0, 1); }

// Writes each event of the index as "+k:v", "-k:v", "=k:new<old", with "["
// and "]" around a batch.
std::vector<concurrent::RegistrationPtr> record(const Map<std::string, std::string>& index, Strings& trail) {
    // The three writers serve single events and batches alike, so a batch reads as the same lines
    // between brackets. They hold the trail by reference, so a caller must declare it before the
    // registrations and keep it as long as they live.
    const auto added = [&trail](const std::string& k, const std::string& v) { trail.push_back("+" + k + ":" + v); };
    const auto removed = [&trail](const std::string& k, const std::string& v) { trail.push_back("-" + k + ":" + v); };
    const auto updated = [&trail](const std::string& k, const std::string& v, const std::string& old) {
        trail.push_back("=" + k + ":" + v + "<" + old);
    };
    return {index.onAdded().register_(added), index.onRemoved().register_(removed),
            index.onUpdated().register_(updated),
            index.onChanged().register_([&trail, added, removed, updated](const ChangeListPtr<std::string, std::string>& changes) {
                // The writers were captured by copy because they are locals of this function,
                // while the handler runs long after it has returned.
                trail.push_back("[");
                changes->process(added, removed, updated);
                trail.push_back("]");
            })};
}

TEST(IndexedSeqImplTest, IndexesTheSourceByKey) {
    const auto source = Texts::create({"b1", "a1"});
    const auto index = Observable::indexBy(source, &keyOf);
    LumTest::expectLookups<std::string, std::string>(*index, {{"a", "a1"}, {"b", "b1"}}, "z");
    EXPECT_EQ(index->count(), 2);
    // The index hands out the source itself, not a copy or a view of it.
    EXPECT_EQ(index->values(), source);
    // The order is that of the source, b before a, not a sorted one.
    EXPECT_EQ(LumTest::entriesOf(*index), (Entries{{"b", "b1"}, {"a", "a1"}}));
    LumTest::expectNotSupported([&] { (void)index->pairs(); });

    // keys: a new view of the source at every call, a shared key twice.
    const auto keys = index->keys();
    EXPECT_NE(keys, index->keys());
    LumTest::SeqShadow<std::string> keyShadow(keys);
    // A key already present is accepted once the index exists, and the key view then shows "a"
    // twice, one entry per source element.
    source->add("a2");
    EXPECT_EQ(keyShadow.content(), (Strings{"b", "a", "a"}));

    // The same clash in the source at the moment the index is built is refused.
    EXPECT_THROW((void)Observable::indexBy(Texts::create({"a1", "a2"}), &keyOf), InvalidArgumentException);
}

// Entries stand in the order their keys came in, not by source position: c1 inserted at index 0 is
// still listed last. An update that changes the key is a removal followed by an addition, never an
// update event.
TEST(IndexedSeqImplTest, FollowsEverySourceChangeSinglyOrAsOneBatch) {
    const struct {
        const char* name;
        std::function<void(Texts&)> change;
        Strings trail;
        Entries content;
    } cases[] = {
        {"add", [](Texts& s) { s.insert(0, "c1"); }, {"+c:c1"}, {{"a", "a1"}, {"b", "b1"}, {"c", "c1"}}},
        {"remove", [](Texts& s) { s.removeAt(0); }, {"-a:a1"}, {{"b", "b1"}}},
        {"update keeping the key", [](Texts& s) { s.update(1, "b2"); }, {"=b:b2<b1"}, {{"a", "a1"}, {"b", "b2"}}},
        {"update changing the key", [](Texts& s) { s.update(0, "c1"); }, {"-a:a1", "+c:c1"}, {{"b", "b1"}, {"c", "c1"}}},
        {"clear", [](Texts& s) { s.clear(); }, {"-b:b1", "-a:a1"}, {}},
    };
    for (const auto& c : cases) {
        for (const bool inBulk : {false, true}) {
            const std::string label = std::string(c.name) + (inBulk ? " in bulk" : " singly");
            // Source and index are built anew for every pass, so the single and the batched run
            // start from the same two elements.
            const auto source = Texts::create({"a1", "b1"});
            const auto index = Observable::indexBy(source, &keyOf);
            // Between the two events of a key change `count` is already the
            // source's again, so the shadow checks only whole changes there.
            std::optional<LumTest::MapShadow<std::string, std::string>> shadow;
            // After "-a:a1" the index has only b while the source still counts 2. In a batch the
            // events come when the whole change is done, so the shadow can stay on. The case is
            // recognised by its text, so renaming it in the table must be matched here.
            const bool wholeChangesOnly = !inBulk && std::string(c.name) == "update changing the key";
            if (!wholeChangesOnly) shadow.emplace(index);
            Strings trail;
            const auto registrations = record(*index, trail);
            Strings expected = c.trail;
            if (inBulk) {
                // The whole change must arrive as one batch, with the same events in the same
                // order as singly, so only the brackets are added to the expected trail.
                source->bulk([&] { c.change(*source); });
                expected.insert(expected.begin(), "[");
                expected.push_back("]");
            } else {
                c.change(*source);
            }
            EXPECT_EQ(trail, expected) << label;
            EXPECT_EQ(LumTest::entriesOf(*index), c.content) << label;
            if (shadow) {
                EXPECT_EQ(shadow->mirror(), c.content) << label;
            }
        }
    }
}

TEST(IndexedSeqImplTest, AnElementOfAKeyAlreadyHeldReplacesTheIndexedOne) {
    const auto source = Texts::create({"a1", "b1"});
    const auto index = Observable::indexBy(source, &keyOf);
    Strings trail;
    const auto registrations = record(*index, trail);
    source->add("a2");
    // a2 takes the place of a1 under "a", but the event is "+a:a2", an addition rather than an
    // update.
    EXPECT_EQ(index->get("a"), "a2");
    // Three source elements are counted, although the index has only the keys a and b.
    EXPECT_EQ(index->count(), 3);
    // The removal goes by key: taking out a1 drops the entry "a" even though it held a2, and the
    // event names a1, the element that left the source. The source still has b1 and a2, hence a
    // count of 2 with a single entry.
    source->remove("a1");
    EXPECT_FALSE(index->containsKey("a"));
    EXPECT_EQ(index->count(), 2);
    EXPECT_EQ(trail, (Strings{"+a:a2", "-a:a1"}));
    EXPECT_EQ(LumTest::entriesOf(*index), (Entries{{"b", "b1"}}));
}

TEST(IndexedSeqImplTest, HoldsItsSourceWhichHoldsItOnlyWeakly) {
    auto source = Texts::create({"a1"});
    auto index = Observable::indexBy(source, &keyOf);
    const std::weak_ptr<Texts> weakSource = source;
    const std::weak_ptr<Map<std::string, std::string>> weakIndex = index;
    source.reset();
    EXPECT_FALSE(weakSource.expired());
    // The index is the source's only owner at this point, so a strong pointer must be taken before
    // the index is released.
    const auto kept = weakSource.lock();
    index.reset();
    EXPECT_TRUE(weakIndex.expired());
    // The source fires once more with the index gone; its handlers must no longer run.
    kept->add("b1");
    using View = IndexedSeqImpl<std::string, std::string>;
    // An empty key function is refused at creation, not at the first lookup.
    EXPECT_THROW((void)View::create(kept, View::IndexFn()), ArgumentNullException);
}

}  // namespace
