#pragma once

#include <concepts>
#include <functional>
#include <list>
#include <ranges>
#include <type_traits>
#include <utility>

namespace LumEngine {

namespace sequence_detail {

template <class L>
struct IsStdList : std::false_type {};
template <class T, class Alloc>
struct IsStdList<std::list<T, Alloc>> : std::true_type {};

template <class L>
concept LinkedList = IsStdList<std::remove_const_t<L>>::value;

}  // namespace sequence_detail

// Predicate walks over doubly linked lists (std::list). A node is an iterator
// of the list; the list's end() stands for "no node", both as a start and as
// a result. The predicate sees each visited value once, in walking order, and
// is not called again after the first match.
struct LinkedListExtension {
    // The first node from `start` (itself included) forward whose value the
    // predicate accepts, or end().
    template <sequence_detail::LinkedList L, class P>
        requires std::predicate<P&, const typename L::value_type&>
    [[nodiscard]] static std::ranges::iterator_t<L> nextWhere(L& list, std::ranges::iterator_t<L> start,
                                                             P predicate) {
        for (auto node = start; node != list.end(); ++node) {
            if (std::invoke(predicate, std::as_const(*node))) return node;
        }
        return list.end();
    }

    // The first node from `start` (itself included) backward whose value the
    // predicate accepts, or end().
    template <sequence_detail::LinkedList L, class P>
        requires std::predicate<P&, const typename L::value_type&>
    [[nodiscard]] static std::ranges::iterator_t<L> previousWhere(L& list, std::ranges::iterator_t<L> start,
                                                                 P predicate) {
        if (start == list.end()) return list.end();
        for (auto node = start;; --node) {
            if (std::invoke(predicate, std::as_const(*node))) return node;
            if (node == list.begin()) return list.end();
        }
    }

    // The first matching node from the front, or end().
    template <sequence_detail::LinkedList L, class P>
        requires std::predicate<P&, const typename L::value_type&>
    [[nodiscard]] static std::ranges::iterator_t<L> firstWhere(L& list, P predicate) {
        return nextWhere(list, list.begin(), std::move(predicate));
    }

    // The last matching node, found walking back from the last node, or end().
    template <sequence_detail::LinkedList L, class P>
        requires std::predicate<P&, const typename L::value_type&>
    [[nodiscard]] static std::ranges::iterator_t<L> lastWhere(L& list, P predicate) {
        if (list.empty()) return list.end();
        return previousWhere(list, std::prev(list.end()), std::move(predicate));
    }
};

}  // namespace LumEngine
