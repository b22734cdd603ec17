#pragma once

#include "framework/host/json/JsonConverter.h"
#include "platform/Guid.h"

namespace Brask::Quarvel::Serialization {

// A GUID as a JSON string of its "d" text; null or "" reads as the empty GUID.
class GuidConverter final : public JsonConverter<Platform::Guid> {
public:
    void writeValue(JsonToken& writer, const Platform::Guid& value, const JsonSerializer& serializer) const override;
    // Throws JsonSerializationException for another token or a text that is no GUID.
    [[nodiscard]] Platform::Guid readValue(const JsonToken& reader, std::type_index objectType,
                                           const Platform::Guid& existingValue, bool hasExistingValue,
                                           const JsonSerializer& serializer) const override;
};

}  // namespace Brask::Quarvel::Serialization
