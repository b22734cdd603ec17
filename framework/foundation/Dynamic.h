#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"
#include "framework/foundation/TypeName.h"

namespace LumEngine {

namespace detail {

template <class T>
struct IsSharedHandle : std::false_type {};
template <class T>
struct IsSharedHandle<std::shared_ptr<T>> : std::true_type {
    using element = T;
};

// What a handle knows of the type it was made from.
struct DynamicHandleType {
    const std::type_info* type;  // of the unqualified pointee
    bool isConst;
    std::string (*name)();
    std::string (*text)(const void* object);
    // Throws the object as a typed pointer, so a handler for any public base
    // class catches it: the one portable way to reach a base from erased type.
    void (*throwPointer)(const void* object);
};

template <class T>
std::string dynamicHandleName() {
    return typeName<T>();
}

template <class T>
std::string dynamicHandleText(const void* object) {
    if constexpr (Textual<T>) {
        return toText(*static_cast<const T*>(object));
    } else {
        return typeName<T>();
    }
}

template <class T>
[[noreturn]] void dynamicHandleThrow(const void* object) {
    if constexpr (std::is_const_v<T>) {
        throw static_cast<const T*>(object);
    } else {
        throw const_cast<T*>(static_cast<const T*>(object));
    }
}

template <class T>
inline const DynamicHandleType dynamicHandleType{&typeid(std::remove_const_t<T>), std::is_const_v<T>,
                                                 &dynamicHandleName<std::remove_const_t<T>>,
                                                 &dynamicHandleText<std::remove_const_t<T>>, &dynamicHandleThrow<T>};

template <class T>
inline constexpr bool alwaysFalse = false;

}  // namespace detail

// The one dynamic value of the framework (the values of property maps): null,
// a bool, a 32- or 64-bit integer, a float, a double, a text, or a shared
// handle on an object of any type (callbacks, sequences, maps, registrations,
// assets, colours). A value type: copies are equal, values and texts compare
// by value (NaN equals NaN, as the platform's object equality has it),
// handles by the identity of their object. Kinds never mix: 1 as Int32 and 1
// as Int64 are different values, and `as` reads exactly the kind stored.
class Dynamic {
public:
    LUM_NESTED_ENUM(Kind, std::int32_t, Null, Bool, Int32, Int64, Float, Double, Text, Handle)

    // Null.
    Dynamic() noexcept = default;
    Dynamic(std::nullptr_t) noexcept {}  // NOLINT: implicit, like assigning null
    Dynamic(bool value) noexcept : value_(value) {}  // NOLINT: implicit boxing
    // Integers of up to 32 bits are Int32, wider ones Int64.
    template <std::integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, char> && !std::same_as<I, char8_t> &&
                 !std::same_as<I, char16_t> && !std::same_as<I, char32_t> && !std::same_as<I, wchar_t>)
    Dynamic(I value) noexcept  // NOLINT: implicit boxing
    {
        if constexpr ((std::is_signed_v<I> && sizeof(I) <= 4) || (std::is_unsigned_v<I> && sizeof(I) < 4)) {
            value_ = static_cast<std::int32_t>(value);
        } else if constexpr (std::is_signed_v<I>) {
            value_ = static_cast<std::int64_t>(value);
        } else {
            static_assert(detail::alwaysFalse<I>, "an unsigned integer of 32 bits or more: store it as std::int64_t");
        }
    }
    Dynamic(char) = delete;
    Dynamic(float value) noexcept : value_(value) {}   // NOLINT: implicit boxing
    Dynamic(double value) noexcept : value_(value) {}  // NOLINT: implicit boxing
    Dynamic(std::string text) noexcept : value_(std::move(text)) {}  // NOLINT: implicit boxing
    Dynamic(std::string_view text) : value_(std::string(text)) {}    // NOLINT: implicit boxing
    // A null C string is null.
    Dynamic(const char* text) {  // NOLINT: implicit boxing
        if (text != nullptr) value_ = std::string(text);
    }
    // An empty handle is null.
    template <class T>
    Dynamic(std::shared_ptr<T> object) noexcept  // NOLINT: implicit boxing
    {
        if (!object) return;
        const void* identity = nullptr;
        if constexpr (std::is_polymorphic_v<T>) {
            identity = dynamic_cast<const void*>(object.get());
        } else {
            identity = object.get();
        }
        value_ = HandleValue{std::shared_ptr<const void>(std::move(object)), identity, &detail::dynamicHandleType<T>};
    }

    [[nodiscard]] Kind kind() const noexcept { return static_cast<Kind>(value_.index()); }
    [[nodiscard]] bool isNull() const noexcept { return kind() == Kind::Null; }

    // Whether the value can be read as T: T is bool, std::int32_t,
    // std::int64_t, float, double, std::string or std::shared_ptr<X>; a handle
    // reads as a shared_ptr to its own type or any public base of it (a handle
    // on a const object only as a pointer to const). Null is no T.
    template <class T>
    [[nodiscard]] bool is() const {
        if constexpr (detail::IsSharedHandle<T>::value) {
            return isNull() ? false : static_cast<bool>(handleAs<typename detail::IsSharedHandle<T>::element>());
        } else {
            return std::holds_alternative<T>(value_);
        }
    }

    // The value as T (see `is`). Null reads as an empty shared_ptr. Throws
    // InvalidCastException naming both types for any other mismatch.
    template <class T>
    [[nodiscard]] T as() const {
        if constexpr (detail::IsSharedHandle<T>::value) {
            if (isNull()) return T();
            T object = handleAs<typename detail::IsSharedHandle<T>::element>();
            if (!object) throwCast(typeName<typename detail::IsSharedHandle<T>::element>());
            return object;
        } else {
            static_assert(std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t> ||
                              std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string>,
                          "Dynamic holds bool, std::int32_t, std::int64_t, float, double, std::string or shared_ptr");
            if (const T* held = std::get_if<T>(&value_)) return *held;
            throwCast(typeName<T>());
        }
    }

    // The kit's text form: "null", "True"/"False", plain integers, float and
    // double in their general forms, the text itself, and for a handle its
    // object's text form (its type name when it has none).
    [[nodiscard]] std::string toString() const;

    // Equal hashes for equal values.
    [[nodiscard]] std::int32_t hashCode() const;

    [[nodiscard]] friend bool operator==(const Dynamic& x, const Dynamic& y) { return x.equals(y); }

private:
    struct HandleValue {
        std::shared_ptr<const void> object;
        const void* identity;
        const detail::DynamicHandleType* type;
    };

    // The handle as shared_ptr<X>, empty when it is no X.
    template <class X>
    [[nodiscard]] std::shared_ptr<X> handleAs() const {
        const HandleValue* handle = std::get_if<HandleValue>(&value_);
        if (handle == nullptr) return nullptr;
        if (handle->type->isConst && !std::is_const_v<X>) return nullptr;
        using Plain = std::remove_const_t<X>;
        if (*handle->type->type == typeid(Plain)) {
            return std::shared_ptr<X>(handle->object, static_cast<X*>(const_cast<void*>(handle->object.get())));
        }
        if constexpr (std::is_class_v<Plain>) {
            try {
                handle->type->throwPointer(handle->object.get());
            } catch (const Plain* base) {
                return std::shared_ptr<X>(handle->object, const_cast<X*>(base));
            } catch (...) {
                return nullptr;
            }
        }
        return nullptr;
    }

    [[nodiscard]] bool equals(const Dynamic& other) const;
    [[nodiscard]] std::string heldTypeName() const;
    [[noreturn]] void throwCast(const std::string& target) const;

    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, HandleValue> value_;
};

}  // namespace LumEngine

template <>
struct std::hash<LumEngine::Dynamic> {
    std::size_t operator()(const LumEngine::Dynamic& value) const {
        return static_cast<std::uint32_t>(value.hashCode());
    }
};
