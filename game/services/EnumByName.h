#pragma once

#include <optional>
#include <string_view>

#include "framework/foundation/EnumReflection.h"
#include "framework/host/json/JsonTraits.h"

namespace Brask::Quarvel {

// The member of E named name in any letter case; none for any other text.
template <LumEngine::ReflectedEnum E>
[[nodiscard]] std::optional<E> enumByName(std::string_view name) {
    for (const auto& member : LumEngine::enumInfo<E>().members()) {
        if (Serialization::equalsIgnoringCase(member.name, name)) return static_cast<E>(member.value);
    }
    return std::nullopt;
}

}  // namespace Brask::Quarvel
