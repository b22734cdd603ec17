#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/NoDestructor.h"

namespace LumEngine::pooling {

// Recycles scratch lists of T: claim one, fill and use it, release it. Every
// element type has its own idle lists and its own lock, made on first use and
// kept for the rest of the program. An idle list belongs to the pool and is
// empty; a claimed list belongs to the caller until it is released. Safe from
// several threads; a claimed list itself is not guarded.
template <class T>
class ListPool {
public:
    using List = std::unique_ptr<std::vector<T>>;

    // How many idle lists, from the most recently released, a claim with a
    // capacity looks at.
    static constexpr std::int32_t MaxCapacitySearchLength = 8;

    ListPool() = delete;

    // The most recently released idle list, whatever its capacity, or a new one.
    [[nodiscard]] static List Claim() {
        State& s = state();
        {
            const std::scoped_lock lock(s.lock);
            if (!s.pool.empty()) {
                List list = std::move(s.pool.back());
                s.pool.pop_back();
                s.size.store(static_cast<std::int32_t>(s.pool.size()), std::memory_order_relaxed);
                return list;
            }
        }
        return std::make_unique<std::vector<T>>();
    }

    // An idle list whose capacity is at least `capacity`, or one made so. Looks
    // at no more than MaxCapacitySearchLength idle lists; when none of them is
    // large enough, the last one looked at is grown rather than a new one made.
    // Throws ArgumentOutOfRangeException for a negative capacity.
    [[nodiscard]] static List Claim(std::int32_t capacity) {
        requireNotNegative(capacity, "capacity");
        State& s = state();
        const std::scoped_lock lock(s.lock);
        return claimLocked(s, capacity);
    }

    // Makes sure that at least `count` idle lists of capacity at least `size`
    // exist: claims `count` lists (idle ones first) and releases them in claim
    // order. Throws ArgumentOutOfRangeException for a negative count or size.
    static void Warmup(std::int32_t count, std::int32_t size) {
        requireNotNegative(count, "count");
        requireNotNegative(size, "size");
        State& s = state();
        const std::scoped_lock lock(s.lock);
        std::vector<List> claimed;
        claimed.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) claimed.push_back(claimLocked(s, size));
        for (List& list : claimed) appendLocked(s, std::move(list));
    }

    // Empties the list (its capacity stays) and makes it idle again. Throws
    // ArgumentNullException for null; ListPoolExtension::Recycle accepts null.
    static void Release(List list) {
        if (!list) throw ArgumentNullException("ListPool.Release needs a list");
        list->clear();
        State& s = state();
        const std::scoped_lock lock(s.lock);
        appendLocked(s, std::move(list));
    }

    // Drops every idle list.
    static void Clear() {
        State& s = state();
        const std::scoped_lock lock(s.lock);
        s.pool.clear();
        s.size.store(0, std::memory_order_relaxed);
    }

    // The number of idle lists, read without the lock: it may be out of date
    // at once while other threads claim or release.
    [[nodiscard]] static std::int32_t GetSize() noexcept { return state().size.load(std::memory_order_relaxed); }

private:
    struct State {
        std::mutex lock;
        std::vector<List> pool;              // idle lists; the back was released last
        std::atomic<std::int32_t> size{0};  // pool.size(), readable without the lock
    };

    // Per element type; never destroyed, so claims and releases stay valid
    // during static destruction.
    static State& state() {
        static NoDestructor<State> instance;
        return *instance;
    }

    static void requireNotNegative(std::int32_t value, const char* name) {
        if (value < 0) throw ArgumentOutOfRangeException(std::string(name) + " must not be negative");
    }

    static List claimLocked(State& s, std::int32_t capacity) {
        const auto n = static_cast<std::int32_t>(s.pool.size());
        if (n == 0) {
            auto list = std::make_unique<std::vector<T>>();
            list->reserve(static_cast<std::size_t>(capacity));
            return list;
        }
        const std::int32_t lastLooked = n > MaxCapacitySearchLength ? n - MaxCapacitySearchLength : 0;
        for (std::int32_t i = n - 1; i >= lastLooked; --i) {
            if (s.pool[static_cast<std::size_t>(i)]->capacity() >= static_cast<std::size_t>(capacity)) {
                List found = std::move(s.pool[static_cast<std::size_t>(i)]);
                s.pool.erase(s.pool.begin() + i);  // the lists behind it keep their order
                s.size.store(n - 1, std::memory_order_relaxed);
                return found;
            }
        }
        // None fits: grow the last one looked at; the last idle list takes its place.
        List& slot = s.pool[static_cast<std::size_t>(lastLooked)];
        slot->reserve(static_cast<std::size_t>(capacity));  // first, so a failure leaves the pool as it was
        List grown = std::move(slot);
        if (lastLooked != n - 1) slot = std::move(s.pool.back());
        s.pool.pop_back();
        s.size.store(n - 1, std::memory_order_relaxed);
        return grown;
    }

    static void appendLocked(State& s, List list) {
        list->clear();
        s.pool.push_back(std::move(list));
        s.size.store(static_cast<std::int32_t>(s.pool.size()), std::memory_order_relaxed);
    }
};

}  // namespace LumEngine::pooling
