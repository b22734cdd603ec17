#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/host/json/JsonSerializationException.h"

namespace Brask::Quarvel::Serialization {

template <class T>
inline constexpr bool isOptional = false;
template <class U>
inline constexpr bool isOptional<std::optional<U>> = true;

template <class T>
inline constexpr bool isSharedPtr = false;
template <class U>
inline constexpr bool isSharedPtr<std::shared_ptr<U>> = true;

// Lists written as JSON arrays.
template <class T>
inline constexpr bool isList = false;
template <class U, class A>
inline constexpr bool isList<std::vector<U, A>> = true;
template <class U, class A>
inline constexpr bool isList<std::deque<U, A>> = true;
template <class U, class A>
inline constexpr bool isList<std::list<U, A>> = true;

// Dictionaries written as JSON objects: text or integer keys.
template <class T>
concept JsonDictionary = requires {
    typename T::key_type;
    typename T::mapped_type;
} && (std::is_same_v<typename T::key_type, std::string> || std::is_integral_v<typename T::key_type>);

// Integer types (bool and characters aside).
template <class T>
concept JsonInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                      !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t> &&
                      !std::is_same_v<T, wchar_t>;

// Whether a value of T can be none.
template <class T>
inline constexpr bool isNullable = std::is_pointer_v<T> || isOptional<T> || isSharedPtr<T>;

// Whether two ASCII names are equal in any letter case.
[[nodiscard]] inline bool equalsIgnoringCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The member of E named name in any letter case; none for any other text.
template <LumEngine::ReflectedEnum E>
[[nodiscard]] std::optional<E> enumByName(std::string_view name) {
    for (const auto& member : LumEngine::enumInfo<E>().members()) {
        if (equalsIgnoringCase(member.name, name)) return static_cast<E>(member.value);
    }
    return std::nullopt;
}

// The same; throws JsonSerializationException when there is none.
template <LumEngine::ReflectedEnum E>
[[nodiscard]] E enumFromName(const std::string& name) {
    if (const std::optional<E> member = enumByName<E>(name)) return *member;
    throw JsonSerializationException("Requested value '" + name + "' was not found.");
}

}  // namespace Brask::Quarvel::Serialization
