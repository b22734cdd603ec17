/*
 * Exercises a counter that maps each target to the set of clients referring to it, and hands the
 * targets left without clients to a purge callback. The fixture gives every test a fresh counter
 * and three shared targets, compared by pointer rather than by name. References are added and
 * removed by client name plus a list of targets; a target whose set becomes empty stays in the
 * record until a purge takes it out. The later tests fix what a callback may do during a purge:
 * use the counter again, wait for another thread that uses it, or throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/ReferenceCount.h"

namespace {

using namespace LumEngine;
using LumEngine::datastructure::ReferenceCount;

struct Template {
    std::string name;
};
using TemplatePtr = std::shared_ptr<Template>;
using Counter = ReferenceCount<std::string, TemplatePtr>;

class ReferenceCountTest : public ::testing::Test {
protected:
    // Purges and returns the names of what was handed to the callback.
    std::vector<std::string> purgeNames() {
        std::vector<std::string> names;
        int calls = 0;
        counter.purge([&](const Counter::TargetSet& purged) {
            ++calls;
            for (const auto& t : purged) names.push_back(t->name);
        });
        // Makes every use of this helper also prove that the callback ran exactly once, even for
        // an empty set.
        EXPECT_EQ(calls, 1);
        // Sorted so that the expectations do not depend on the iteration order of the purged set.
        std::sort(names.begin(), names.end());
        return names;
    }

    Counter counter;
    TemplatePtr a = std::make_shared<Template>(Template{"a"});
    TemplatePtr b = std::make_shared<Template>(Template{"b"});
    TemplatePtr c = std::make_shared<Template>(Template{"c"});
};

TEST_F(ReferenceCountTest, CountsClientsNotCallsAndPurgesOnlyTargetsWithoutClients) {
    counter.makeReference("list1", {a});
    // The same client and target again: the set still holds just "list1", so one removal is enough
    // to bring the count to 0.
    counter.makeReference("list1", {a});
    counter.makeReference("list2", {b});
    EXPECT_EQ(counter.getReferenceCount(a), 1);

    counter.removeReference("list1", {a});
    EXPECT_EQ(counter.getReferenceCount(a), 0);
    EXPECT_EQ(counter.purgeCount(), 1);
    EXPECT_EQ(counter.record().size(), 2U);  // a stays known until the purge

    EXPECT_EQ(purgeNames(), std::vector<std::string>{"a"});
    EXPECT_EQ(counter.purgeCount(), 0);
    // A count of 0 is given both for a known target without clients and for an unknown one; only
    // the record tells them apart.
    EXPECT_EQ(counter.getReferenceCount(a), 0);
    EXPECT_EQ(counter.record().count(a), 0U);
    EXPECT_EQ(counter.getReferenceCount(b), 1);

    // Nothing left to purge: the callback still runs, with an empty set.
    EXPECT_TRUE(purgeNames().empty());

    // A purged target registered again starts a fresh set.
    counter.makeReference("list3", {a});
    EXPECT_EQ(counter.getReferenceCount(a), 1);
    EXPECT_EQ(counter.record().at(a), Counter::ClientSet{"list3"});
}

TEST_F(ReferenceCountTest, ListsApplyToEachTargetAndUnknownOnesArePassedOver) {
    const TemplatePtr never = std::make_shared<Template>(Template{"never"});
    counter.makeReference("list1", {a, b, c});
    counter.makeReference("list2", {b});
    for (const auto& t : {a, b, c}) EXPECT_GE(counter.getReferenceCount(t), 1) << t->name;

    // The unknown target comes first in the list, so this also shows that it does not stop b from
    // being handled: b goes from {list1, list2} to {list2}.
    counter.removeReference("list1", {never, b});
    counter.removeReference("stranger", {a});
    EXPECT_EQ(counter.getReferenceCount(a), 1);
    EXPECT_EQ(counter.getReferenceCount(b), 1);
    EXPECT_EQ(counter.getReferenceCount(never), 0);
    EXPECT_EQ(counter.record().count(never), 0U);
    EXPECT_EQ(counter.purgeCount(), 0);

    // Empties the client sets but keeps the targets in the record, so all three become ready for
    // purging.
    counter.removeAllReferences();
    EXPECT_EQ(counter.purgeCount(), 3);
    EXPECT_EQ(purgeNames(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(counter.record().empty());
}

// The list binders re-enter the counter from the purge callback, possibly
// through work on another thread; neither may deadlock.
TEST_F(ReferenceCountTest, PurgeCallbackMayUseTheCounterFromAnyThread) {
    counter.makeReference("list1", {a, b});
    counter.removeReference("list1", {a});
    int seenFromOtherThread = -1;
    counter.purge([&](const Counter::TargetSet& purged) {
        ASSERT_EQ(purged.size(), 1U);
        counter.makeReference("list2", {c});
        std::thread other([&] { seenFromOtherThread = counter.getReferenceCount(c); });
        // The callback cannot return before the other thread has read the counter, so a lock held
        // by purge during the callback would hang here.
        other.join();
        counter.removeReference("list1", {b});
    });
    EXPECT_EQ(seenFromOtherThread, 1);
    EXPECT_EQ(counter.purgeCount(), 1);  // b, emptied inside the callback
}

TEST_F(ReferenceCountTest, FailingPurgeCallbackReachesTheCallerAfterTheTargetsAreGone) {
    counter.makeReference("list1", {a});
    counter.removeAllReferences();
    // The exception passes through purge, yet the target is not put back into the record.
    EXPECT_THROW(counter.purge([](const Counter::TargetSet&) { throw InvalidOperationException("dispose failed"); }),
                 InvalidOperationException);
    EXPECT_TRUE(counter.record().empty());
    counter.makeReference("list1", {a});  // the lock was released
    EXPECT_EQ(counter.getReferenceCount(a), 1);
}

}  // namespace
