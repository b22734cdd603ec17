#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "platform/CloneMap.h"
#include "platform/FieldCopy.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Platform {

class Component;

// What `instantiate` knows of a component class: how to make an empty one
// and how to copy its described fields (LUM_RECORD on the class; public
// members of the class itself). Recorded for every class the first time a
// component of it is added, so any component can be copied; a class without
// a public default constructor cannot be, and one without a descriptor
// copies no fields.
struct ComponentType {
    std::type_index type;
    std::function<std::shared_ptr<Component>()> create;  // empty without a default constructor
    std::function<void(const Component& from, Component& to, const CloneMap& map)> copyFields;
};

namespace detail {

void recordComponentType(ComponentType type);

template <class T>
ComponentType makeComponentType() {
    ComponentType type{typeid(T), {}, [](const Component&, Component&, const CloneMap&) {}};
    if constexpr (std::is_default_constructible_v<T>) {
        type.create = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
    }
    if constexpr (DescribedRecord<T>) {
        type.copyFields = [](const Component& from, Component& to, const CloneMap& map) {
            const T& source = static_cast<const T&>(from);
            T& target = static_cast<T&>(to);
            forEachField<T>([&](const auto& field) {
                using Member = typename std::remove_cvref_t<decltype(field)>::member_type;
                FieldCopy<Member>::copy(target.*(field.member), source.*(field.member), map);
            });
        };
    }
    return type;
}

template <class T>
void noteComponentType() {
    static const bool noted = (recordComponentType(makeComponentType<T>()), true);
    (void)noted;
}

}  // namespace detail

}  // namespace Platform
