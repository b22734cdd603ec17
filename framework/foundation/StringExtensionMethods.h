#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"

namespace LumEngine {

// A text argument that may be absent (std::nullopt), for the operations that
// give an absent text a meaning.
using TextOrNull = std::optional<std::string_view>;

namespace detail {

template <class T>
concept OptionalText = requires(const T& t) {
    { t.has_value() } -> std::convertible_to<bool>;
    { *t } -> std::convertible_to<std::string_view>;
};

template <class T>
concept SharedHandle = requires(const T& t) {
    t.get();
    t.use_count();
};

// A join entry: a text, a C string (null is absent) or an optional text.
template <class T>
concept TextEntry = std::is_convertible_v<const T&, std::string_view> || OptionalText<T>;

// The text of one join entry; an absent one gives nullopt.
template <TextEntry T>
[[nodiscard]] TextOrNull entryText(const T& entry) {
    if constexpr (std::is_pointer_v<T>) {
        if (entry == nullptr) return std::nullopt;
        return TextOrNull(std::string_view(entry));
    } else if constexpr (OptionalText<T>) {
        if (!entry.has_value()) return std::nullopt;
        return TextOrNull(std::string_view(*entry));
    } else {
        return TextOrNull(std::string_view(entry));
    }
}

template <class R>
concept TextRange = std::ranges::input_range<R> && TextEntry<std::ranges::range_value_t<R>>;

// The element's own text form; an absent element is refused.
template <class T>
[[nodiscard]] std::string ownText(const T& element) {
    if constexpr (std::is_pointer_v<T> || SharedHandle<T>) {
        if (element == nullptr) throw ArgumentNullException("Element is null");
        return toText(element);
    } else if constexpr (requires { element.has_value(); *element; }) {
        if (!element.has_value()) throw ArgumentNullException("Element is null");
        return toText(*element);
    } else {
        return toText(element);
    }
}

void appendJoined(std::string& out, TextOrNull entry, std::string_view separator, bool first);

}  // namespace detail

// Joining, concatenating, searching and testing texts.
class StringExtensionMethods {
public:
    StringExtensionMethods() = delete;

    // a followed by b, built in one shared builder under its lock (safe from any
    // thread). An absent part counts as empty.
    [[nodiscard]] static std::string concatStringBuilder(TextOrNull a, TextOrNull b);

    // The texts in order with seperator between neighbours. An absent separator
    // or entry counts as empty.
    template <detail::TextRange R>
    [[nodiscard]] static std::string join(const R& texts, TextOrNull seperator) {
        const std::string_view sep = seperator.value_or(std::string_view());
        std::string out;
        bool first = true;
        for (const auto& entry : texts) {
            detail::appendJoined(out, detail::entryText(entry), sep, first);
            first = false;
        }
        return out;
    }

    // The same join with the separator first.
    template <detail::TextRange R>
    [[nodiscard]] static std::string join(TextOrNull separator, const R& texts) {
        return join(texts, separator);
    }

    // `join` of toTextFn's texts of the elements, in order. Errors of toTextFn
    // reach the caller.
    template <std::ranges::input_range R, class F>
        requires std::invocable<F&, const std::ranges::range_value_t<R>&>
    [[nodiscard]] static std::string joinString(const R& sequence, F&& toTextFn, TextOrNull seperator) {
        std::vector<std::string> texts;
        for (const auto& element : sequence) texts.push_back(toTextFn(element));
        return join(texts, seperator);
    }

    // `joinString` with each element's own text form. Throws
    // ArgumentNullException for an absent element.
    template <std::ranges::input_range R>
    [[nodiscard]] static std::string joinString(const R& sequence, TextOrNull seperator) {
        return joinString(
            sequence, [](const auto& element) { return detail::ownText(element); }, seperator);
    }

    // The elements' own text forms, taken in order into an array of the list's
    // count, then joined. Throws ArgumentNullException for an absent element.
    template <std::ranges::sized_range R>
    [[nodiscard]] static std::string joinIList(const R& list, TextOrNull seperator) {
        std::vector<std::string> texts;
        texts.reserve(std::ranges::size(list));
        for (const auto& element : list) texts.push_back(detail::ownText(element));
        return join(texts, seperator);
    }

    // text with its first ordinal occurrence of search replaced; unchanged when
    // search does not occur. An empty search is found at 0; an absent
    // replacement removes the occurrence. Throws ArgumentNullException for an
    // absent text or search.
    [[nodiscard]] static std::string ReplaceFirst(TextOrNull text, TextOrNull search, TextOrNull replacement);

    // The number of non-overlapping ordinal occurrences of search, counted from
    // the left. Throws InvalidArgumentException for an empty search,
    // ArgumentNullException for an absent text or search.
    [[nodiscard]] static std::int32_t ContainsCount(TextOrNull text, TextOrNull search);

    // Whether the text is absent or empty.
    [[nodiscard]] static bool isNullOrEmpty(TextOrNull text) noexcept { return !text || text->empty(); }
    [[nodiscard]] static bool isNullOrEmpty(const char* text) noexcept { return text == nullptr || *text == '\0'; }
    [[nodiscard]] static bool isNullOrEmpty(const std::string* text) noexcept { return text == nullptr || text->empty(); }
    [[nodiscard]] static bool isNullOrEmpty(std::nullptr_t) noexcept { return true; }

    // The negation of `isNullOrEmpty`.
    [[nodiscard]] static bool notNullOrEmpty(TextOrNull text) noexcept { return !isNullOrEmpty(text); }
    [[nodiscard]] static bool notNullOrEmpty(const char* text) noexcept { return !isNullOrEmpty(text); }
    [[nodiscard]] static bool notNullOrEmpty(const std::string* text) noexcept { return !isNullOrEmpty(text); }
    [[nodiscard]] static bool notNullOrEmpty(std::nullptr_t) noexcept { return false; }
};

}  // namespace LumEngine
