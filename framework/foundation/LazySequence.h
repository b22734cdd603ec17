#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

#include "framework/foundation/datastructure/Pair.h"

namespace LumEngine {

namespace sequence_detail {

// The element of a source as its functions see it: a read-only lvalue.
template <class V>
using ElementArg = const std::remove_cvref_t<std::ranges::range_reference_t<V>>&;

// Holds a callable and keeps the holder assignable even when the callable is
// not (lambdas with captures), so the sequences that carry one stay views.
template <class F>
class CallableBox {
public:
    explicit CallableBox(F f) : f_(std::move(f)) {}
    CallableBox(const CallableBox&) = default;
    CallableBox(CallableBox&&) = default;
    CallableBox& operator=(const CallableBox& other) {
        if (this != &other) f_.emplace(*other.f_);
        return *this;
    }
    CallableBox& operator=(CallableBox&& other) noexcept(std::is_nothrow_move_constructible_v<F>) {
        if (this != &other) f_.emplace(std::move(*other.f_));
        return *this;
    }
    ~CallableBox() = default;

    template <class... Args>
    decltype(auto) operator()(Args&&... args) {
        return std::invoke(*f_, std::forward<Args>(args)...);
    }

private:
    std::optional<F> f_;
};

// One enumeration's place in a source, stepped the way the platform's cursors
// are: the first advance opens the cursor, every later one moves it on, and a
// cursor that reaches the end is released at once.
template <std::ranges::input_range V>
class SourceCursor {
public:
    // Moves to the next element; false when the source has none left.
    [[nodiscard]] bool moveNext(V& source) {
        if (position_) {
            ++*position_;
        } else {
            position_.emplace(std::ranges::begin(source));
        }
        if (*position_ == std::ranges::end(source)) {
            position_.reset();
            return false;
        }
        return true;
    }

    // The element the last successful advance reached.
    [[nodiscard]] std::ranges::range_reference_t<V> current() const { return **position_; }

private:
    std::optional<std::ranges::iterator_t<V>> position_;
};

// One source, each element paired with what a selector makes of it.
template <std::ranges::view V, class F>
struct ZipWithSelectorSteps {
    using element_type = std::ranges::range_value_t<V>;
    using selected_type = std::decay_t<std::invoke_result_t<F&, ElementArg<V>>>;
    using value_type = datastructure::Pair<element_type, selected_type>;

    struct Cursor {
        SourceCursor<V> source;
    };

    V source;
    CallableBox<F> selector;

    bool step(Cursor& cursor, std::optional<value_type>& current) {
        if (!cursor.source.moveNext(source)) return false;
        std::ranges::range_reference_t<V> element = cursor.source.current();
        selected_type selected = selector(std::as_const(element));
        current.emplace(element_type(element), std::move(selected));
        return true;
    }
};

// Two sources side by side through a zip function; ends with the shorter.
template <std::ranges::view V1, std::ranges::view V2, class F>
struct ZipTwoSteps {
    using value_type = std::decay_t<std::invoke_result_t<F&, ElementArg<V1>, ElementArg<V2>>>;

    struct Cursor {
        SourceCursor<V1> first;
        SourceCursor<V2> second;
    };

    V1 first;
    V2 second;
    CallableBox<F> zip;

    bool step(Cursor& cursor, std::optional<value_type>& current) {
        // The second source is not advanced once the first has ended.
        if (!cursor.first.moveNext(first)) return false;
        if (!cursor.second.moveNext(second)) return false;
        std::ranges::range_reference_t<V1> a = cursor.first.current();
        std::ranges::range_reference_t<V2> b = cursor.second.current();
        current.emplace(zip(std::as_const(a), std::as_const(b)));
        return true;
    }
};

// One source, each element paired with its zero-based position.
template <std::ranges::view V>
struct ZipWithIndexSteps {
    using element_type = std::ranges::range_value_t<V>;
    using value_type = datastructure::Pair<std::int32_t, element_type>;

    struct Cursor {
        SourceCursor<V> source;
        std::int32_t index = 0;
    };

    V source;

    bool step(Cursor& cursor, std::optional<value_type>& current) {
        if (!cursor.source.moveNext(source)) return false;
        current.emplace(cursor.index, element_type(cursor.source.current()));
        ++cursor.index;
        return true;
    }
};

}  // namespace sequence_detail

// A lazy sequence over sources it holds: creating it runs nothing, and each
// enumeration opens its own cursors and runs the functions one element at a
// time as the consumer advances. It can be enumerated any number of times, by
// several consumers at once; every enumeration runs the functions afresh.
//
// Lvalue sources are referenced, not copied: they must outlive the sequence.
// Iterators refer to the sequence object and must not outlive it either.
template <class Steps>
class LazySequence : public std::ranges::view_interface<LazySequence<Steps>> {
    using Result = typename Steps::value_type;
    using Cursor = typename Steps::Cursor;

    enum class State { NotStarted, Running, Finished };

    struct Enumeration {
        State state = State::NotStarted;
        std::optional<Cursor> cursor;
        std::optional<Result> current;
    };

    // The enumeration the sequence object carries itself: the first begin()
    // takes it over, later ones allocate their own. Copies start fresh.
    struct CarriedEnumeration {
        std::atomic<bool> taken{false};
        std::optional<Enumeration> slot;

        CarriedEnumeration() = default;
        CarriedEnumeration(const CarriedEnumeration&) noexcept {}
        CarriedEnumeration& operator=(const CarriedEnumeration&) noexcept { return *this; }
        ~CarriedEnumeration() = default;
    };

public:
    // A single-pass cursor over one enumeration. Destroying it before the end
    // abandons the enumeration and releases the source cursors.
    class iterator {
    public:
        using value_type = Result;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;

        iterator() = default;
        iterator(iterator&& other) noexcept
            : steps_(other.steps_),
              owned_(std::move(other.owned_)),
              enumeration_(std::exchange(other.enumeration_, nullptr)) {}
        iterator& operator=(iterator&& other) noexcept {
            if (this != &other) {
                abandon();
                steps_ = other.steps_;
                owned_ = std::move(other.owned_);
                enumeration_ = std::exchange(other.enumeration_, nullptr);
            }
            return *this;
        }
        iterator(const iterator&) = delete;
        iterator& operator=(const iterator&) = delete;
        ~iterator() { abandon(); }

        [[nodiscard]] const Result& operator*() const { return *enumeration_->current; }
        [[nodiscard]] const Result* operator->() const { return &*enumeration_->current; }

        iterator& operator++() {
            advance();
            return *this;
        }
        void operator++(int) { advance(); }

        [[nodiscard]] friend bool operator==(const iterator& it, std::default_sentinel_t) noexcept {
            return it.enumeration_ == nullptr || it.enumeration_->state == State::Finished;
        }

    private:
        friend class LazySequence;

        iterator(Steps* steps, std::unique_ptr<Enumeration> owned, Enumeration* enumeration) noexcept
            : steps_(steps), owned_(std::move(owned)), enumeration_(enumeration) {}

        void advance() {
            Enumeration& e = *enumeration_;
            if (e.state == State::Finished) return;
            if (e.state == State::NotStarted) e.cursor.emplace();
            bool produced = false;
            try {
                produced = steps_->step(*e.cursor, e.current);
            } catch (...) {
                finish();
                throw;
            }
            if (produced) {
                e.state = State::Running;
            } else {
                finish();
            }
        }

        void finish() noexcept {
            enumeration_->state = State::Finished;
            enumeration_->cursor.reset();
            enumeration_->current.reset();
        }

        void abandon() noexcept {
            if (enumeration_ != nullptr) finish();
            enumeration_ = nullptr;
            owned_.reset();
        }

        Steps* steps_ = nullptr;
        std::unique_ptr<Enumeration> owned_;
        Enumeration* enumeration_ = nullptr;
    };

    explicit LazySequence(Steps steps) : steps_(std::move(steps)) {}

    // Starts an enumeration and takes its first step.
    [[nodiscard]] iterator begin() const {
        iterator it = claim();
        it.advance();
        return it;
    }
    [[nodiscard]] std::default_sentinel_t end() const noexcept { return std::default_sentinel; }

private:
    [[nodiscard]] iterator claim() const {
        bool expected = false;
        if (carried_.taken.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) {
            Enumeration& e = carried_.slot.emplace();
            return iterator(&steps_, nullptr, &e);
        }
        auto owned = std::make_unique<Enumeration>();
        Enumeration* e = owned.get();
        return iterator(&steps_, std::move(owned), e);
    }

    // Enumerating reads the sources but a source view may cache its begin, so
    // they are reached through a const sequence as well.
    mutable Steps steps_;
    mutable CarriedEnumeration carried_;
};

}  // namespace LumEngine
