#pragma once

#include <cstdint>
#include <string>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/ToText.h"

namespace LumHost::UI {

// The text a state control writes under "state": an enumeration's member
// name (a value no member has as its number), an int in decimal, anything
// else in its text form. Scene child names and sprite lists match it.
template <class T>
[[nodiscard]] std::string stateName(const T& state) {
    if constexpr (LumEngine::ReflectedEnum<T>) {
        return LumEngine::enumName(state);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return std::to_string(state);
    } else {
        return LumEngine::toText(state);
    }
}

}  // namespace LumHost::UI
