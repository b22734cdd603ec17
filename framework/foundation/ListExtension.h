#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/SequenceKeys.h"

namespace LumEngine {

// Operations on indexable lists (std::vector).
//
// The index loops read the count again before every step, so items a callback
// appends are visited in the same loop and a removal shifts later items down.
// Callbacks get a copy of the item: appending may move the list's storage.
//
// Only `forLoop`, `forLoopWhere` and `isNullOrEmpty` accept an absent list (a
// null pointer); everywhere else a list is passed by reference.
struct ListExtension {
    // A new list of the mapper's value for every item, in index order.
    template <class A, class Alloc, class F>
        requires std::invocable<F&, const A&>
    [[nodiscard]] static auto map(const std::vector<A, Alloc>& list, F mapper) {
        std::vector<std::decay_t<std::invoke_result_t<F&, const A&>>> result;
        result.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const A item = list[i];
            result.push_back(std::invoke(mapper, item));
        }
        return result;
    }

    // As `map`; the mapper receives the index first and the item second.
    template <class A, class Alloc, class F>
        requires std::invocable<F&, std::int32_t, const A&>
    [[nodiscard]] static auto mapWithIndex(const std::vector<A, Alloc>& list, F mapper) {
        std::vector<std::decay_t<std::invoke_result_t<F&, std::int32_t, const A&>>> result;
        result.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const A item = list[i];
            result.push_back(std::invoke(mapper, static_cast<std::int32_t>(i), item));
        }
        return result;
    }

    // True at the first item the predicate accepts; later items are not tested.
    template <class V, class Alloc, class P>
        requires std::predicate<P&, const V&>
    [[nodiscard]] static bool any(const std::vector<V, Alloc>& list, P predicate) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const V item = list[i];
            if (std::invoke(predicate, item)) return true;
        }
        return false;
    }

    // True for an absent list or a list without items.
    template <class T, class Alloc>
    [[nodiscard]] static bool isNullOrEmpty(const std::vector<T, Alloc>* list) noexcept {
        return list == nullptr || list->empty();
    }
    template <class T, class Alloc>
    [[nodiscard]] static bool isNullOrEmpty(const std::vector<T, Alloc>& list) noexcept {
        return list.empty();
    }
    [[nodiscard]] static bool isNullOrEmpty(std::nullptr_t) noexcept { return true; }

    // The last item. Throws IndexOutOfRangeException on an empty list.
    template <class T, class Alloc>
    [[nodiscard]] static T last(const std::vector<T, Alloc>& list) {
        if (list.empty()) throw IndexOutOfRangeException(EMPTY_LIST_MESSAGE);
        return list.back();
    }

    // Removes the last item and returns it. Throws IndexOutOfRangeException on
    // an empty list, which stays unchanged.
    template <class T, class Alloc>
    static T removeLast(std::vector<T, Alloc>& list) {
        if (list.empty()) throw IndexOutOfRangeException(EMPTY_LIST_MESSAGE);
        T item = std::move(list.back());
        list.pop_back();
        return item;
    }

    // The earliest item with the smallest key, or the default for an empty
    // list. Throws ArgumentNullException on an absent key.
    template <class T, class Alloc, class F>
        requires std::invocable<F&, const T&>
    [[nodiscard]] static T minElement(const std::vector<T, Alloc>& list, F keySelector) {
        return extremeElement(list, keySelector, [](int order) { return order < 0; });
    }

    // The earliest item with the largest key, or the default.
    template <class T, class Alloc, class F>
        requires std::invocable<F&, const T&>
    [[nodiscard]] static T maxElement(const std::vector<T, Alloc>& list, F keySelector) {
        return extremeElement(list, keySelector, [](int order) { return order > 0; });
    }

    // Appends the range's items in index order (a list may be appended to itself).
    template <class T, class Alloc>
    static void addRange(std::vector<T, Alloc>& list, const std::vector<T, Alloc>& range) {
        if (&list == &range) {
            const std::vector<T, Alloc> copy = range;
            list.insert(list.end(), copy.begin(), copy.end());
        } else {
            list.insert(list.end(), range.begin(), range.end());
        }
    }

    // Runs the action on every item by index.
    template <class V, class Alloc, class F>
        requires std::invocable<F&, const V&>
    static void forLoop(const std::vector<V, Alloc>& list, F action) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const V item = list[i];
            std::invoke(action, item);
        }
    }
    // As above; an absent list does nothing.
    template <class V, class Alloc, class F>
    static void forLoop(const std::vector<V, Alloc>* list, F action) {
        if (list != nullptr) forLoop(*list, std::move(action));
    }
    template <class F>
    static void forLoop(std::nullptr_t, F) {}

    // For every index, runs the action on the item when the predicate accepts
    // it; the item is read once for each. Throws IndexOutOfRangeException when
    // the predicate removed the item it was given.
    template <class V, class Alloc, class P, class F>
        requires std::predicate<P&, const V&> && std::invocable<F&, const V&>
    static void forLoopWhere(const std::vector<V, Alloc>& list, P predicate, F action) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const V tested = list[i];
            if (!std::invoke(predicate, tested)) continue;
            const V item = itemAt(list, i);
            std::invoke(action, item);
        }
    }
    // As above; an absent list does nothing.
    template <class V, class Alloc, class P, class F>
    static void forLoopWhere(const std::vector<V, Alloc>* list, P predicate, F action) {
        if (list != nullptr) forLoopWhere(*list, std::move(predicate), std::move(action));
    }
    template <class P, class F>
    static void forLoopWhere(std::nullptr_t, P, F) {}

    // Removes the trailing run of empty texts in one range removal. An absent
    // text (an empty optional or a null pointer) is not empty and ends the run.
    template <class S, class Alloc>
    static void trimRight(std::vector<S, Alloc>& list) {
        std::size_t keep = list.size();
        while (keep > 0 && isEmptyText(list[keep - 1])) --keep;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(keep), list.end());
    }

    // A new empty list on every call.
    template <class T>
    [[nodiscard]] static std::vector<T> empty() {
        return {};
    }

private:
    static constexpr const char* EMPTY_LIST_MESSAGE = "Index was out of range: the list is empty.";

    template <class T, class Alloc>
    [[nodiscard]] static const T& itemAt(const std::vector<T, Alloc>& list, std::size_t index) {
        if (index >= list.size()) {
            throw IndexOutOfRangeException(
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        return list[index];
    }

    [[nodiscard]] static bool isEmptyText(const std::string& text) noexcept { return text.empty(); }
    [[nodiscard]] static bool isEmptyText(std::string_view text) noexcept { return text.empty(); }
    [[nodiscard]] static bool isEmptyText(const char* text) noexcept { return text != nullptr && *text == '\0'; }
    [[nodiscard]] static bool isEmptyText(const std::optional<std::string>& text) noexcept {
        return text.has_value() && text->empty();
    }

    // Item 0 is the first best and is met again at index 0; the item is read
    // again when it improves on the best, and only a strict improvement counts.
    template <class T, class Alloc, class F, class Better>
    static T extremeElement(const std::vector<T, Alloc>& list, F& keySelector, Better better) {
        using K = std::decay_t<std::invoke_result_t<F&, const T&>>;
        if (list.empty()) return T{};
        std::optional<T> best(std::in_place, list[0]);
        K bestKey = std::invoke(keySelector, std::as_const(*best));
        sequence_detail::requireComparableKey(bestKey);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const T item = list[i];
            K key = std::invoke(keySelector, item);
            sequence_detail::requireComparableKey(key);
            if (better(sequence_detail::compareKeys(key, bestKey))) {
                best.emplace(itemAt(list, i));
                bestKey = std::move(key);
            }
        }
        return std::move(*best);
    }
};

}  // namespace LumEngine
