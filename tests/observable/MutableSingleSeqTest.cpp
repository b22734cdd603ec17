/*
 * Checks a sequence that holds one value or none. Setting a value reports an addition when it was
 * empty, an update when the value differs and nothing when it is equal; unSet reports a removal.
 * The events are read through a SeqShadow or through listeners registered directly. Further tests
 * cover what an empty sequence still remembers, cursors that work on a copy, and a listener that
 * sets the content again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/MutableSingleSeq.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;

// A record equal by its number only, so equal values can be told apart.
struct Tagged {
    int number = 0;
    std::string tag;
    friend bool operator==(const Tagged& a, const Tagged& b) { return a.number == b.number; }
    [[nodiscard]] std::string toString() const { return std::to_string(number) + tag; }
};

TEST(MutableSingleSeqTest, TransitionsFireTheirOneEvent) {
    const auto single = MutableSingleSeq<std::string>::create();
    LumTest::SeqShadow<std::string> shadow(single);
    single->setContent("v");
    single->setContent("v");  // equal: nothing
    single->setContent("w");
    single->unSet();
    single->unSet();          // empty: nothing
    single->setContent("w");  // an addition, although equal to the kept value
    EXPECT_EQ(shadow.trail(), (Strings{"+0:v", "=0:w<v", "-0:w", "+0:w"}));
    EXPECT_EQ(shadow.batches(), 0);
}

TEST(MutableSingleSeqTest, AnEqualValueKeepsTheStoredObject) {
    const auto single = MutableSingleSeq<Tagged>::create(Tagged{1, "first"});
    LumTest::SeqShadow<Tagged> shadow(single);
    // Both records have number 1 and so compare equal, which makes this call do nothing; the tag
    // shows that the stored object was not swapped for the new one.
    single->setContent(Tagged{1, "second"});
    EXPECT_EQ(single->content().tag, "first");
    EXPECT_TRUE(shadow.trail().empty());
}

TEST(MutableSingleSeqTest, EmptyReadsFailAndTryGetContentGivesTheLastStoredValue) {
    const auto single = MutableSingleSeq<int>::create();
    // The 99 shows that tryGetContent writes its argument even when it returns false: 0 before
    // anything was stored, and 5 after unSet, which keeps the old value.
    int out = 99;
    EXPECT_FALSE(single->tryGetContent(out));
    EXPECT_EQ(out, 0);
    EXPECT_FALSE(SingleSeqExtension::hasContent(*single));
    EXPECT_EQ(single->count(), 0);
    try {
        (void)single->content();
        FAIL() << "no exception";
    } catch (const LumException& e) {
        EXPECT_EQ(e.message(), "value not set");
    }
    single->setContent(5);
    single->unSet();
    EXPECT_FALSE(single->tryGetContent(out));
    EXPECT_EQ(out, 5);
    EXPECT_THROW((void)single->get(0), LumException);
}

TEST(MutableSingleSeqTest, CursorYieldsItsOwnCopyOnce) {
    const auto single = MutableSingleSeq<std::string>::create("a");
    auto cursor = single->itor();
    // There is no current value before the first move, nor after the end has been reached.
    EXPECT_THROW((void)cursor->current(), LumException);
    single->setContent("b");  // does not reach the cursor
    ASSERT_TRUE(cursor->moveNext());
    EXPECT_EQ(cursor->current(), "a");
    EXPECT_FALSE(cursor->moveNext());
    EXPECT_FALSE(cursor->moveNext());
    EXPECT_THROW((void)cursor->current(), LumException);
    single->unSet();
    EXPECT_FALSE(single->itor()->moveNext());
}

TEST(MutableSingleSeqTest, AnUpdateDuringAnUpdateIsQueuedAndLaterListenersReadTheNewerValue) {
    LumTest::LogCapture log;
    const auto single = MutableSingleSeq<int>::create(1);
    std::vector<std::string> trail;
    const auto first = single->onUpdated().register_([&](std::int32_t, int v, int old) {
        trail.push_back("first " + std::to_string(v) + "<" + std::to_string(old));
        // This stores 3 at once, but its event waits until the one for 2 has reached every
        // listener. So the second listener is told 2 while content() already gives 3: a listener
        // must not take the two to be the same. The test for 2 keeps the event for 3 from setting
        // anything again.
        if (v == 2) single->setContent(3);
    });
    const auto second = single->onUpdated().register_([&](std::int32_t, int v, int) {
        trail.push_back("second " + std::to_string(v) + " reads " + std::to_string(single->content()));
    });
    single->setContent(2);
    EXPECT_EQ(trail, (std::vector<std::string>{"first 2<1", "second 2 reads 3", "first 3<2", "second 3 reads 3"}));
    EXPECT_EQ(log.warnings(), (std::vector<std::string>{"Recursive SmartEvent Fire - Queuing Fire"}));
}

}  // namespace
