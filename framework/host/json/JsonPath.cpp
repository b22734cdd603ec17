#include "framework/host/json/JsonPath.h"

#include <charconv>
#include <cstddef>
#include <string>

#include "framework/host/json/JsonSerializationException.h"

namespace Brask::Quarvel::Serialization {

namespace {

[[noreturn]] void badPath(std::string_view path) {
    throw JsonSerializationException("Unexpected character while parsing path: '" + std::string(path) + "'.");
}

[[nodiscard]] const JsonToken* member(const JsonToken* token, const std::string& name) {
    if (token == nullptr || !token->is_object()) return nullptr;
    const auto it = token->find(name);
    return it == token->end() ? nullptr : &*it;
}

}  // namespace

const JsonToken* selectToken(const JsonToken& root, std::string_view path) {
    const JsonToken* token = &root;
    std::size_t i = 0;
    if (path.starts_with('$')) i = 1;
    bool first = true;
    while (i < path.size()) {
        const char c = path[i];
        if (c == '[') {
            const std::size_t close = path.find(']', i);
            if (close == std::string_view::npos) badPath(path);
            std::string_view inside = path.substr(i + 1, close - i - 1);
            if (inside.size() >= 2 && (inside.front() == '\'' || inside.front() == '"') && inside.back() == inside.front()) {
                token = member(token, std::string(inside.substr(1, inside.size() - 2)));
            } else {
                std::size_t index = 0;
                const auto [end, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
                if (inside.empty() || ec != std::errc() || end != inside.data() + inside.size()) badPath(path);
                token = token != nullptr && token->is_array() && index < token->size() ? &(*token)[index] : nullptr;
            }
            i = close + 1;
        } else {
            if (c == '.') {
                ++i;
            } else if (!first) {
                badPath(path);
            }
            const std::size_t end = path.find_first_of(".[", i);
            const std::string_view name = path.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
            if (name.empty()) badPath(path);
            token = member(token, std::string(name));
            i = end == std::string_view::npos ? path.size() : end;
        }
        first = false;
    }
    return token;
}

}  // namespace Brask::Quarvel::Serialization
