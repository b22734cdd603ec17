#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/TypeName.h"

namespace LumEngine {

// Operations on the value lists of reflected enumerations.
class EnumExtension {
public:
    EnumExtension() = delete;

    // Every declared value of E in ascending order of value (one entry per
    // declared member, aliases included), as T: E itself, an arithmetic type or a
    // type constructible from E. Throws InvalidCastException when a value does
    // not fit an integer T.
    template <ReflectedEnum E, class T = E>
        requires(std::is_same_v<T, E> || std::is_arithmetic_v<T> || std::is_constructible_v<T, E>)
    [[nodiscard]] static std::vector<T> getValuesAs() {
        std::vector<std::int64_t> raw;
        for (const auto& member : enumInfo<E>().members()) raw.push_back(member.value);
        std::stable_sort(raw.begin(), raw.end());
        std::vector<T> values;
        values.reserve(raw.size());
        for (const std::int64_t v : raw) values.push_back(convert<E, T>(v));
        return values;
    }

private:
    template <class E, class T>
    static T convert(std::int64_t v) {
        if constexpr (std::is_same_v<T, E>) {
            return static_cast<E>(v);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (v != 0 && v != 1) throwCast<E, T>(v);
            return v == 1;
        } else if constexpr (std::is_integral_v<T>) {
            if (!std::in_range<T>(v)) throwCast<E, T>(v);
            return static_cast<T>(v);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(v);
        } else {
            return T(static_cast<E>(v));
        }
    }

    template <class E, class T>
    [[noreturn]] static void throwCast(std::int64_t v) {
        throw InvalidCastException("Value " + std::to_string(v) + " of " + enumInfo<E>().typeName() +
                                   " does not convert to " + typeName<T>());
    }
};

}  // namespace LumEngine
