#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "platform/CloneMap.h"
#include "platform/Material.h"

namespace Platform {

// How `instantiate` copies one described field of a component: plain values
// by assignment; references to engine objects (and lists of them) through the
// clone map, so that references inside the copied tree point into the copy.
template <class M>
struct FieldCopy {
    static void copy(M& to, const M& from, const CloneMap& /*map*/) { to = from; }
};

template <std::derived_from<Object> T>
struct FieldCopy<std::shared_ptr<T>> {
    static void copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const CloneMap& map) { to = map.remap(from); }
};

template <std::derived_from<Object> T>
struct FieldCopy<std::weak_ptr<T>> {
    static void copy(std::weak_ptr<T>& to, const std::weak_ptr<T>& from, const CloneMap& map) {
        to = map.remap(from.lock());
    }
};

// A material is a value its holder owns: a copied widget draws with a copy,
// so that changing one copy's parameters leaves the others alone.
template <>
struct FieldCopy<std::shared_ptr<Material>> {
    static void copy(std::shared_ptr<Material>& to, const std::shared_ptr<Material>& from, const CloneMap& /*map*/) {
        to = from ? std::make_shared<Material>(*from) : nullptr;
    }
};

template <class E, class A>
struct FieldCopy<std::vector<E, A>> {
    static void copy(std::vector<E, A>& to, const std::vector<E, A>& from, const CloneMap& map) {
        to = from;
        if constexpr (!std::same_as<E, bool>) {
            for (std::size_t i = 0; i < from.size(); ++i) FieldCopy<E>::copy(to[i], from[i], map);
        }
    }
};

}  // namespace Platform
