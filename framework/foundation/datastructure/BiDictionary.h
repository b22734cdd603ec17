#pragma once

#include <concepts>
#include <functional>
#include <unordered_map>

#include "framework/foundation/LumException.h"

namespace LumEngine::datastructure {

// A two-way map kept as two maps, A to B and B to A. Setting a pair removes
// only the old partner of the side being set; the other side's old entry is
// left in place, so after a1→b1, a2→b2 and setting a1 to b2 the forward map
// still holds a2→b2 while the backward map holds only b2→a1. The look-ups by
// value need A and B to differ. Not thread-safe.
template <class A, class B, class HashA = std::hash<A>, class HashB = std::hash<B>>
class BiDictionary {
public:
    BiDictionary() = default;

    // a's partner. Throws KeyNotFoundException when a has none.
    [[nodiscard]] const B& get(const A& a) const
        requires(!std::same_as<A, B>)
    {
        return lookUp(forward, a);
    }

    // b's partner. Throws KeyNotFoundException when b has none.
    [[nodiscard]] const A& get(const B& b) const
        requires(!std::same_as<A, B>)
    {
        return lookUp(backward, b);
    }

    // Pairs a with b, dropping the backward entry of a's old partner.
    void set(const A& a, const B& b)
        requires(!std::same_as<A, B>)
    {
        link(forward, backward, a, b);
    }

    // Pairs b with a, dropping the forward entry of b's old partner.
    void set(const B& b, const A& a)
        requires(!std::same_as<A, B>)
    {
        link(backward, forward, b, a);
    }

    // Adds a→b and b→a. Throws InvalidArgumentException, changing nothing,
    // when a or b already has a partner.
    void add(const A& a, const B& b) {
        if (forward.contains(a) || backward.contains(b))
            throw InvalidArgumentException("An item with the same key has already been added.");
        forward.emplace(a, b);
        try {
            backward.emplace(b, a);
        } catch (...) {
            forward.erase(a);
            throw;
        }
    }

    // Whether a has a partner.
    [[nodiscard]] bool contains(const A& a) const
        requires(!std::same_as<A, B>)
    {
        return forward.contains(a);
    }

    // Whether b has a partner.
    [[nodiscard]] bool contains(const B& b) const
        requires(!std::same_as<A, B>)
    {
        return backward.contains(b);
    }

private:
    template <class Map, class Key>
    [[nodiscard]] static const typename Map::mapped_type& lookUp(const Map& map, const Key& key) {
        const auto it = map.find(key);
        if (it == map.end()) throw KeyNotFoundException("The given key was not present in the dictionary.");
        return it->second;
    }

    template <class Near, class Far, class X, class Y>
    static void link(Near& near, Far& far, const X& x, const Y& y) {
        if (const auto old = near.find(x); old != near.end()) far.erase(old->second);
        near.insert_or_assign(x, y);
        far.insert_or_assign(y, x);
    }

    std::unordered_map<A, B, HashA> forward;
    std::unordered_map<B, A, HashB> backward;
};

}  // namespace LumEngine::datastructure
