#pragma once

#include <compare>
#include <string>

namespace LumEngine {

// The result of work that yields nothing (a future of no value).
struct Unit {
    friend constexpr bool operator==(Unit, Unit) noexcept { return true; }
    friend constexpr std::strong_ordering operator<=>(Unit, Unit) noexcept {
        return std::strong_ordering::equal;
    }
    [[nodiscard]] std::string toString() const { return "()"; }
};

}  // namespace LumEngine
