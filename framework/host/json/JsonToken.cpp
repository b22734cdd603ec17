/*
 * Gives JSON tokens the kind names used in error messages and rejects tokens of an unexpected
 * kind. stringOrNull does the checking and hands a mismatch to throwUnexpectedToken, which builds
 * its message from tokenKind.
 */
#include "framework/host/json/JsonToken.h"

#include "framework/host/json/JsonSerializationException.h"

namespace Brask::Quarvel::Serialization {

std::string_view tokenKind(const JsonToken& token) noexcept {
    switch (token.type()) {
        case JsonToken::value_t::null:
        case JsonToken::value_t::discarded: return "Null";
        case JsonToken::value_t::boolean: return "Boolean";
        // Signed and unsigned integers share one name, so 5 and -5 are both "Integer", while 5.0
        // is "Float".
        case JsonToken::value_t::number_integer:
        case JsonToken::value_t::number_unsigned: return "Integer";
        case JsonToken::value_t::number_float: return "Float";
        case JsonToken::value_t::string: return "String";
        case JsonToken::value_t::object: return "StartObject";
        case JsonToken::value_t::array: return "StartArray";
        case JsonToken::value_t::binary: return "Bytes";
    }
    return "Null";
}

void throwUnexpectedToken(const JsonToken& token, std::string_view typeName) {
    throw JsonSerializationException("Unexpected token " + std::string(tokenKind(token)) + " when reading " +
                                     std::string(typeName) + ".");
}

const std::string* stringOrNull(const JsonToken& token, std::string_view typeName) {
    if (token.is_null()) return nullptr;
    if (!token.is_string()) throwUnexpectedToken(token, typeName);
    // The pointer refers to the string inside token, so it is usable only while that token lives
    // unchanged.
    return token.get_ptr<const std::string*>();
}

}  // namespace Brask::Quarvel::Serialization
