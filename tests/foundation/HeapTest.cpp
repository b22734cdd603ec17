/*
 * Checks Heap from the outside: pop order, failure when empty, growth of the buffer, release of
 * removed items and sorted enumeration. Two helpers turn a heap into a vector for comparison.
 * enumerate reads through the iterators and leaves the heap as it was, while drain pops until
 * nothing is left, so a test that uses both on one heap has to enumerate first. Each test builds
 * its own heaps and shares no state with the others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/Heap.h"

namespace {

using LumEngine::ArgumentNullException;
using LumEngine::Heap;
using LumEngine::InvalidOperationException;

// Orders by due value only, like the scheduler's task records; `tag` tells
// equal items apart.
struct Task {
    int due = 0;
    std::string tag;
    // Negative means this task comes out earlier: due 2 against due 9 gives -7, so the smaller due
    // value leads.
    [[nodiscard]] int compareTo(const Task& other) const { return due - other.due; }
};

template <class T, class C>
std::vector<T> enumerate(const Heap<T, C>& heap) {
    std::vector<T> out;
    for (const T& item : heap) out.push_back(item);
    return out;
}

template <class T, class C>
std::vector<T> drain(Heap<T, C>& heap) {
    std::vector<T> out;
    while (heap.size() > 0) out.push_back(heap.pop());
    return out;
}

TEST(HeapTest, EmptyHeapFailsOnTopAndPopAndStaysEmpty) {
    Heap<int> heap;
    EXPECT_EQ(heap.size(), 0);
    EXPECT_EQ(heap.bufferSize(), Heap<int>::DEFAULT_SIZE);
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // two lambdas have different types and the braced list has no common element type to loop
    // over.
    for (const auto& call : {+[](Heap<int>& h) { (void)h.top(); }, +[](Heap<int>& h) { (void)h.pop(); }}) {
        try {
            call(heap);
            FAIL() << "expected a failure";
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.message(), "Heap size was zero");
        }
    }
    EXPECT_EQ(heap.size(), 0);
    EXPECT_TRUE(enumerate(heap).empty());
}

TEST(HeapTest, PopsInAscendingOrderThenFails) {
    Heap<int> heap;
    for (const int v : {5, 3, 8, 1}) heap.push(v);
    EXPECT_EQ(heap.top(), 1);
    EXPECT_EQ(drain(heap), (std::vector<int>{1, 3, 5, 8}));
    EXPECT_THROW(heap.pop(), InvalidOperationException);
}

TEST(HeapTest, KeepsHeapOrderOverManyInterleavedPushesAndPops) {
    Heap<int> heap;
    std::vector<int> shadow;
    std::uint32_t seed = 12345;
    for (int step = 0; step < 2000; ++step) {
        // Unsigned arithmetic wraps modulo 2^32, so the sequence is well defined and the same on
        // every run, which makes a failing step repeatable.
        seed = seed * 1103515245u + 12345u;
        const int value = static_cast<int>((seed >> 16) % 50);  // many duplicates
        // Of the values 0 to 49, 17 are multiples of 3, so pops are rarer than pushes and the heap
        // tends to grow. A multiple of 3 is pushed only while the model is empty.
        if (value % 3 == 0 && !shadow.empty()) {
            const auto smallest = std::min_element(shadow.begin(), shadow.end());
            ASSERT_EQ(heap.pop(), *smallest);
            // Erases one occurrence, so other copies of the same value stay in the model just as
            // they should stay in the heap. It must follow the comparison, because erasing
            // invalidates the iterator.
            shadow.erase(smallest);
        } else {
            heap.push(value);
            shadow.push_back(value);
        }
        ASSERT_EQ(heap.size(), static_cast<std::int32_t>(shadow.size()));
    }
    std::sort(shadow.begin(), shadow.end());
    EXPECT_EQ(enumerate(heap), shadow);
    EXPECT_EQ(drain(heap), shadow);
}

struct GrowthCase {
    int pushes;
    std::int32_t capacity;
};

TEST(HeapTest, CapacityDoublesWhenFullAndNeverShrinks) {
    // The pairs sit on both sides of a doubling: 16 items still fit in 16 slots, the 17th push
    // makes it 32, and the 33rd makes it 64.
    for (const GrowthCase c : {GrowthCase{16, 16}, GrowthCase{17, 32}, GrowthCase{32, 32}, GrowthCase{33, 64}}) {
        Heap<int> heap;
        // Pushes count down to 1, so each new item is the smallest so far and has to rise to the
        // top.
        for (int i = 0; i < c.pushes; ++i) heap.push(c.pushes - i);
        EXPECT_EQ(heap.bufferSize(), c.capacity) << c.pushes << " pushes";
        EXPECT_EQ(heap.top(), 1);
        heap.clear();
        EXPECT_EQ(heap.size(), 0);
        EXPECT_EQ(heap.bufferSize(), c.capacity);
        for (int i = 0; i < c.pushes; ++i) heap.push(i);
        EXPECT_EQ(heap.bufferSize(), c.capacity) << "refilled after clear";
    }
}

TEST(HeapTest, EqualItemPushedAfterItsEqualParentComesOutSecond) {
    Heap<Task> heap;
    // Both dues are 1, so compareTo gives 0 and only the tag can show which item came out.
    heap.push({1, "first"});
    heap.push({1, "second"});
    EXPECT_EQ(heap.top().tag, "first");
    EXPECT_EQ(heap.pop().tag, "first");
    EXPECT_EQ(heap.pop().tag, "second");
}

TEST(HeapTest, PointerItemsOrderByWhatTheyPointAtAndAreReleasedWhenRemoved) {
    Heap<std::shared_ptr<Task>> heap;
    const auto late = std::make_shared<Task>(Task{9, "late"});
    const auto soon = std::make_shared<Task>(Task{2, "soon"});
    heap.push(late);
    heap.push(soon);
    EXPECT_EQ(heap.top(), soon);
    // Enumerating here also builds the sorted copy, so the use counts checked below would reveal a
    // reference left behind in it.
    EXPECT_EQ(enumerate(heap), (std::vector<std::shared_ptr<Task>>{soon, late}));

    EXPECT_EQ(heap.pop(), soon);
    EXPECT_EQ(soon.use_count(), 1) << "neither the storage nor the sorted copy keeps a popped item";
    EXPECT_EQ(heap.pop(), late);
    EXPECT_EQ(late.use_count(), 1) << "popping the only item empties its slot";

    heap.push(late);
    heap.clear();
    EXPECT_EQ(late.use_count(), 1);

    try {
        heap.push(nullptr);
        FAIL() << "an absent item was admitted";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.message(), "Heap item was null");
    }
    EXPECT_EQ(heap.size(), 0);
}

TEST(HeapTest, EnumerationIsAscendingAndReusesItsSortedCopyUntilAChange) {
    Heap<int> heap;
    for (const int v : {3, 1, 2}) heap.push(v);
    EXPECT_EQ(enumerate(heap), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(heap.top(), 1);
    EXPECT_EQ(heap.size(), 3);

    // The address of the first item serves as the identity of the sorted copy: the same address
    // means that it was not rebuilt.
    const int* first = &*heap.begin();
    EXPECT_EQ(&*heap.begin(), first) << "an unchanged heap reuses its sorted copy";

    auto cursor = heap.begin();
    heap.push(0);  // a change during the enumeration
    std::vector<int> seen;
    // end() is asked for again after the push, yet the cursor must stop after its own three items
    // although the heap now holds four.
    for (; cursor != heap.end(); ++cursor) seen.push_back(*cursor);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3})) << "a cursor keeps the copy it started with";
    EXPECT_EQ(enumerate(heap), (std::vector<int>{0, 1, 2, 3}));
}

// A max-heap through a comparer of the caller's.
struct Reversed {
    // The swapped operands reverse the order: for a = 9 and b = 4 the result is less, so 9 comes
    // out before 4.
    std::strong_ordering operator()(int a, int b) const { return b <=> a; }
};

TEST(HeapTest, TakesTheComparerAsATypeArgument) {
    Heap<int, Reversed> heap;
    for (const int v : {4, 9, 1, 7}) heap.push(v);
    EXPECT_EQ(enumerate(heap), (std::vector<int>{9, 7, 4, 1}));
    EXPECT_EQ(drain(heap), (std::vector<int>{9, 7, 4, 1}));
}

}  // namespace
