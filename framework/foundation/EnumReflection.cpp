/*
 * Turns the source text of an enumerator list into name and value pairs, then answers lookups in
 * both directions by scanning them in declaration order. The constructor uses the name lookup
 * itself while it is still filling the list.
 */
#include "framework/foundation/EnumReflection.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace LumEngine {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

EnumInfo::EnumInfo(std::string_view typeName, std::string_view declaration) : typeName_(typeName) {
    // The value the next member takes if it has none of its own. "A, B = 4, C, D = B" gives 0, 4,
    // 5, 4.
    std::int64_t next = 0;
    while (!declaration.empty()) {
        const auto comma = declaration.find(',');
        std::string_view item = trim(declaration.substr(0, comma));
        declaration = comma == std::string_view::npos ? std::string_view{} : declaration.substr(comma + 1);
        if (item.empty()) continue;  // trailing comma
        std::string_view name = item;
        if (const auto eq = item.find('='); eq != std::string_view::npos) {
            name = trim(item.substr(0, eq));
            const std::string valueText(trim(item.substr(eq + 1)));
            // Finds only members already stored, so a name must be declared before it is used as a
            // value.
            if (auto earlier = valueOf(valueText)) {
                next = *earlier;
            } else {
                char* end = nullptr;
                // Base 0 accepts prefixes: 0x10 is 16 and 010 is 8.
                next = std::strtoll(valueText.c_str(), &end, 0);
                // Rejects an empty value and anything left after the number, such as "1 << 2".
                if (end == valueText.c_str() || *end != '\0')
                    throw std::logic_error("enumeration value is not a literal: " + valueText);
            }
        }
        members_.push_back({std::string(name), next});
        ++next;
    }
}

// With aliases the first declared name wins. The pointer refers into this object's list and is
// null for an undeclared value.
const std::string* EnumInfo::nameOf(std::int64_t value) const noexcept {
    for (const auto& m : members_)
        if (m.value == value) return &m.name;
    return nullptr;
}

std::optional<std::int64_t> EnumInfo::valueOf(std::string_view name) const noexcept {
    for (const auto& m : members_)
        if (m.name == name) return m.value;
    return std::nullopt;
}

}  // namespace LumEngine
