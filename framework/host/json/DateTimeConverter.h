#pragma once

#include "framework/host/json/JsonConverter.h"
#include "platform/DateTime.h"

namespace Brask::Quarvel::Serialization {

// A date and time as a JSON number of milliseconds since the Unix epoch of
// its UTC instant (an unspecified time counts as local); read back as local
// time, so the instant survives the round trip to the millisecond.
class DateTimeConverter final : public JsonConverter<Platform::DateTime> {
public:
    void writeValue(JsonToken& writer, const Platform::DateTime& value, const JsonSerializer& serializer) const override;
    // Throws JsonSerializationException for a token other than an integer, or
    // a time outside years 1 to 9999.
    [[nodiscard]] Platform::DateTime readValue(const JsonToken& reader, std::type_index objectType,
                                               const Platform::DateTime& existingValue, bool hasExistingValue,
                                               const JsonSerializer& serializer) const override;
};

}  // namespace Brask::Quarvel::Serialization
