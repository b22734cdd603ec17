#pragma once

#include <gmpxx.h>

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Decimal.h"
#include "platform/Guid.h"
#include "platform/TimeSpan.h"
#include "platform/reflection/FieldDescriptor.h"
#include "platform/serialization/Array.h"
#include "platform/serialization/Dictionary.h"
#include "platform/serialization/NrbfFormat.h"

// How C++ member types map to the platform's types in a stream: primitives,
// char16_t (Char), text, big integers, DateTime, TimeSpan, Guid, Decimal,
// lists (std::vector), arrays (Platform::Array), dictionaries
// (tsl::ordered_map, in insertion order), described records and
// enumerations, std::optional of any of them for a member that may be null,
// and std::shared_ptr of a record for an object that may be shared (or, with
// LUM_DERIVED_RECORDS, of one of its derived classes).
namespace Platform::Nrbf {

template <class T>
inline constexpr bool isVector = false;
template <class U, class A>
inline constexpr bool isVector<std::vector<U, A>> = true;

template <class T>
inline constexpr bool isOptional = false;
template <class U>
inline constexpr bool isOptional<std::optional<U>> = true;

template <class T>
inline constexpr bool isArray = false;
template <class U>
inline constexpr bool isArray<Array<U>> = true;

template <class T>
inline constexpr bool isSharedPtr = false;
template <class U>
inline constexpr bool isSharedPtr<std::shared_ptr<U>> = true;

template <class T>
inline constexpr bool isDictionary = false;
template <class K, class V, class H, class E, class A, class C, class I>
inline constexpr bool isDictionary<tsl::ordered_map<K, V, H, E, A, C, I>> = true;

template <class T>
struct UnwrapOptional {
    using type = T;
};
template <class T>
struct UnwrapOptional<std::optional<T>> {
    using type = T;
};
// `T`, or the type an optional `T` holds.
template <class T>
using Unwrapped = typename UnwrapOptional<T>::type;

// `T` without an optional or shared pointer around it (the record a nullable
// slot holds).
template <class T>
struct HeldType {
    using type = T;
};
template <class T>
struct HeldType<std::optional<T>> {
    using type = typename HeldType<T>::type;
};
template <class T>
struct HeldType<std::shared_ptr<T>> {
    using type = std::remove_const_t<T>;
};
template <class T>
using Held = typename HeldType<T>::type;

template <class T>
inline constexpr bool isCharacterType =
    std::is_same_v<T, char> || std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
    std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

// bool, the sized integers and the two floating-point types.
template <class T>
concept PrimitiveMember = std::is_arithmetic_v<T> && !isCharacterType<T> && (sizeof(T) <= 8);

template <class T>
concept BigIntegerMember = std::is_same_v<T, mpz_class>;

// Values the stream holds as primitives of their own code: a UTF-16 unit
// (char16_t), DateTime, TimeSpan and Decimal (stored as its text).
template <class T>
concept SpecialPrimitive = std::is_same_v<T, char16_t> || std::is_same_v<T, DateTime> ||
                           std::is_same_v<T, TimeSpan> || std::is_same_v<T, Decimal>;

template <SpecialPrimitive T>
[[nodiscard]] constexpr PrimitiveType specialPrimitiveType() noexcept {
    if constexpr (std::is_same_v<T, char16_t>) return PrimitiveType::Char;
    if constexpr (std::is_same_v<T, DateTime>) return PrimitiveType::DateTime;
    if constexpr (std::is_same_v<T, TimeSpan>) return PrimitiveType::TimeSpan;
    if constexpr (std::is_same_v<T, Decimal>) return PrimitiveType::Decimal;
}

template <PrimitiveMember T>
[[nodiscard]] constexpr PrimitiveType primitiveTypeOf() noexcept {
    if constexpr (std::is_same_v<T, bool>) {
        return PrimitiveType::Boolean;
    } else if constexpr (std::is_same_v<T, float>) {
        return PrimitiveType::Single;
    } else if constexpr (std::is_same_v<T, double>) {
        return PrimitiveType::Double;
    } else if constexpr (std::is_signed_v<T>) {
        if constexpr (sizeof(T) == 1) return PrimitiveType::SByte;
        if constexpr (sizeof(T) == 2) return PrimitiveType::Int16;
        if constexpr (sizeof(T) == 4) return PrimitiveType::Int32;
        if constexpr (sizeof(T) == 8) return PrimitiveType::Int64;
    } else {
        if constexpr (sizeof(T) == 1) return PrimitiveType::Byte;
        if constexpr (sizeof(T) == 2) return PrimitiveType::UInt16;
        if constexpr (sizeof(T) == 4) return PrimitiveType::UInt32;
        if constexpr (sizeof(T) == 8) return PrimitiveType::UInt64;
    }
}

// A member type the serialiser can read and write.
template <class T>
inline constexpr bool isSerializable = [] {
    if constexpr (isOptional<T> || isVector<T> || isArray<T>) {
        return isSerializable<typename T::value_type>;
    } else if constexpr (isSharedPtr<T>) {
        return DescribedRecord<std::remove_const_t<typename T::element_type>>;
    } else if constexpr (isDictionary<T>) {
        return isSerializable<typename T::key_type> && isSerializable<typename T::mapped_type>;
    } else {
        return PrimitiveMember<T> || SpecialPrimitive<T> || std::is_same_v<T, std::string> || BigIntegerMember<T> ||
               std::is_same_v<T, Guid> || DescribedEnum<T> || DescribedRecord<T>;
    }
}();

// Whether values of `T` are written in place (structs, enumerations, big
// integers, primitives) rather than as objects of their own.
template <class T>
[[nodiscard]] constexpr bool writtenInPlace() noexcept {
    if constexpr (isOptional<T>) {
        return writtenInPlace<typename T::value_type>();
    } else if constexpr (DescribedRecord<T>) {
        return descriptorOf<T>().kind == TypeKind::Value;
    } else {
        return PrimitiveMember<T> || SpecialPrimitive<T> || BigIntegerMember<T> || std::is_same_v<T, Guid> ||
               DescribedEnum<T>;
    }
}

// The library of `T` as the stream names it.
template <class T>
[[nodiscard]] constexpr std::string_view libraryOf() noexcept {
    if constexpr (isOptional<T> || isArray<T>) {
        return libraryOf<typename T::value_type>();
    } else if constexpr (isSharedPtr<T>) {
        return libraryOf<std::remove_const_t<typename T::element_type>>();
    } else if constexpr (DescribedRecord<T> || DescribedEnum<T>) {
        return descriptorOf<T>().library;
    } else if constexpr (BigIntegerMember<T>) {
        return kNumericsLibrary;
    } else {
        return kCoreLibrary;
    }
}

template <class T>
const std::string& typeName();

// "Name, Library" as generic arguments spell it.
template <class T>
[[nodiscard]] const std::string& qualifiedTypeName() {
    static const std::string name = typeName<T>() + ", " + std::string(libraryOf<T>());
    return name;
}

// The platform's full name of `T`: "System.Int32", "Game.TowerInfo",
// "System.Collections.Generic.List`1[[Game.TowerInfo, Assembly, ...]]".
template <class T>
[[nodiscard]] const std::string& typeName() {
    static_assert(isSerializable<T>, "member type has no stream form: describe it with LUM_RECORD");
    static const std::string name = [] {
        if constexpr (isOptional<T>) {
            return typeName<typename T::value_type>();
        } else if constexpr (isSharedPtr<T>) {
            return typeName<std::remove_const_t<typename T::element_type>>();
        } else if constexpr (isVector<T>) {
            return std::string(kListClassPrefix) + qualifiedTypeName<typename T::value_type>() + "]]";
        } else if constexpr (isArray<T>) {
            return typeName<typename T::value_type>() + "[]";
        } else if constexpr (isDictionary<T>) {
            return std::string(kDictionaryClassPrefix) + qualifiedTypeName<typename T::key_type>() + "],[" +
                   qualifiedTypeName<typename T::mapped_type>() + "]]";
        } else if constexpr (PrimitiveMember<T>) {
            return std::string(primitiveClassName(primitiveTypeOf<T>()));
        } else if constexpr (SpecialPrimitive<T>) {
            return std::string(primitiveClassName(specialPrimitiveType<T>()));
        } else if constexpr (std::is_same_v<T, Guid>) {
            return std::string(Guid::fullName);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return std::string(kStringClass);
        } else if constexpr (BigIntegerMember<T>) {
            return std::string(kBigIntegerClass);
        } else {
            return std::string(descriptorOf<T>().className);
        }
    }();
    return name;
}

// `name` with the library parts of its generic arguments left out:
// "List`1[[A.B, Lib, Version=1.0]]" becomes "List`1[[A.B]]". Class names are
// matched in this form, so versions of libraries do not matter.
[[nodiscard]] std::string bareTypeName(std::string_view name);

// The bare name of `T` (see bareTypeName).
template <class T>
[[nodiscard]] const std::string& bareTypeNameOf() {
    static const std::string name = bareTypeName(typeName<T>());
    return name;
}

// The class name after its namespace and generic arguments' libraries:
// "System.Collections.Generic.List`1[[Fixture.Item, gen]]" is "List`1[[Item]]",
// "Brask.Quarvel.Slot[]" is "Slot[]". Records are bound by this name, so
// streams that other tools wrote under other namespaces or libraries read.
[[nodiscard]] std::string simpleTypeName(std::string_view name);

// The simple name of `T` (see simpleTypeName).
template <class T>
[[nodiscard]] const std::string& simpleTypeNameOf() {
    static const std::string name = simpleTypeName(typeName<T>());
    return name;
}

}  // namespace Platform::Nrbf
