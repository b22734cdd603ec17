#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/foundation/ToText.h"

namespace LumEngine {

// A logged value as it reaches a sink: the value itself (type-erased) and its
// text form. Sinks that only print use `text()`; others recover the value.
class LogValue {
public:
    template <class T>
        requires(Textual<std::decay_t<T>> && !std::is_same_v<std::decay_t<T>, LogValue> &&
                 !std::is_array_v<std::remove_cvref_t<T>> && !std::is_same_v<std::decay_t<T>, const char*> &&
                 !std::is_same_v<std::decay_t<T>, char*>)
    LogValue(const T& value)  // NOLINT: any value converts implicitly
        : value_(value), text_(toText(value)) {}
    LogValue(const char* text) : value_(std::string(text ? text : "null")), text_(text ? text : "null") {}  // NOLINT
    LogValue(std::string_view text) : value_(std::string(text)), text_(text) {}                           // NOLINT

    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    [[nodiscard]] const std::string& toString() const noexcept { return text_; }
    [[nodiscard]] const std::any& value() const noexcept { return value_; }
    // The value when it is a T, else nullptr.
    template <class T>
    [[nodiscard]] const T* as() const noexcept {
        return std::any_cast<T>(&value_);
    }

private:
    std::any value_;
    std::string text_;
};

}  // namespace LumEngine
