#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/foundation/datastructure/TupleComponent.h"

namespace LumEngine::datastructure {

// A plain, writable (key text, 32-bit value) pair: a cost in purchase rows, a
// map key elsewhere. Table rows store it as a record with the members `key`
// and `value`, in this order.
struct StringIntPair {
    static constexpr std::string_view fullName = "LumEngine.datastructure.StringIntPair";

    std::string key;
    std::int32_t value = 0;

    StringIntPair() = default;
    StringIntPair(std::string key_, std::int32_t value_) : key(std::move(key_)), value(value_) {}

    [[nodiscard]] friend bool operator==(const StringIntPair&, const StringIntPair&) = default;

    // Mixes both fields.
    [[nodiscard]] std::int32_t hashCode() const noexcept {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(textHash(key)) * 31u +
                                         static_cast<std::uint32_t>(value));
    }

    // "[StringIntPair: key=gem, value=5]".
    [[nodiscard]] std::string toString() const {
        return "[StringIntPair: key=" + key + ", value=" + std::to_string(value) + "]";
    }
};

}  // namespace LumEngine::datastructure

template <>
struct std::hash<LumEngine::datastructure::StringIntPair> {
    std::size_t operator()(const LumEngine::datastructure::StringIntPair& p) const noexcept {
        return static_cast<std::uint32_t>(p.hashCode());
    }
};
