#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "framework/foundation/pooling/IPoolObject.h"

namespace LumEngine::pooling {

// An untyped, strong reference to a pooled object: what the untyped pool
// interface takes and gives, so an object can return itself to a pool whose
// element type it does not know. Any std::shared_ptr converts to it.
class PoolObjectRef {
public:
    PoolObjectRef() noexcept = default;
    PoolObjectRef(std::nullptr_t) noexcept {}  // NOLINT: null converts implicitly

    template <class U>
        requires(!std::is_const_v<U>)
    PoolObjectRef(std::shared_ptr<U> object) noexcept  // NOLINT: any object converts implicitly
        : type_(&typeid(U)) {
        if constexpr (std::is_convertible_v<U*, IPoolObject*>) poolObject_ = object;
        object_ = std::move(object);
    }

    [[nodiscard]] explicit operator bool() const noexcept { return object_ != nullptr; }

    // The object as a T, or null. It is a T when it was given as a T, or when
    // it was given as an IPoolObject (or a type derived from one) whose object
    // is also a T; other types are matched exactly.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> as() const {
        if (!object_) return nullptr;
        if (*type_ == typeid(T)) return std::static_pointer_cast<T>(object_);
        if constexpr (std::is_class_v<T>) {
            if (poolObject_) return std::dynamic_pointer_cast<T>(poolObject_);
        }
        return nullptr;
    }

    // Same object (or both null).
    [[nodiscard]] friend bool operator==(const PoolObjectRef& a, const PoolObjectRef& b) noexcept {
        return a.object_ == b.object_;
    }

private:
    std::shared_ptr<void> object_;
    std::shared_ptr<IPoolObject> poolObject_;  // set when the object is an IPoolObject
    const std::type_info* type_ = &typeid(void);
};

}  // namespace LumEngine::pooling
