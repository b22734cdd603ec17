/*
 * Exercises a queue that serves the smallest priority first, and a bounded version that makes room
 * by dropping its head. Each entry's key joins the priority with a running insertion number, which
 * keeps equal priorities in arrival order. The numbers start at the smallest 32-bit integer, and
 * clear starts them again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/FixedSizePriorityQueue.h"
#include "framework/foundation/datastructure/PriorityQueue.h"

namespace {

using LumEngine::InvalidOperationException;
using LumEngine::datastructure::FixedSizePriorityQueue;
using LumEngine::datastructure::PriorityQueue;

constexpr std::int32_t kFirst = std::numeric_limits<std::int32_t>::min();

using Entry = std::pair<int, std::string>;

// Copies the entries in queue order without removing them. key.a() is the priority; the insertion
// number in key.b() is left out.
std::vector<Entry> entries(const PriorityQueue<int, std::string>& queue) {
    std::vector<Entry> out;
    for (const auto& [key, value] : queue) out.emplace_back(key.a(), value);
    return out;
}

// Empties the queue, so it has to come after any check of its contents.
std::vector<std::string> drain(PriorityQueue<int, std::string>& queue) {
    std::vector<std::string> out;
    while (queue.count() > 0) out.push_back(queue.dequeue());
    return out;
}

TEST(PriorityQueueTest, SmallestPriorityFirstAndFirstInFirstOutAmongEquals) {
    PriorityQueue<int, std::string> queue;
    queue.enqueue(2, "a");
    queue.enqueue(1, "b");
    queue.enqueue(1, "c");
    EXPECT_EQ(queue.count(), 3);
    EXPECT_EQ(queue.peek(), "b");
    const auto head = queue.peekPair();
    ASSERT_TRUE(head.has_value());
    EXPECT_EQ(head->a(), 1);
    EXPECT_EQ(head->b(), "b");
    EXPECT_TRUE(queue.contains("c"));
    EXPECT_FALSE(queue.contains("z"));

    std::vector<std::int32_t> numbers;
    for (const auto& entry : queue) numbers.push_back(entry.first.b());
    // a, b and c took the first three numbers as they arrived. Priority sorts before number, so b
    // and c come ahead of a.
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{kFirst + 1, kFirst + 2, kFirst})) << "keys carry insertion numbers";
    EXPECT_EQ(drain(queue), (std::vector<std::string>{"b", "c", "a"}));
}

TEST(PriorityQueueTest, EmptyQueueYieldsTheEmptyValueAndChangesNothing) {
    PriorityQueue<int, std::string> texts;
    EXPECT_EQ(texts.dequeue(), "");
    EXPECT_EQ(texts.peek(), "");
    // peekPair can tell an empty queue from a stored default value, which peek and dequeue cannot.
    EXPECT_FALSE(texts.peekPair().has_value());
    EXPECT_EQ(texts.count(), 0);

    PriorityQueue<int, int> numbers;
    EXPECT_EQ(numbers.dequeue(), 0);
    PriorityQueue<int, std::shared_ptr<int>> objects;
    EXPECT_EQ(objects.dequeue(), nullptr);
    EXPECT_EQ(objects.peek(), nullptr);
}

TEST(PriorityQueueTest, ClearStartsTheInsertionNumbersAfresh) {
    PriorityQueue<int, std::string> queue;
    queue.enqueue(1, "x");
    queue.enqueue(1, "y");
    queue.clear();
    EXPECT_EQ(queue.count(), 0);
    queue.enqueue(3, "z");
    // Without the restart z would carry kFirst + 2.
    EXPECT_EQ(queue.begin()->first.b(), kFirst);
}

TEST(PriorityQueueTest, RemoveAllValueOfKeyKeepsTheOtherEntriesInOrder) {
    PriorityQueue<int, std::string> queue;
    queue.enqueue(1, "p");
    queue.enqueue(2, "q");
    queue.enqueue(1, "r");
    queue.enqueue(3, "s");
    // No entry has priority 4, so nothing is removed.
    queue.removeAllValueOfKey(4);
    EXPECT_EQ(queue.count(), 4);
    queue.removeAllValueOfKey(1);
    EXPECT_EQ(entries(queue), (std::vector<Entry>{{2, "q"}, {3, "s"}}));
    queue.enqueue(2, "t");
    EXPECT_EQ(drain(queue), (std::vector<std::string>{"q", "t", "s"})) << "removal leaves the numbering alone";
}

// Reaches the end of the insertion numbers without 2^32 enqueues.
struct NearlyExhausted : PriorityQueue<int, std::string> {
    // Two numbers are left, the greatest and the one before it.
    NearlyExhausted() { taskId = std::numeric_limits<std::int32_t>::max() - 1; }
    [[nodiscard]] std::int32_t nextTaskId() const { return taskId; }
};

TEST(PriorityQueueTest, RunningOutOfInsertionNumbersKeepsFirstInFirstOut) {
    NearlyExhausted queue;
    queue.enqueue(5, "x");
    queue.enqueue(5, "y");  // takes the greatest number
    queue.enqueue(1, "w");
    queue.enqueue(5, "z");
    std::vector<std::int32_t> numbers;
    for (const auto& entry : queue) numbers.push_back(entry.first.b());
    // x and y use up the last two numbers, after which the held entries are renumbered from kFirst
    // in their order. w and z then take kFirst + 2 and kFirst + 3, and w leads by its priority.
    // Had the counter simply wrapped, z would have got a smaller number than x and y and overtaken
    // them.
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{kFirst + 2, kFirst, kFirst + 1, kFirst + 3}));
    EXPECT_EQ(queue.nextTaskId(), kFirst + 4);
    EXPECT_EQ(drain(queue), (std::vector<std::string>{"w", "x", "y", "z"}));
}

// fed lists the enqueues in order; held lists what must remain, in queue order.
struct BoundCase {
    const char* name;
    std::vector<Entry> fed;
    std::vector<Entry> held;
};

// With a bound of 2, adding 6 to 5 and 7 first drops the 5. Adding 1 to 6 and 7 then drops the 6,
// since the head goes before the new value is compared with anything. Among equal priorities the
// head is the oldest entry.
TEST(FixedSizePriorityQueueTest, AFullQueueDropsItsHeadAndAlwaysAdmitsTheNewValue) {
    const BoundCase cases[] = {
        {"under the bound", {{5, "a"}}, {{5, "a"}}},
        {"drops the smallest", {{5, "a"}, {7, "b"}, {6, "c"}}, {{6, "c"}, {7, "b"}}},
        {"admits a new smallest", {{5, "a"}, {7, "b"}, {6, "c"}, {1, "d"}}, {{1, "d"}, {7, "b"}}},
        {"drops the oldest of equals", {{1, "a"}, {1, "b"}, {1, "c"}}, {{1, "b"}, {1, "c"}}},
    };
    for (const BoundCase& c : cases) {
        FixedSizePriorityQueue<int, std::string> queue(2);
        PriorityQueue<int, std::string>& asBase = queue;  // the bound holds through the base
        for (const auto& [priority, value] : c.fed) asBase.enqueue(priority, value);
        EXPECT_EQ(entries(queue), c.held) << c.name;
    }
}

TEST(FixedSizePriorityQueueTest, ABoundBelowOneFailsOnTheFirstEnqueue) {
    FixedSizePriorityQueue<int, std::string> queue(0);
    // A bound of 0 is accepted at construction. The first enqueue already finds the queue full but
    // has no head to drop, so it throws and adds nothing.
    EXPECT_THROW(queue.enqueue(1, "a"), InvalidOperationException);
    EXPECT_EQ(queue.count(), 0);
}

}  // namespace
