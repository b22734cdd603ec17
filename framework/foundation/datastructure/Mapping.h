#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "framework/foundation/LumException.h"

namespace LumEngine::datastructure {

// A two-way map over a map of the caller's: left values to right values
// through that map (held by reference, so its later changes show), right
// values to left values through a reverse map built once. Both maps
// enumerate in insertion order. Not thread-safe.
template <class Left, class Right>
class Mapping {
public:
    using LeftToRight = tsl::ordered_map<Left, Right>;
    using RightToLeft = tsl::ordered_map<Right, Left>;

    // A live view of the keys of a shared map, in insertion order.
    template <class Map>
    class Keys {
    public:
        class iterator {
        public:
            using value_type = typename Map::key_type;
            using difference_type = std::ptrdiff_t;
            using reference = const value_type&;
            using pointer = const value_type*;
            using iterator_category = std::forward_iterator_tag;

            iterator() = default;
            explicit iterator(typename Map::const_iterator it) : it_(it) {}
            [[nodiscard]] reference operator*() const { return it_->first; }
            [[nodiscard]] pointer operator->() const { return &it_->first; }
            iterator& operator++() {
                ++it_;
                return *this;
            }
            iterator operator++(int) {
                iterator old = *this;
                ++it_;
                return old;
            }
            [[nodiscard]] friend bool operator==(const iterator&, const iterator&) = default;

        private:
            typename Map::const_iterator it_{};
        };

        explicit Keys(std::shared_ptr<const Map> map) : map_(std::move(map)) {}
        [[nodiscard]] iterator begin() const { return iterator(map_->cbegin()); }
        [[nodiscard]] iterator end() const { return iterator(map_->cend()); }
        [[nodiscard]] std::int32_t size() const noexcept { return static_cast<std::int32_t>(map_->size()); }

    private:
        std::shared_ptr<const Map> map_;
    };

    // Keeps dict and builds its reverse. Throws ArgumentNullException for an
    // absent map, InvalidArgumentException when two entries share a value.
    explicit Mapping(std::shared_ptr<LeftToRight> dict)
        : dict_(requirePresent(std::move(dict))), reverseDict_(std::make_shared<RightToLeft>(reverse(*dict_))) {}

    // Keeps both maps as given, without checking that they mirror each other.
    Mapping(std::shared_ptr<LeftToRight> dict, std::shared_ptr<RightToLeft> reverseDict)
        : dict_(requirePresent(std::move(dict))), reverseDict_(requirePresent(std::move(reverseDict))) {}

    // The right value of left. Throws KeyNotFoundException when absent.
    [[nodiscard]] const Right& get(const Left& left) const
        requires(!std::same_as<Left, Right>)
    {
        return lookUp(*dict_, left);
    }

    // The left value of right. Throws KeyNotFoundException when absent.
    [[nodiscard]] const Left& get(const Right& right) const
        requires(!std::same_as<Left, Right>)
    {
        return lookUp(*reverseDict_, right);
    }

    // The keys of the caller's map, live.
    [[nodiscard]] Keys<LeftToRight> lefts() const { return Keys<LeftToRight>(dict_); }
    // The keys of the reverse map.
    [[nodiscard]] Keys<RightToLeft> rights() const { return Keys<RightToLeft>(reverseDict_); }

    // A new map from every value of dict to its key, in dict's order. Throws
    // InvalidArgumentException when two entries share a value.
    template <class K, class V>
    [[nodiscard]] static tsl::ordered_map<V, K> reverse(const tsl::ordered_map<K, V>& dict) {
        tsl::ordered_map<V, K> reversed;
        reversed.reserve(dict.size());
        for (const auto& [key, value] : dict) {
            if (!reversed.emplace(value, key).second)
                throw InvalidArgumentException("An item with the same key has already been added.");
        }
        return reversed;
    }

    // A mapping from the positions 0 to n-1 to values, in order. Throws
    // InvalidArgumentException when a value occurs twice.
    [[nodiscard]] static Mapping fromList(const std::vector<Right>& values)
        requires std::same_as<Left, std::int32_t>
    {
        auto dict = std::make_shared<LeftToRight>();
        dict->reserve(values.size());
        std::int32_t position = 0;
        for (const Right& value : values) dict->emplace(position++, value);
        return Mapping(std::move(dict));
    }

private:
    template <class Map>
    [[nodiscard]] static std::shared_ptr<Map> requirePresent(std::shared_ptr<Map> map) {
        if (!map) throw ArgumentNullException("A mapping needs both of its maps");
        return map;
    }

    template <class Map, class Key>
    [[nodiscard]] static const typename Map::mapped_type& lookUp(const Map& map, const Key& key) {
        const auto it = map.find(key);
        if (it == map.end()) throw KeyNotFoundException("The given key was not present in the dictionary.");
        return it->second;
    }

    std::shared_ptr<LeftToRight> dict_;
    std::shared_ptr<RightToLeft> reverseDict_;
};

}  // namespace LumEngine::datastructure
