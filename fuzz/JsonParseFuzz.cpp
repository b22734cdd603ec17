// Fuzz target for the JSON reader: any bytes either parse or are refused
// with JsonSerializationException; a parsed value's text parses again and
// writes the same text (the reader and writer agree on what they accept).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/host/json/JsonSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Brask::Quarvel::Serialization::JsonSerializer;
    std::string text;
    try {
        text = JsonSerializer::dump(JsonSerializer::parse(std::string_view(reinterpret_cast<const char*>(data), size)));
    } catch (const Brask::Quarvel::Serialization::JsonSerializationException&) {
        return 0;
    }
    if (JsonSerializer::dump(JsonSerializer::parse(text)) != text) std::abort();
    return 0;
}
