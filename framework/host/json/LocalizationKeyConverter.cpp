/*
 * Writes a localization key as its bare key text and reads it back through stringOrNull, which
 * refuses other kinds. Neither direction uses the serializer, and reading ignores the requested
 * type and any existing value.
 */
#include "framework/host/json/LocalizationKeyConverter.h"

namespace Brask::Quarvel::Serialization {

void LocalizationKeyConverter::writeValue(JsonToken& writer, const LocalizationKey& value,
                                          const JsonSerializer&) const {
    writer = value.key;
}

LocalizationKeyConverter::LocalizationKey LocalizationKeyConverter::readValue(const JsonToken& reader,
                                                                              std::type_index,
                                                                              const LocalizationKey&, bool,
                                                                              const JsonSerializer&) const {
    const std::string* text = stringOrNull(reader, LocalizationKey::fullName);
    // The text is copied because the pointer refers into reader.
    return LocalizationKey(text != nullptr ? *text : std::string());
}

}  // namespace Brask::Quarvel::Serialization
