/*
 * Checks helpers that register add, remove and update listeners on an observable sequence in one
 * call, and that replay a bulk change to them one by one. The tests make the same edits singly and
 * inside bulk, and expect the same lines in the same order. Listeners write into a Trail or a list
 * of strings, which must outlive the registration because the callbacks refer to it. Listening
 * lasts as long as the returned registration is held and not unregistered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/MutableSeq.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Seq = MutableSeq<int>;

// Turns each callback into a short line: "+index:value" for added, "-index:value" for removed, and
// "=index:new<old" for updated. The callbacks capture this, so a Trail must stay in place while
// they are registered.
struct Trail {
    Strings lines;
    AddedProcedure<std::int32_t, int> added() {
        return [this](std::int32_t i, int v) { lines.push_back("+" + std::to_string(i) + ":" + std::to_string(v)); };
    }
    RemovedProcedure<std::int32_t, int> removed() {
        return [this](std::int32_t i, int v) { lines.push_back("-" + std::to_string(i) + ":" + std::to_string(v)); };
    }
    UpdatedProcedure<std::int32_t, int> updated() {
        return [this](std::int32_t i, int v, int old) {
            lines.push_back("=" + std::to_string(i) + ":" + std::to_string(v) + "<" + std::to_string(old));
        };
    }
};

// Takes an empty sequence through [1], [2], [2, 3] and [3], so each kind of change occurs and the
// removal reports the updated value 2, not the 1 first added.
void mutate(Seq& s) {
    s.add(1);
    s.update(0, 2);
    s.add(3);
    s.removeAt(0);
}

TEST(BulkChangeExtensionTest, SingleChangesAndReplayedBatchesLookAlike) {
    for (const bool inBulk : {false, true}) {
        const auto seq = Seq::create();
        Trail trail;
        // The registration has to be kept in a variable: dropping it ends the listening, and the
        // trail would stay empty.
        const auto reg = BulkChangeExtension::register_(*seq, trail.added(), trail.removed(), trail.updated());
        if (inBulk) {
            seq->bulk([&] { mutate(*seq); });
        } else {
            mutate(*seq);
        }
        EXPECT_EQ(trail.lines, (Strings{"+0:1", "=0:2<1", "+1:3", "-0:2"})) << inBulk;
    }
}

TEST(BulkChangeExtensionTest, NarrowFormsDropTheOtherKindsSinglyAndInBatches) {
    for (const bool inBulk : {false, true}) {
        const auto seq = Seq::create();
        // Each form gets its own trail, so a change delivered to the wrong kind of listener shows
        // up as an extra line.
        Trail updates, adds, removes, newValues;
        const auto r1 = BulkChangeExtension::registerUpdateOnly(*seq, updates.updated());
        const auto r2 = BulkChangeExtension::registerAddedOnly(*seq, adds.added());
        const auto r3 = BulkChangeExtension::registerRemovedOnly(*seq, removes.removed());
        const auto r4 = BulkChangeExtension::registerNewValue(*seq, newValues.updated());
        if (inBulk) {
            seq->bulk([&] { mutate(*seq); });
        } else {
            mutate(*seq);
        }
        EXPECT_EQ(updates.lines, (Strings{"=0:2<1"})) << inBulk;
        EXPECT_EQ(adds.lines, (Strings{"+0:1", "+1:3"})) << inBulk;
        EXPECT_EQ(removes.lines, (Strings{"-0:2"})) << inBulk;
        // This form reports additions as updates too, with the value type's default as the old
        // value: adding 1 gives "=0:1<0". The removal is left out.
        EXPECT_EQ(newValues.lines, (Strings{"=0:1<0", "=0:2<1", "=1:3<0"})) << inBulk;
    }
}

TEST(BulkChangeExtensionTest, BatcherAndBeforeAfterWrapAsDocumented) {
    const auto seq = Seq::create();
    Strings calls;
    // Both wrappers must call run themselves; the listeners are reached only through it.
    const Batcher batcher = [&](concurrent::Procedure<> run) {
        calls.push_back("batch(");
        run();
        calls.push_back(")");
    };
    const Batcher around = [&](concurrent::Procedure<> run) {
        calls.push_back("around(");
        run();
        calls.push_back(")");
    };
    const auto reg = BulkChangeExtension::register_<std::int32_t, int>(
        *seq, [&](std::int32_t, int v) { calls.push_back("add" + std::to_string(v)); },
        [&](std::int32_t, int) { calls.push_back("rem"); }, [&](std::int32_t, int, int) { calls.push_back("upd"); },
        around, batcher);
    seq->add(1);
    // A single change goes through the around wrapper alone, without the batcher.
    EXPECT_EQ(calls, (Strings{"around(", "add1", ")"}));
    calls.clear();
    seq->bulk([&] {
        seq->add(2);
        seq->add(3);
    });
    // In a batch, the batcher is outermost and around runs once for the whole batch, not once per
    // item.
    EXPECT_EQ(calls, (Strings{"batch(", "around(", "add2", "add3", ")", ")"}));
    calls.clear();
    seq->bulk([] {});  // an empty batch still runs batcher and beforeAfter once
    EXPECT_EQ(calls, (Strings{"batch(", "around(", ")", ")"}));
}

TEST(BulkChangeExtensionTest, UnregisteringOrDroppingEndsAllFourAtOnce) {
    const auto seq = Seq::create();
    Trail trail;
    auto reg = BulkChangeExtension::register_(*seq, trail.added(), trail.removed(), trail.updated());
    seq->add(1);
    reg->unregister();
    seq->add(2);
    // A batch after unregistering must stay silent as well, so the bulk listener has to end
    // together with the three single ones.
    seq->bulk([&] { seq->add(3); });
    EXPECT_EQ(trail.lines, (Strings{"+0:1"}));

    Trail dropped;
    auto reg2 = BulkChangeExtension::register_(*seq, dropped.added(), dropped.removed(), dropped.updated());
    reg2.reset();
    // Index 0 still exists, since unregistering did not touch the sequence. This is a real update
    // that a live listener would have recorded.
    seq->update(0, 9);
    EXPECT_TRUE(dropped.lines.empty());
}

TEST(BulkChangeExtensionTest, AListenerRegisteredDuringADeliveryDoesNotReceiveIt) {
    LumTest::LogCapture log;
    const auto seq = Seq::create();
    Trail late;
    concurrent::RegistrationPtr lateReg;
    const auto first = seq->onAdded().register_([&](std::int32_t, int) {
        // Registers on the first addition only; without the check, each later addition would
        // replace the registration.
        if (!lateReg) lateReg = BulkChangeExtension::register_(*seq, late.added(), late.removed(), late.updated());
    });
    seq->add(1);
    EXPECT_TRUE(late.lines.empty());
    seq->add(2);
    // The late listener missed the 1 and gets the next addition, which is at index 1.
    EXPECT_EQ(late.lines, (Strings{"+1:2"}));
}

}  // namespace
