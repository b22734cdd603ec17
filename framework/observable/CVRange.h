#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>

#include "framework/observable/IEnumeratorCV.h"

namespace LumEngine::observable {

// An ordinary (lazy, single-pass per walk) range over a sequence's own cursor
// protocol: each `begin` takes a fresh cursor, so two walks are independent
// and each reads the source live. The source must outlive the walk.
template <class T>
class CVRange {
public:
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        explicit iterator(std::unique_ptr<IEnumeratorCV<T>> cursor) : cursor_(std::move(cursor)) { advance(); }

        reference operator*() const { return *current_; }
        pointer operator->() const { return &*current_; }
        iterator& operator++() {
            advance();
            return *this;
        }
        void operator++(int) { advance(); }
        friend bool operator==(const iterator& it, std::default_sentinel_t) { return !it.current_; }

    private:
        void advance() {
            if (cursor_ && cursor_->moveNext()) {
                current_.emplace(cursor_->current());
            } else {
                current_.reset();
                cursor_.reset();
            }
        }

        std::unique_ptr<IEnumeratorCV<T>> cursor_;
        std::optional<T> current_;
    };

    explicit CVRange(const IEnumerableCV<T>& source) : source_(&source) {}

    [[nodiscard]] iterator begin() const { return iterator(source_->itor()); }
    [[nodiscard]] std::default_sentinel_t end() const noexcept { return {}; }

private:
    const IEnumerableCV<T>* source_;
};

namespace Observable {

// The sequence as an ordinary enumerable, read live on every walk.
template <class T>
[[nodiscard]] CVRange<T> asEnumerable(const IEnumerableCV<T>& source) {
    return CVRange<T>(source);
}

}  // namespace Observable

}  // namespace LumEngine::observable
