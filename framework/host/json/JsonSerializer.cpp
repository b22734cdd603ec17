#include "framework/host/json/JsonSerializer.h"

namespace Brask::Quarvel::Serialization {

namespace {

// The deepest nesting of arrays and objects in text, strings skipped.
[[nodiscard]] std::size_t nesting(std::string_view text) noexcept {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

JsonSerializer::JsonSerializer(JsonConverters converters, NullValueHandling nullValueHandling)
    : converters_(std::move(converters)), nullValueHandling_(nullValueHandling) {}

const IJsonConverter* JsonSerializer::converterFor(std::type_index type) const noexcept {
    for (const auto& converter : converters_) {
        if (converter && converter->CanConvert(type)) return converter.get();
    }
    return nullptr;
}

std::string JsonSerializer::dump(const JsonToken& token) {
    return token.dump(-1, ' ', false, JsonToken::error_handler_t::replace);
}

JsonToken JsonSerializer::parse(std::string_view text) {
    // Reading and copying values recurse; a hostile nesting must not exhaust the stack.
    if (nesting(text) > kMaxDepth) throw JsonSerializationException("JSON nests too deep.");
    try {
        return JsonToken::parse(text);
    } catch (const JsonToken::exception& e) {
        std::string_view message = e.what();
        if (const auto bracket = message.find("] "); message.starts_with("[") && bracket != std::string_view::npos)
            message.remove_prefix(bracket + 2);
        throw JsonSerializationException(std::string(message));
    }
}

std::string JsonSerializer::withPath(const std::string& message, const Path& path) {
    if (path.empty()) return message;
    std::string joined;
    for (const auto& segment : path) joined += segment;
    if (joined.starts_with('.')) joined.erase(0, 1);
    return message + " Path '" + joined + "'.";
}

JsonToken JsonSerializer::floatingToken(double value) {
    if (std::isnan(value)) return JsonToken("NaN");
    if (std::isinf(value)) return JsonToken(value > 0 ? "Infinity" : "-Infinity");
    return JsonToken(value);
}

bool JsonSerializer::readFloating(const JsonToken& token, double& out) {
    if (token.is_number()) {
        out = token.get<double>();
        return true;
    }
    if (!token.is_string()) return false;
    const auto& text = token.get_ref<const std::string&>();
    if (text == "NaN") {
        out = std::numeric_limits<double>::quiet_NaN();
    } else if (text == "Infinity") {
        out = std::numeric_limits<double>::infinity();
    } else if (text == "-Infinity") {
        out = -std::numeric_limits<double>::infinity();
    } else {
        return false;
    }
    return true;
}

void JsonSerializer::throwNoForm(const std::string& typeName) {
    throw JsonSerializationException("No JSON form for " + typeName + ": describe it or register a converter.");
}

}  // namespace Brask::Quarvel::Serialization
