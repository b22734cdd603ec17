/*
 * Holds two strings as one value that can be compared, printed and used as a key in unordered
 * containers; equality and hash cover both fields.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/foundation/datastructure/TupleComponent.h"

namespace LumEngine::datastructure {

// A plain, writable pair of two texts.
struct StringPair {
    static constexpr std::string_view fullName = "LumEngine.datastructure.StringPair";

    std::string key;
    std::string value;

    StringPair() = default;
    StringPair(std::string key_, std::string value_) : key(std::move(key_)), value(std::move(value_)) {}

    [[nodiscard]] friend bool operator==(const StringPair&, const StringPair&) = default;

    // Mixes both fields.
    [[nodiscard]] std::int32_t hashCode() const noexcept {
        // The factor 31 makes order count, so (a, b) and (b, a) normally hash apart. Unsigned
        // arithmetic lets the result wrap without undefined behaviour.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(textHash(key)) * 31u +
                                         static_cast<std::uint32_t>(textHash(value)));
    }

    // "[StringPair: key=a, value=b]".
    [[nodiscard]] std::string toString() const { return "[StringPair: key=" + key + ", value=" + value + "]"; }
};

}  // namespace LumEngine::datastructure

template <>
struct std::hash<LumEngine::datastructure::StringPair> {
    std::size_t operator()(const LumEngine::datastructure::StringPair& p) const noexcept {
        // Going through uint32_t stops a negative hash from sign-extending into a 64-bit size_t:
        // -1 becomes 4294967295.
        return static_cast<std::uint32_t>(p.hashCode());
    }
};
