#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "framework/foundation/datastructure/ComparablePair.h"
#include "framework/foundation/datastructure/Pair.h"

namespace LumEngine::datastructure {

// Values under a priority, handed out smallest priority first and first in,
// first out among equal priorities. Entries are keyed by (priority,
// insertion number) in an ordered map. TKey orders itself and its equality
// agrees with its order. Not thread-safe.
template <class TKey, class TVal>
class PriorityQueue {
public:
    using Key = ComparablePair<TKey, std::int32_t>;
    using Entries = std::map<Key, TVal>;
    using const_iterator = typename Entries::const_iterator;

    static constexpr std::int32_t FIRST_TASK_ID = std::numeric_limits<std::int32_t>::min();

    PriorityQueue() = default;
    PriorityQueue(const PriorityQueue&) = default;
    PriorityQueue(PriorityQueue&&) noexcept = default;
    PriorityQueue& operator=(const PriorityQueue&) = default;
    PriorityQueue& operator=(PriorityQueue&&) noexcept = default;
    virtual ~PriorityQueue() = default;

    // Adds val under priority, after every entry of an equal priority.
    virtual void enqueue(TKey priority, TVal val) {
        values.emplace(Key(std::move(priority), taskId), std::move(val));
        if (taskId == std::numeric_limits<std::int32_t>::max()) {
            renumber();
        } else {
            ++taskId;
        }
    }

    // Removes and returns the first value; the empty value of TVal (absent,
    // zero) when the queue is empty.
    TVal dequeue() {
        if (values.empty()) return TVal{};
        auto node = values.extract(values.begin());
        return std::move(node.mapped());
    }

    // The first value, left in place; the empty value of TVal when empty.
    [[nodiscard]] TVal peek() const { return values.empty() ? TVal{} : values.begin()->second; }

    // The first entry's priority and value; none when empty.
    [[nodiscard]] std::optional<Pair<TKey, TVal>> peekPair() const {
        if (values.empty()) return std::nullopt;
        const auto& [key, value] = *values.begin();
        return Pair<TKey, TVal>(key.a(), value);
    }

    // Removes every entry; insertion numbers start afresh.
    void clear() noexcept {
        values.clear();
        taskId = FIRST_TASK_ID;
    }

    // Whether some entry's value equals value.
    [[nodiscard]] bool contains(const TVal& value) const {
        for (const auto& entry : values)
            if (entry.second == value) return true;
        return false;
    }

    // The number of entries.
    [[nodiscard]] std::int32_t count() const noexcept { return static_cast<std::int32_t>(values.size()); }

    // Every entry, (priority, insertion number) and value, in the order
    // `dequeue` hands them out.
    [[nodiscard]] const_iterator begin() const noexcept { return values.begin(); }
    [[nodiscard]] const_iterator end() const noexcept { return values.end(); }

    // Removes every entry whose priority equals key; the rest keep their order.
    void removeAllValueOfKey(const TKey& key) {
        std::vector<Key> matching;
        for (const auto& entry : values)
            if (entry.first.a() == key) matching.push_back(entry.first);
        for (const Key& k : matching) values.erase(k);
    }

protected:
    Entries values;
    // The insertion number of the next enqueue.
    std::int32_t taskId = FIRST_TASK_ID;

private:
    // The insertion numbers ran out: number the entries afresh in their order,
    // so numbers never repeat and equal priorities stay first in, first out.
    void renumber() {
        Entries renumbered;
        std::int32_t next = FIRST_TASK_ID;
        for (auto& entry : values) renumbered.emplace_hint(renumbered.end(), Key(entry.first.a(), next++), std::move(entry.second));
        values = std::move(renumbered);
        taskId = next;
    }
};

}  // namespace LumEngine::datastructure
