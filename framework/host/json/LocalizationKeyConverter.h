#pragma once

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/host/json/JsonConverter.h"

namespace Brask::Quarvel::Serialization {

// A localization key as a JSON string of its key text; null reads as the
// empty key.
class LocalizationKeyConverter final : public JsonConverter<LumEngine::datastructure::LocalizationKey> {
public:
    using LocalizationKey = LumEngine::datastructure::LocalizationKey;

    void writeValue(JsonToken& writer, const LocalizationKey& value, const JsonSerializer& serializer) const override;
    // Throws JsonSerializationException for a token other than a string or null.
    [[nodiscard]] LocalizationKey readValue(const JsonToken& reader, std::type_index objectType,
                                            const LocalizationKey& existingValue, bool hasExistingValue,
                                            const JsonSerializer& serializer) const override;
};

}  // namespace Brask::Quarvel::Serialization
