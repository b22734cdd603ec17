#pragma once

#include <memory>
#include <utility>

#include "framework/foundation/Dynamic.h"
#include "framework/foundation/LumException.h"

namespace LumHost::UI {

// A value without a kind of its own in property maps (a colour, a pair, a
// list of texts) stored as a handle on an immutable copy.
template <class T>
[[nodiscard]] LumEngine::Dynamic boxed(T value) {
    return LumEngine::Dynamic(std::make_shared<const T>(std::move(value)));
}

// A copy of the value a `boxed` handle holds. Throws InvalidCastException for
// null or a value of another kind.
template <class T>
[[nodiscard]] T unboxed(const LumEngine::Dynamic& value) {
    const auto handle = value.as<std::shared_ptr<const T>>();
    if (!handle) throw LumEngine::InvalidCastException("null is no " + LumEngine::typeName<T>());
    return *handle;
}

}  // namespace LumHost::UI
