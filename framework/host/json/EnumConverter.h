#pragma once

#include <string>

#include "framework/foundation/EnumReflection.h"
#include "framework/host/json/JsonConverter.h"
#include "framework/host/json/JsonTraits.h"

namespace Brask::Quarvel::Serialization {

// An enumeration as a JSON string of its member's name, read back in any
// letter case. Registered nowhere by default.
template <LumEngine::ReflectedEnum E>
class EnumConverter final : public JsonConverter<E> {
public:
    void writeValue(JsonToken& writer, const E& value, const JsonSerializer&) const override {
        writer = LumEngine::enumName(value);
    }

    // Throws JsonSerializationException for another token or an unknown name.
    [[nodiscard]] E readValue(const JsonToken& reader, std::type_index, const E&, bool,
                              const JsonSerializer&) const override {
        if (!reader.is_string()) throwUnexpectedToken(reader, jsonTypeName<E>());
        return enumFromName<E>(reader.template get_ref<const std::string&>());
    }
};

}  // namespace Brask::Quarvel::Serialization
