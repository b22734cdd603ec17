#pragma once

#include "framework/foundation/primitives/FixedPoint.h"

namespace LumEngine::primitives {

// A fixed-point vector seen through its length alone.
class IVectorFixed {
public:
    // The length of the vector.
    [[nodiscard]] virtual FixedPoint magnitude() const = 0;

protected:
    constexpr IVectorFixed() noexcept = default;
    constexpr IVectorFixed(const IVectorFixed&) noexcept = default;
    constexpr IVectorFixed& operator=(const IVectorFixed&) noexcept = default;
    constexpr ~IVectorFixed() = default;
};

// A fixed-point vector of kind T that adds and scales to its own kind.
// (The generic form of IVectorFixed; C++ cannot give both one name.)
template <class T>
class IVectorFixedOf : public IVectorFixed {
public:
    // This vector plus other, component by component.
    [[nodiscard]] virtual T Add(const T& other) const = 0;
    // Every component multiplied by mult.
    [[nodiscard]] virtual T Multiply(FixedPoint mult) const = 0;

protected:
    constexpr IVectorFixedOf() noexcept = default;
    constexpr IVectorFixedOf(const IVectorFixedOf&) noexcept = default;
    constexpr IVectorFixedOf& operator=(const IVectorFixedOf&) noexcept = default;
    constexpr ~IVectorFixedOf() = default;
};

}  // namespace LumEngine::primitives
