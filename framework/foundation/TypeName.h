#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

namespace LumEngine {

namespace detail {
[[nodiscard]] std::string demangle(const char* mangled);
}

// The full name of a type as log texts print it. Primitive types carry the
// platform's names ("System.Boolean"); a class may name itself through a
// `static constexpr std::string_view fullName`; anything else prints its C++ name.
template <class T>
[[nodiscard]] std::string typeName() {
    using U = std::remove_cvref_t<T>;
    if constexpr (requires { { U::fullName } -> std::convertible_to<std::string_view>; }) {
        return std::string(U::fullName);
    } else if constexpr (std::same_as<U, bool>) {
        return "System.Boolean";
    } else if constexpr (std::same_as<U, std::int8_t>) {
        return "System.SByte";
    } else if constexpr (std::same_as<U, std::uint8_t>) {
        return "System.Byte";
    } else if constexpr (std::same_as<U, std::int16_t>) {
        return "System.Int16";
    } else if constexpr (std::same_as<U, std::uint16_t>) {
        return "System.UInt16";
    } else if constexpr (std::same_as<U, std::int32_t>) {
        return "System.Int32";
    } else if constexpr (std::same_as<U, std::uint32_t>) {
        return "System.UInt32";
    } else if constexpr (std::same_as<U, std::int64_t>) {
        return "System.Int64";
    } else if constexpr (std::same_as<U, std::uint64_t>) {
        return "System.UInt64";
    } else if constexpr (std::same_as<U, float>) {
        return "System.Single";
    } else if constexpr (std::same_as<U, double>) {
        return "System.Double";
    } else if constexpr (std::same_as<U, std::string>) {
        return "System.String";
    } else {
        return detail::demangle(typeid(U).name());
    }
}

}  // namespace LumEngine
