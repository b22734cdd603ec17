#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/foundation/LazySequence.h"
#include "framework/foundation/SequenceKeys.h"

namespace LumEngine {

// Operations on any sequence: containers, spans, maps (as key-value pairs) and
// the lazy sequences below. Operations that pass over a sequence more than
// once need it to yield the same elements every time.
//
// Only `forEach` and `forEachIdx` accept an absent sequence (a null pointer);
// everywhere else a sequence is passed by reference and must exist.
struct EnumerableExtension {
    template <std::ranges::input_range R>
    using ElementOf = std::ranges::range_value_t<R>;

    // A new list of the selector's value for every element, in order.
    template <std::ranges::input_range R, class F>
        requires std::invocable<F&, std::ranges::range_reference_t<R>>
    [[nodiscard]] static auto toList(R&& sequence, F selector) {
        std::vector<std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<R>>>> result;
        for (auto&& element : sequence) result.push_back(std::invoke(selector, element));
        return result;
    }

    // A new hash set of the selector's values; equal values collapse.
    template <std::ranges::input_range R, class F>
        requires std::invocable<F&, std::ranges::range_reference_t<R>>
    [[nodiscard]] static auto toSet(R&& sequence, F selector) {
        std::unordered_set<std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<R>>>> result;
        for (auto&& element : sequence) result.insert(std::invoke(selector, element));
        return result;
    }

    // Adds every element to the set in order; present ones are ignored.
    template <class T, class H, class E, class A, std::ranges::input_range R>
    static void addRange(std::unordered_set<T, H, E, A>& set, R&& sequence) {
        for (auto&& element : sequence) set.insert(element);
    }

    // Runs the action on every element in order.
    template <std::ranges::input_range R, class F>
        requires std::invocable<F&, std::ranges::range_reference_t<R>>
    static void forEach(R&& sequence, F action) {
        for (auto&& element : sequence) std::invoke(action, element);
    }
    // As above; an absent sequence does nothing.
    template <std::ranges::input_range R, class F>
    static void forEach(R* sequence, F action) {
        if (sequence != nullptr) forEach(*sequence, std::move(action));
    }
    template <class F>
    static void forEach(std::nullptr_t, F) {}

    // Runs the action with each element's zero-based position and the element.
    template <std::ranges::input_range R, class F>
        requires std::invocable<F&, std::int32_t, std::ranges::range_reference_t<R>>
    static void forEachIdx(R&& sequence, F action) {
        std::int32_t index = 0;
        for (auto&& element : sequence) std::invoke(action, index++, element);
    }
    // As above; an absent sequence does nothing.
    template <std::ranges::input_range R, class F>
    static void forEachIdx(R* sequence, F action) {
        if (sequence != nullptr) forEachIdx(*sequence, std::move(action));
    }
    template <class F>
    static void forEachIdx(std::nullptr_t, F) {}

    // A lazy sequence of Pair(element, selector value); the selector runs when
    // the element is reached.
    template <std::ranges::viewable_range R, class F>
        requires std::ranges::input_range<R> && std::invocable<F&, sequence_detail::ElementArg<std::views::all_t<R>>>
    [[nodiscard]] static auto zipWith(R&& sequence, F selector) {
        using Steps = sequence_detail::ZipWithSelectorSteps<std::views::all_t<R>, F>;
        return LazySequence<Steps>(
            Steps{std::views::all(std::forward<R>(sequence)), sequence_detail::CallableBox<F>(std::move(selector))});
    }

    // A lazy sequence of the zip function over the two sources' elements side
    // by side; it ends with the shorter source.
    template <std::ranges::viewable_range R1, std::ranges::viewable_range R2, class F>
        requires std::ranges::input_range<R1> && std::ranges::input_range<R2> &&
                 std::invocable<F&, sequence_detail::ElementArg<std::views::all_t<R1>>,
                                sequence_detail::ElementArg<std::views::all_t<R2>>>
    [[nodiscard]] static auto zipWith(R1&& first, R2&& second, F zip) {
        using Steps = sequence_detail::ZipTwoSteps<std::views::all_t<R1>, std::views::all_t<R2>, F>;
        return LazySequence<Steps>(Steps{std::views::all(std::forward<R1>(first)),
                                         std::views::all(std::forward<R2>(second)),
                                         sequence_detail::CallableBox<F>(std::move(zip))});
    }

    // A lazy sequence of Pair(index, element), the index counting from 0.
    template <std::ranges::viewable_range R>
        requires std::ranges::input_range<R>
    [[nodiscard]] static auto zipWithIndex(R&& sequence) {
        using Steps = sequence_detail::ZipWithIndexSteps<std::views::all_t<R>>;
        return LazySequence<Steps>(Steps{std::views::all(std::forward<R>(sequence))});
    }

    // The position of the first element whose key equals the sought key (the
    // comparer gets the element's key first), or -1. An empty comparer means
    // the default equality.
    template <std::ranges::input_range R, class F,
              class K = std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<R>>>,
              class Eq = std::equal_to<>>
        requires std::invocable<F&, std::ranges::range_reference_t<R>> &&
                 (!std::invocable<F&, std::ranges::range_reference_t<R>, std::ranges::range_reference_t<R>>)
    [[nodiscard]] static std::int32_t indexOf(R&& sequence, const std::type_identity_t<K>& key, F keySelector,
                                              Eq comparer = {}) {
        std::int32_t index = 0;
        for (auto&& element : sequence) {
            const K elementKey = std::invoke(keySelector, element);
            if (sequence_detail::equalBy(comparer, elementKey, key)) return index;
            ++index;
        }
        return -1;
    }

    // The position of the first element equal to the sought one, or -1.
    template <std::ranges::input_range R, class Eq = std::equal_to<>>
        requires std::invocable<Eq&, const ElementOf<R>&, const ElementOf<R>&>
    [[nodiscard]] static std::int32_t indexOf(R&& sequence, const std::type_identity_t<ElementOf<R>>& element,
                                              Eq comparer = {}) {
        std::int32_t index = 0;
        for (auto&& candidate : sequence) {
            if (sequence_detail::equalBy(comparer, candidate, element)) return index;
            ++index;
        }
        return -1;
    }

    // The position of the first element the predicate accepts, or -1.
    template <std::ranges::input_range R, class P>
        requires std::predicate<P&, std::ranges::range_reference_t<R>>
    [[nodiscard]] static std::int32_t firstIndexOf(R&& sequence, P predicate) {
        return indexOf(
            sequence, true,
            [&predicate](auto&& element) -> bool { return std::invoke(predicate, element); });
    }

    // True when no two elements are equal; stops at the first repeat.
    template <std::ranges::input_range R>
    [[nodiscard]] static bool isDisdinct(R&& sequence) {
        std::unordered_set<ElementOf<R>> seen;
        for (auto&& element : sequence) {
            if (!seen.insert(element).second) return false;
        }
        return true;
    }

    // True when no two selected values are equal; stops at the first repeat.
    template <std::ranges::input_range R, class F>
        requires std::invocable<F&, std::ranges::range_reference_t<R>>
    [[nodiscard]] static bool isDisdinct(R&& sequence, F selector) {
        std::unordered_set<std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<R>>>> seen;
        for (auto&& element : sequence) {
            if (!seen.insert(std::invoke(selector, element)).second) return false;
        }
        return true;
    }

    // The earliest element with the smallest key, or the element type's
    // default for an empty sequence. Throws ArgumentNullException on an
    // absent key.
    template <std::ranges::input_range R, class F>
        requires std::invocable<F&, std::ranges::range_reference_t<R>>
    [[nodiscard]] static ElementOf<R> firstMinElement(R&& sequence, F keySelector) {
        return firstExtreme(sequence, keySelector, [](int order) { return order < 0; });
    }

    // The earliest element with the largest key, or the default.
    template <std::ranges::input_range R, class F>
        requires std::invocable<F&, std::ranges::range_reference_t<R>>
    [[nodiscard]] static ElementOf<R> firstMaxElement(R&& sequence, F keySelector) {
        return firstExtreme(sequence, keySelector, [](int order) { return order > 0; });
    }

    // The smallest selected value, or the result type's default when there is
    // none. Absent values (empty optionals, null references) are skipped.
    template <std::ranges::input_range R, class F>
        requires std::invocable<F&, std::ranges::range_reference_t<R>>
    [[nodiscard]] static auto minOrDefault(R&& sequence, F selector) {
        return extremeValue(sequence, selector, [](int order) { return order < 0; });
    }

    // The largest selected value, with the rules of `minOrDefault`.
    template <std::ranges::input_range R, class F>
        requires std::invocable<F&, std::ranges::range_reference_t<R>>
    [[nodiscard]] static auto maxOrDefault(R&& sequence, F selector) {
        return extremeValue(sequence, selector, [](int order) { return order > 0; });
    }

private:
    // The first element is read on its own and then met again in the full
    // pass; only a strict improvement replaces the best.
    template <class R, class F, class Better>
    static ElementOf<R> firstExtreme(R& sequence, F& keySelector, Better better) {
        using K = std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<R>>>;
        std::optional<ElementOf<R>> best;
        {
            auto first = std::ranges::begin(sequence);
            if (first == std::ranges::end(sequence)) return ElementOf<R>{};
            best.emplace(*first);
        }
        K bestKey = std::invoke(keySelector, *best);
        sequence_detail::requireComparableKey(bestKey);
        for (auto&& element : sequence) {
            K key = std::invoke(keySelector, element);
            sequence_detail::requireComparableKey(key);
            if (better(sequence_detail::compareKeys(key, bestKey))) {
                best.emplace(element);
                bestKey = std::move(key);
            }
        }
        return std::move(*best);
    }

    template <class R, class F, class Better>
    static auto extremeValue(R& sequence, F& selector, Better better) {
        using V = std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<R>>>;
        std::optional<V> best;
        for (auto&& element : sequence) {
            V value = std::invoke(selector, element);
            if (sequence_detail::isAbsent(value)) continue;
            if (!best || better(sequence_detail::compareKeys(value, *best))) best.emplace(std::move(value));
        }
        return best ? std::move(*best) : V{};
    }
};

}  // namespace LumEngine
