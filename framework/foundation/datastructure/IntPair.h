#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace LumEngine::datastructure {

// A plain, writable pair of two 32-bit integers; stored in table rows by its
// member names.
struct IntPair {
    static constexpr std::string_view fullName = "LumEngine.datastructure.IntPair";

    std::int32_t value1 = 0;
    std::int32_t value2 = 0;

    IntPair() = default;
    IntPair(std::int32_t value1_, std::int32_t value2_) : value1(value1_), value2(value2_) {}

    [[nodiscard]] friend bool operator==(const IntPair&, const IntPair&) = default;

    // Mixes both fields.
    [[nodiscard]] std::int32_t hashCode() const noexcept {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value1) * 31u + static_cast<std::uint32_t>(value2));
    }

    // "[IntPair: value1=3, value2=4]".
    [[nodiscard]] std::string toString() const {
        return "[IntPair: value1=" + std::to_string(value1) + ", value2=" + std::to_string(value2) + "]";
    }
};

}  // namespace LumEngine::datastructure

template <>
struct std::hash<LumEngine::datastructure::IntPair> {
    std::size_t operator()(const LumEngine::datastructure::IntPair& p) const noexcept {
        return static_cast<std::uint32_t>(p.hashCode());
    }
};
