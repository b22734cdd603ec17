#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Brask::Quarvel::Serialization {

// One JSON value of any kind; objects keep their members in order.
using JsonToken = nlohmann::ordered_json;
// A JSON object read as a dictionary from text to any JSON value, in order.
using JsonObject = nlohmann::ordered_map<std::string, JsonToken>;

// The reader's name of a token's kind: "Null", "Boolean", "Integer",
// "Float", "String", "StartObject", "StartArray" (or "Bytes").
[[nodiscard]] std::string_view tokenKind(const JsonToken& token) noexcept;

// Throws JsonSerializationException "Unexpected token {kind} when reading {type}."
[[noreturn]] void throwUnexpectedToken(const JsonToken& token, std::string_view typeName);

// The token's string, or nothing for null; any other kind is unexpected
// when reading typeName.
[[nodiscard]] const std::string* stringOrNull(const JsonToken& token, std::string_view typeName);

}  // namespace Brask::Quarvel::Serialization
