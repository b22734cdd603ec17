#include "framework/host/json/GuidConverter.h"

namespace Brask::Quarvel::Serialization {

void GuidConverter::writeValue(JsonToken& writer, const Platform::Guid& value, const JsonSerializer&) const {
    writer = value.toString();
}

Platform::Guid GuidConverter::readValue(const JsonToken& reader, std::type_index, const Platform::Guid&, bool,
                                        const JsonSerializer&) const {
    const std::string* text = stringOrNull(reader, Platform::Guid::fullName);
    if (text == nullptr || text->empty()) return Platform::Guid();
    const auto guid = Platform::Guid::tryParse(*text);
    if (!guid) throw JsonSerializationException("Unrecognized Guid format: '" + *text + "'.");
    return *guid;
}

}  // namespace Brask::Quarvel::Serialization
