/*
 * Shortens platform type names by dropping the library part of generic arguments and, on request,
 * the namespaces. Two functions that call each other walk the text with a shared position and
 * append to a shared output: one copies a name, the other a bracketed argument list. Malformed or
 * cut-off names do not fail; what can be read is copied.
 */
#include "platform/serialization/NrbfTypes.h"

namespace Platform::Nrbf {

namespace {

void appendArguments(std::string_view s, std::size_t& pos, std::string& out);

// Copies one type name up to the ',' or ']' that ends it.
void appendName(std::string_view s, std::size_t& pos, std::string& out) {
    while (pos < s.size()) {
        const char c = s[pos];
        if (c == ',' || c == ']') return;
        // Two brackets in a row open generic arguments, while a single one is an array suffix.
        // Copying goes on afterwards, so a suffix behind the arguments is kept.
        if (c == '[' && pos + 1 < s.size() && s[pos + 1] == '[') {
            appendArguments(s, pos, out);
            continue;
        }
        if (c == '[') {  // an array suffix: "[]", "[,]"
            const std::size_t close = s.find(']', pos);
            const std::size_t end = close == std::string_view::npos ? s.size() : close + 1;
            out.append(s.substr(pos, end - pos));
            pos = end;
            continue;
        }
        out += c;
        ++pos;
    }
}

// Copies "[[Name, Library],[Name, Library]]" as "[[Name],[Name]]".
void appendArguments(std::string_view s, std::size_t& pos, std::string& out) {
    out += '[';
    ++pos;
    while (pos < s.size() && s[pos] == '[') {
        out += '[';
        ++pos;
        appendName(s, pos, out);
        // Counts brackets so that one inside the skipped part does not end the argument early.
        int depth = 0;  // skip ", Library, Version=..." up to the argument's own ']'
        while (pos < s.size()) {
            const char c = s[pos];
            if (c == '[') {
                ++depth;
            } else if (c == ']') {
                if (depth == 0) break;
                --depth;
            }
            ++pos;
        }
        if (pos < s.size()) {
            out += ']';
            ++pos;
        }
        if (pos < s.size() && s[pos] == ',') {
            out += ',';
            ++pos;
        }
    }
    if (pos < s.size() && s[pos] == ']') {
        out += ']';
        ++pos;
    }
}

}  // namespace

std::string bareTypeName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    std::size_t pos = 0;
    while (pos < name.size()) {
        appendName(name, pos, out);
        // appendName stops at a ',' or ']' without consuming it; copying it here keeps the loop
        // moving.
        if (pos < name.size()) out += name[pos++];
    }
    return out;
}

// Cuts back to the start of the current name at each dot:
// "System.Collections.Generic.List`1[[System.String]]" becomes "List`1[[String]]".
std::string simpleTypeName(std::string_view name) {
    const std::string bare = bareTypeName(name);
    std::string out;
    out.reserve(bare.size());
    std::size_t segment = 0;  // where the current name began in `out`
    for (const char c : bare) {
        if (c == '[' || c == ']' || c == ',') {
            out += c;
            // A bracket or comma starts a new name, so a later dot cannot erase what was finished
            // before it.
            segment = out.size();
        } else if (c == '.') {
            out.resize(segment);
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Platform::Nrbf
