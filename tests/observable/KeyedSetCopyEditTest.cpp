/*
 * Tests editing a record in a keyed set by copying it, changing the copy and storing that in its
 * place. The stored records are const and shared, so whoever still holds the old one must see it
 * unchanged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/observable/KeyedSet.h"
#include "framework/observable/KeyedSetExtension.h"

namespace {

using namespace LumEngine::observable;

// Shared records: the copy-edit never touches the stored object.
struct Record {
    std::string id;
    int level = 0;
};
using RecordPtr = std::shared_ptr<const Record>;
using RecordSet = KeyedSet<std::string, RecordPtr>;

TEST(KeyedSetTest, CopyEditStoresAnEditedCopyAndReportsTheStoredObjectAsOld) {
    auto set = RecordSet::create([](const RecordPtr& r) { return r->id; });
    const auto stored = std::make_shared<const Record>(Record{"w1", 1});
    set->add(stored);
    std::vector<std::pair<RecordPtr, RecordPtr>> updates;
    auto reg = set->onUpdated().register_(
        [&](const std::string&, const RecordPtr& v, const RecordPtr& old) { updates.emplace_back(v, old); });

    // Even an edit that changes nothing stores a new object and fires an update, with the old
    // object itself, not a copy, as the old value.
    KeyedSetExtension::update(*set, std::string("w1"), [](Record&) {});
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].second, stored);
    EXPECT_NE(updates[0].first, stored);
    EXPECT_EQ(updates[0].first->level, 1);

    KeyedSetExtension::update(*set, std::string("w1"), [](Record& r) { r.level = 5; });
    EXPECT_EQ(set->get("w1")->level, 5);
    EXPECT_EQ(stored->level, 1);

    // An edit may also return a new record instead of changing the copy in place; level 5 doubled
    // gives 10.
    KeyedSetExtension::update(*set, std::string("w1"), [](const RecordPtr& copy) {
        return std::make_shared<const Record>(Record{copy->id, copy->level * 2});
    });
    EXPECT_EQ(set->get("w1")->level, 10);

    // An edit that changes the key adds the copy under its new key.
    KeyedSetExtension::update(*set, std::string("w1"), [](Record& r) { r.id = "w2"; });
    // The record under w1 stays as it was, so the set grows from one to two.
    EXPECT_EQ(set->count(), 2);
    EXPECT_EQ(set->get("w1")->level, 10);
    EXPECT_EQ(set->get("w2")->level, 10);
}

}  // namespace
