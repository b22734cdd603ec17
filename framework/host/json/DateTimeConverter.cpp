#include "framework/host/json/DateTimeConverter.h"

#include <cstdint>

#include "framework/foundation/LumException.h"
#include "framework/host/time/SynchronizedTime.h"

namespace Brask::Quarvel::Serialization {

void DateTimeConverter::writeValue(JsonToken& writer, const Platform::DateTime& value, const JsonSerializer&) const {
    writer = value.toUnixTimeMilliseconds();
}

Platform::DateTime DateTimeConverter::readValue(const JsonToken& reader, std::type_index, const Platform::DateTime&,
                                                bool, const JsonSerializer&) const {
    if (!reader.is_number_integer() && !reader.is_number_unsigned())
        throwUnexpectedToken(reader, Platform::DateTime::fullName);
    if (reader.is_number_unsigned() && reader.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        throw JsonSerializationException("Unix timestamp out of range: " + reader.dump());
    try {
        return SynchronizedTime::parseUnixTimestampToLocalTime(reader.get<std::int64_t>());
    } catch (const LumEngine::ArgumentOutOfRangeException& e) {
        throw JsonSerializationException(e.message());
    }
}

}  // namespace Brask::Quarvel::Serialization
