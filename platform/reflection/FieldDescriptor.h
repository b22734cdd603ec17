#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Platform {

// How the platform stores a record type: a class is one object that others
// reference (and may be null); a struct is written in place wherever it occurs.
enum class TypeKind { Reference, Value };

// One described field: its name as stored and the member it maps to.
template <class Owner, class Member>
struct FieldDescriptor {
    using owner_type = Owner;
    using member_type = Member;

    std::string_view name;
    Member Owner::*member;
};

// The fields of a record type in declaration order, with the platform's full
// class name and the library (assembly) name that holds it.
template <class T, class... Members>
struct RecordDescriptor {
    using type = T;
    static constexpr std::size_t fieldCount = sizeof...(Members);

    std::string_view className;
    std::string_view library;
    TypeKind kind;
    std::tuple<FieldDescriptor<T, Members>...> fields;
};

// An enumeration's full class name and library; its value is stored as the
// underlying integer.
template <class E>
struct EnumDescriptor {
    using type = E;

    std::string_view className;
    std::string_view library;
};

// A field of `T` stored under `name`; the member may be one that `T`
// inherits from a base class.
template <class T, class Member, class Owner>
    requires std::is_base_of_v<Owner, T>
[[nodiscard]] constexpr FieldDescriptor<T, Member> makeField(std::string_view name, Member Owner::*member) {
    return {name, static_cast<Member T::*>(member)};
}

// The record classes derived from a base record class that a stream may hold
// where the base is declared (see LUM_DERIVED_RECORDS).
template <class Base, class... Derived>
    requires(std::is_base_of_v<Base, Derived> && ...)
struct DerivedRecords {
    using base = Base;
};

template <class T, class... Members>
[[nodiscard]] constexpr RecordDescriptor<T, Members...> makeRecordDescriptor(
    TypeKind kind, std::string_view className, std::string_view library,
    FieldDescriptor<T, Members>... fields) {
    return {className, library, kind, std::tuple<FieldDescriptor<T, Members>...>(fields...)};
}

namespace detail {
template <class D>
inline constexpr bool isRecordDescriptor = false;
template <class T, class... Members>
inline constexpr bool isRecordDescriptor<RecordDescriptor<T, Members...>> = true;
}  // namespace detail

// A type described with LUM_RECORD or LUM_VALUE_RECORD (found by
// argument-dependent look-up in the type's own namespace).
template <class T>
concept DescribedRecord = requires {
    lumDescribe(std::type_identity<T>{});
} && detail::isRecordDescriptor<decltype(lumDescribe(std::type_identity<T>{}))>;

// An enumeration described with LUM_ENUM_RECORD.
template <class T>
concept DescribedEnum = std::is_enum_v<T> && requires {
    { lumDescribe(std::type_identity<T>{}) } -> std::same_as<EnumDescriptor<T>>;
};

namespace detail {
template <class D>
inline constexpr bool isDerivedRecords = false;
template <class Base, class... Derived>
inline constexpr bool isDerivedRecords<DerivedRecords<Base, Derived...>> = true;
}  // namespace detail

// A record class whose derived classes are registered with LUM_DERIVED_RECORDS.
template <class T>
concept HasDerivedRecords =
    requires { lumDerived(std::type_identity<T>{}); } && detail::isDerivedRecords<decltype(lumDerived(std::type_identity<T>{}))>;

// The descriptor of a described record or enumeration.
template <class T>
    requires DescribedRecord<T> || DescribedEnum<T>
[[nodiscard]] constexpr auto descriptorOf() {
    return lumDescribe(std::type_identity<T>{});
}

// Calls `fn(field)` for every field of `T`, in declaration order.
template <DescribedRecord T, class Fn>
constexpr void forEachField(Fn&& fn) {
    std::apply([&fn](const auto&... field) { (fn(field), ...); }, descriptorOf<T>().fields);
}

}  // namespace Platform

// A macro only because the field names must come from the member tokens
// themselves; everything else is the templates above.
#define LUM_DETAIL_PARENS ()
#define LUM_DETAIL_EXPAND(...) LUM_DETAIL_EXPAND3(LUM_DETAIL_EXPAND3(LUM_DETAIL_EXPAND3(LUM_DETAIL_EXPAND3(__VA_ARGS__))))
#define LUM_DETAIL_EXPAND3(...) LUM_DETAIL_EXPAND2(LUM_DETAIL_EXPAND2(LUM_DETAIL_EXPAND2(LUM_DETAIL_EXPAND2(__VA_ARGS__))))
#define LUM_DETAIL_EXPAND2(...) LUM_DETAIL_EXPAND1(LUM_DETAIL_EXPAND1(LUM_DETAIL_EXPAND1(LUM_DETAIL_EXPAND1(__VA_ARGS__))))
#define LUM_DETAIL_EXPAND1(...) __VA_ARGS__
#define LUM_DETAIL_FIELDS(Type, ...) __VA_OPT__(LUM_DETAIL_EXPAND(LUM_DETAIL_FIELDS_NEXT(Type, __VA_ARGS__)))
#define LUM_DETAIL_FIELDS_NEXT(Type, first, ...) \
    , ::Platform::makeField<Type>(#first, &Type::first) __VA_OPT__(LUM_DETAIL_FIELDS_AGAIN LUM_DETAIL_PARENS(Type, __VA_ARGS__))
#define LUM_DETAIL_FIELDS_AGAIN() LUM_DETAIL_FIELDS_NEXT

#define LUM_DETAIL_RECORD(Kind, Type, className, library, ...)                                       \
    [[maybe_unused]] constexpr auto lumDescribe(std::type_identity<Type>) {                          \
        return ::Platform::makeRecordDescriptor<Type>(::Platform::TypeKind::Kind, className, library \
                                                          LUM_DETAIL_FIELDS(Type, __VA_ARGS__));     \
    }

// Describes a class-like record: LUM_RECORD(Type, "Full.Class.Name", "Library, Version=...",
// field1, field2, ...), fields in declaration order. Place it after the type, in the
// type's namespace.
#define LUM_RECORD(Type, className, library, ...) LUM_DETAIL_RECORD(Reference, Type, className, library, __VA_ARGS__)

// The same for a struct-like record (stored in place, never null).
#define LUM_VALUE_RECORD(Type, className, library, ...) \
    LUM_DETAIL_RECORD(Value, Type, className, library, __VA_ARGS__)

// Registers the record classes derived from `Base` that a stream may hold
// where a `Base` is declared (as std::shared_ptr<Base>): LUM_DERIVED_RECORDS(Base,
// Derived1, Derived2). Each derived class is described on its own, its
// inherited fields named as the platform names them. Place it after the
// types, in their namespace.
#define LUM_DERIVED_RECORDS(Base, ...)                                                                   \
    [[maybe_unused]] constexpr ::Platform::DerivedRecords<Base, __VA_ARGS__> lumDerived(std::type_identity<Base>) { \
        return {};                                                                                        \
    }

// Describes an enumeration: LUM_ENUM_RECORD(Type, "Full.Enum.Name", "Library, ...").
#define LUM_ENUM_RECORD(Type, className, library)                                               \
    [[maybe_unused]] constexpr ::Platform::EnumDescriptor<Type> lumDescribe(std::type_identity<Type>) { \
        return {className, library};                                                            \
    }
