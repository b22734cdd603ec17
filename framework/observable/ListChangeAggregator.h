#pragma once

#include <cstdint>
#include <exception>
#include <iterator>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"
#include "framework/foundation/concurrent/EventFireExecption.h"
#include "framework/observable/EnumeratorCV.h"
#include "framework/observable/IChangeHandler.h"
#include "framework/observable/ListOps.h"
#include "framework/observable/OutOfRange.h"

namespace LumEngine::observable {

namespace detail::aggregator {

// Read and write access to the storages an aggregator can be based on; a
// versioned storage counts every write, so its cursors notice the commit.
template <class V>
[[nodiscard]] const std::vector<V>& readList(const std::vector<V>& list) noexcept {
    return list;
}
template <class V>
[[nodiscard]] std::vector<V>& editList(std::vector<V>& list) noexcept {
    return list;
}
template <class V>
[[nodiscard]] const std::vector<V>& readList(const VersionedVector<V>& list) noexcept {
    return list.items();
}
template <class V>
[[nodiscard]] std::vector<V>& editList(VersionedVector<V>& list) noexcept {
    return list.edit();
}

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// A value's text in the trail: nothing for a null value or a type without one.
template <class V>
[[nodiscard]] std::string trailText(const V& value) {
    if constexpr (IsSharedPtr<V>::value || std::is_pointer_v<V>) {
        if (!value) return {};
    }
    if constexpr (Textual<V>) {
        return toText(value);
    } else {
        return {};
    }
}

}  // namespace detail::aggregator

// An edit buffer over a base list: it records position edits without touching
// the list, folds them into net changes (runs) against the list's content at
// the last `reset`, and on commit applies them to the list front to back,
// reporting each one with the position it has at that moment. An element
// added and removed again gives no change; any number of updates of one
// element give one.
//
// `List` is the storage the aggregator is based on (`std::vector<V>` or a
// `VersionedVector<V>`); it must outlive the aggregator's use of it and change
// only through a commit between a `reset` and that commit.
template <class V, class List = std::vector<V>>
class ListChangeAggregator final : public ListOps<V> {
public:
    LUM_NESTED_ENUM(ChangeType, std::int32_t, original, add, remove, update)

    // One run: `original` stands for `length` unchanged base elements, `add`
    // for one new element, `remove` for one base element gone, `update` for
    // one base element replaced by `value`.
    struct ChangeInfo {
        ChangeInfo(std::int32_t length, ChangeType type, std::optional<V> value)
            : length(length), value(std::move(value)), type(type) {}

        // "O(length)", "A", "R", "U".
        [[nodiscard]] std::string toString() const {
            switch (type) {
                case ChangeType::original: return "O(" + std::to_string(length) + ")";
                case ChangeType::add: return "A";
                case ChangeType::remove: return "R";
                case ChangeType::update: return "U";
            }
            return "xxxx";
        }

        std::int32_t length;
        std::optional<V> value;
        ChangeType type;
    };

    // Based on list.
    explicit ListChangeAggregator(List& list) { reset(list); }
    ListChangeAggregator(const ListChangeAggregator&) = delete;
    ListChangeAggregator& operator=(const ListChangeAggregator&) = delete;

    // Forgets every edit and bases the aggregator on list; the trail starts
    // afresh with "reset: " and the list's count.
    void reset(List& list) {
        origList_ = &list;
        const auto size = static_cast<std::int32_t>(detail::aggregator::readList(list).size());
        debug_.clear();
        debug_.push_back("reset: " + std::to_string(size));
        nodes_.clear();
        nodes_.emplace_back(size, ChangeType::original, std::nullopt);
        count_ = size;
    }

    // The length of the edited sequence.
    [[nodiscard]] std::int32_t count() const noexcept { return count_; }

    // The edits below throw ArgumentOutOfRangeException for a position outside
    // the edited sequence (removeFirst and removeLast on an empty one) before
    // recording anything.

    void insert(std::int32_t idx, V value) override {
        if (idx < 0 || idx > count_) throwOutOfRange();
        debug_.push_back("insert at " + std::to_string(idx) + ", value: " + detail::aggregator::trailText(value));
        if (idx == count_) {
            append(std::move(value));
            return;
        }
        const auto [node, k] = insertWalk(idx);
        insertInNode(node, k, std::move(value));
    }

    void prepend(V value) override {
        debug_.push_back("prepend: " + detail::aggregator::trailText(value));
        insert(0, std::move(value));
    }

    void append(V value) override {
        debug_.push_back("append: " + detail::aggregator::trailText(value));
        if (nodes_.empty()) {
            nodes_.emplace_back(1, ChangeType::add, std::move(value));
            ++count_;
            return;
        }
        const auto last = std::prev(nodes_.end());
        insertInNode(last, last->length, std::move(value));
    }

    void removeAt(std::int32_t idx) override {
        checkIndex(idx, count_);
        debug_.push_back("removeAt " + std::to_string(idx));
        const auto [node, k] = removalWalk(idx);
        splice(node, k, ChangeInfo(0, ChangeType::remove, std::nullopt));
        --count_;
    }

    void removeFirst() override {
        if (count_ == 0) throwOutOfRange();
        debug_.push_back("removeFirst");
        auto node = nodes_.begin();
        while (node->length == 0) ++node;
        removeOneFrom(node, true);
        --count_;
    }

    void removeLast() override {
        if (count_ == 0) throwOutOfRange();
        debug_.push_back("removeLast");
        auto node = std::prev(nodes_.end());
        while (node->length == 0) --node;
        removeOneFrom(node, false);
        --count_;
    }

    void update(std::int32_t idx, V newValue) override {
        checkIndex(idx, count_);
        debug_.push_back("update at: " + std::to_string(idx) + ", value: " + detail::aggregator::trailText(newValue));
        const auto [node, k] = removalWalk(idx);
        if (node->type == ChangeType::original) {
            splice(node, k, ChangeInfo(1, ChangeType::update, std::move(newValue)));
        } else {
            // An added element stays an addition.
            node->value = std::move(newValue);
        }
    }

    // Records the removal of every element of the edited sequence.
    void clear() {
        for (auto node = nodes_.begin(); node != nodes_.end();) {
            switch (node->type) {
                case ChangeType::original:
                    for (std::int32_t i = 0; i < node->length; ++i) {
                        nodes_.insert(node, ChangeInfo(0, ChangeType::remove, std::nullopt));
                    }
                    node = nodes_.erase(node);
                    break;
                case ChangeType::update:
                    *node = ChangeInfo(0, ChangeType::remove, std::nullopt);
                    ++node;
                    break;
                case ChangeType::add: node = nodes_.erase(node); break;
                case ChangeType::remove: ++node; break;
            }
        }
        count_ = 0;
    }

    // The first position in the edited sequence of an element equal to value, or -1.
    [[nodiscard]] std::int32_t indexOf(const V& value) const {
        const std::vector<V>& items = detail::aggregator::readList(*origList_);
        std::int32_t pos = 0;
        std::size_t base = 0;
        for (const ChangeInfo& node : nodes_) {
            switch (node.type) {
                case ChangeType::original:
                    if (base + static_cast<std::size_t>(node.length) > items.size()) {
                        throw InvalidOperationException("the base list changed outside the aggregator");
                    }
                    for (std::int32_t i = 0; i < node.length; ++i) {
                        if (items[base + static_cast<std::size_t>(i)] == value) return pos + i;
                    }
                    base += static_cast<std::size_t>(node.length);
                    break;
                case ChangeType::add:
                    if (*node.value == value) return pos;
                    break;
                case ChangeType::update:
                    if (*node.value == value) return pos;
                    ++base;
                    break;
                case ChangeType::remove: ++base; break;
            }
            pos += node.length;
        }
        return -1;
    }

    // Applies the net changes to the base list front to back, reporting each
    // one after applying it, then resets over the list. A handler that throws
    // does not stop the commit: every change is applied and reported, then the
    // exception is logged with the trail and rethrown (several gathered into
    // an EventFireExecption), so the list is never left half-changed.
    void commit(IChangeHandler<std::int32_t, V>& handler) {
        debug_.push_back("--commit--");
        Failures failures;
        guarded([&] {
            std::int32_t p = 0;
            for (const ChangeInfo& node : nodes_) {
                debug_.push_back(runLine(p, node));
                apply(node, p, handler, failures);
                p += node.length;
            }
        });
        const std::string trail = printDebug();
        reset(*origList_);
        if (failures.empty()) return;
        const std::exception_ptr failure = gathered(std::move(failures));
        LogUtil::logException(failure);
        LogUtil::logError(trail);
        std::rethrow_exception(failure);
    }

    // As `commit`, delivering every removal first, so the list never holds
    // more elements during the commit than before or after it. A handler
    // failure is rethrown, after the whole commit, as a LumException whose
    // message is the trail and whose nested exception is the failure.
    void fireRemoveFirstCommit(IChangeHandler<std::int32_t, V>& handler) {
        debug_.push_back("--commit (fire all remove first)--");
        Failures failures;
        guarded([&] {
            std::int32_t s = 0;
            std::int32_t adds = 0;
            for (const ChangeInfo& node : nodes_) {
                debug_.push_back(runLine(s, node));
                if (node.type == ChangeType::add) ++adds;
                if (node.type == ChangeType::remove) apply(node, s - adds, handler, failures);
                s += node.length;
            }
            debug_.push_back("second pass");
            std::int32_t p = 0;
            for (const ChangeInfo& node : nodes_) {
                debug_.push_back(runLine(p, node));
                if (node.type != ChangeType::remove) apply(node, p, handler, failures);
                p += node.length;
            }
        });
        std::string trail = printDebug();
        reset(*origList_);
        if (failures.empty()) return;
        try {
            std::rethrow_exception(gathered(std::move(failures)));
        } catch (...) {
            std::throw_with_nested(LumException(std::move(trail)));
        }
    }

    // The trail since the last reset, one line per edit and commit step.
    [[nodiscard]] std::string printDebug() const {
        std::string out;
        for (std::size_t i = 0; i < debug_.size(); ++i) {
            if (i > 0) out += '\n';
            out += debug_[i];
        }
        return out;
    }

    // The runs: " -> " + each run's text + " " + the sum of lengths so far.
    [[nodiscard]] std::string toString() const {
        std::string out;
        std::int32_t sum = 0;
        for (const ChangeInfo& node : nodes_) {
            sum += node.length;
            out += " -> " + node.toString() + " " + std::to_string(sum);
        }
        return out;
    }

private:
    using Node = typename std::list<ChangeInfo>::iterator;
    using Failures = std::vector<std::exception_ptr>;

    // Stops at the first run where the offset reaches 0 (possibly a removal)
    // or falls inside the run.
    [[nodiscard]] std::pair<Node, std::int32_t> insertWalk(std::int32_t k) {
        for (auto node = nodes_.begin(); node != nodes_.end(); ++node) {
            if (k == 0 || k < node->length) return {node, k};
            k -= node->length;
        }
        throw InvalidOperationException("position beyond the edited sequence");
    }

    // Stops at the run holding the element; never at a removal.
    [[nodiscard]] std::pair<Node, std::int32_t> removalWalk(std::int32_t k) {
        for (auto node = nodes_.begin(); node != nodes_.end(); ++node) {
            if (k < node->length) return {node, k};
            k -= node->length;
        }
        throw InvalidOperationException("position beyond the edited sequence");
    }

    // An element inserted where one was removed replaces that element.
    void insertInNode(Node target, std::int32_t k, V value) {
        if (target->type == ChangeType::remove) {
            *target = ChangeInfo(1, ChangeType::update, std::move(value));
        } else {
            splice(target, k, ChangeInfo(1, ChangeType::add, std::move(value)));
        }
        ++count_;
    }

    // Puts run c at offset k of run n, splitting n around it.
    void splice(Node n, std::int32_t k, ChangeInfo c) {
        std::int32_t rest = n->length - k;
        if (c.type == ChangeType::update) {
            --rest;
        } else if (c.type == ChangeType::remove) {
            if (n->type == ChangeType::add) {
                // Removing an added element leaves no trace.
                nodes_.erase(n);
                return;
            }
            --rest;
        }
        const auto inserted = nodes_.insert(std::next(n), std::move(c));
        if (rest > 0) nodes_.insert(std::next(inserted), ChangeInfo(rest, n->type, n->value));
        if (k == 0) {
            nodes_.erase(n);
        } else {
            n->length = k;
        }
    }

    void removeOneFrom(Node n, bool fromLeft) {
        if (n->type == ChangeType::add) {
            nodes_.erase(n);
            return;
        }
        nodes_.insert(fromLeft ? n : std::next(n), ChangeInfo(0, ChangeType::remove, std::nullopt));
        shrinkByOne(n);
    }

    void shrinkByOne(Node n) {
        if (--n->length == 0) nodes_.erase(n);
    }

    [[nodiscard]] static std::string runLine(std::int32_t position, const ChangeInfo& node) {
        return std::to_string(position) + ": " + toText(node.type) + " [" +
               (node.value ? detail::aggregator::trailText(*node.value) : std::string()) + "]";
    }

    // Applies one run at position p of the base list, then reports it; a
    // report's exception is kept for after the commit.
    void apply(const ChangeInfo& node, std::int32_t p, IChangeHandler<std::int32_t, V>& handler, Failures& failures) {
        if (node.type == ChangeType::original) return;
        std::vector<V>& items = detail::aggregator::editList(*origList_);
        const auto at = static_cast<std::size_t>(p);
        const bool inRange = p >= 0 && (node.type == ChangeType::add ? at <= items.size() : at < items.size());
        if (!inRange) throw InvalidOperationException("the base list changed outside the aggregator");
        try {
            switch (node.type) {
                case ChangeType::add:
                    items.insert(items.begin() + p, *node.value);
                    handler.onAdd(p, *node.value);
                    break;
                case ChangeType::remove: {
                    V old = std::move(items[at]);
                    items.erase(items.begin() + p);
                    handler.onRemove(p, old);
                    break;
                }
                case ChangeType::update: {
                    V old = std::exchange(items[at], *node.value);
                    handler.onUpdate(p, *node.value, old);
                    break;
                }
                case ChangeType::original: break;
            }
        } catch (...) {
            failures.push_back(std::current_exception());
        }
    }

    // Runs the passes of a commit; a base list changed behind the
    // aggregator's back ends the commit, and the aggregator starts afresh
    // over the list as it is.
    template <class Passes>
    void guarded(Passes&& passes) {
        try {
            passes();
        } catch (...) {
            reset(*origList_);
            throw;
        }
    }

    [[nodiscard]] static std::exception_ptr gathered(Failures failures) {
        if (failures.size() == 1) return failures.front();
        return std::make_exception_ptr(concurrent::EventFireExecption(std::move(failures)));
    }

    List* origList_ = nullptr;
    std::list<ChangeInfo> nodes_;
    std::vector<std::string> debug_;
    std::int32_t count_ = 0;
};

}  // namespace LumEngine::observable
