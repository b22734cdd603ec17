#include "framework/foundation/StringExtensionMethods.h"

#include <mutex>

#include "framework/foundation/NoDestructor.h"

namespace LumEngine {

namespace {

// The one shared builder; reused so that only the result is allocated.
struct SharedBuilder {
    std::mutex lock;
    std::string sb;
};

SharedBuilder& sharedBuilder() {
    static NoDestructor<SharedBuilder> builder;
    return builder.get();
}

}  // namespace

namespace detail {

void appendJoined(std::string& out, TextOrNull entry, std::string_view separator, bool first) {
    if (!first) out.append(separator);
    if (entry) out.append(*entry);
}

}  // namespace detail

std::string StringExtensionMethods::concatStringBuilder(TextOrNull a, TextOrNull b) {
    SharedBuilder& builder = sharedBuilder();
    const std::lock_guard<std::mutex> guard(builder.lock);
    builder.sb.clear();
    if (a) builder.sb.append(*a);
    if (b) builder.sb.append(*b);
    return builder.sb;
}

std::string StringExtensionMethods::ReplaceFirst(TextOrNull text, TextOrNull search, TextOrNull replacement) {
    if (!text) throw ArgumentNullException("text is null");
    if (!search) throw ArgumentNullException("search is null");
    const std::size_t p = text->find(*search);
    if (p == std::string_view::npos) return std::string(*text);
    std::string out;
    out.reserve(text->size() - search->size() + (replacement ? replacement->size() : 0));
    out.append(text->substr(0, p));
    if (replacement) out.append(*replacement);
    out.append(text->substr(p + search->size()));
    return out;
}

std::int32_t StringExtensionMethods::ContainsCount(TextOrNull text, TextOrNull search) {
    if (!text) throw ArgumentNullException("text is null");
    if (!search) throw ArgumentNullException("search is null");
    if (search->empty()) throw InvalidArgumentException("String cannot be of zero length.");
    std::int32_t count = 0;
    for (std::size_t p = text->find(*search); p != std::string_view::npos; p = text->find(*search, p + search->size())) {
        ++count;
    }
    return count;
}

}  // namespace LumEngine
