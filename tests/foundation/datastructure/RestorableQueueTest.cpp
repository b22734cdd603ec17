/*
 * Reads a two-element queue to its end twice, with a restore between the rounds, to show that
 * reading moves a position and keeps the elements.
 */
#include <gtest/gtest.h>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/RestorableQueue.h"

namespace {

using LumEngine::InvalidOperationException;
using LumEngine::datastructure::RestorableQueue;

TEST(RestorableQueueTest, ReadsToTheEndAndAgainAfterRestore) {
    RestorableQueue<int> queue({1, 2});
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(queue.currentCount(), 2);
        EXPECT_EQ(queue.peek(), 1);
        EXPECT_EQ(queue.dequeue(), 1);
        EXPECT_EQ(queue.dequeue(), 2);
        EXPECT_EQ(queue.currentCount(), 0);
        // Past the end both reads throw, and the remaining count stays at 0 rather than dropping
        // below it.
        EXPECT_THROW((void)queue.dequeue(), InvalidOperationException);
        EXPECT_THROW((void)queue.peek(), InvalidOperationException);
        EXPECT_EQ(queue.currentCount(), 0) << "a failed read does not move on";
        EXPECT_EQ(queue.totalCount(), 2);
        // Makes the second round start from 1 again; without it, the first count would be 0
        // instead of 2.
        queue.restore();
    }
}

}  // namespace
