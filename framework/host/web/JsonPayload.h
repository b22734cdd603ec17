#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>

#include "framework/host/json/JsonTraits.h"
#include "framework/host/json/JsonUtil.h"

namespace LumHost::web {

// A request body: the JSON text of any value, made at once (so a value that
// cannot be serialised fails the call before any request), or none for an
// empty body. An empty optional or null pointer is none as well.
class JsonPayload {
public:
    JsonPayload() = default;
    JsonPayload(std::nullopt_t) {}  // NOLINT: none, as callers write it

    // Throws JsonSerializationException for a value without a JSON form.
    template <class T>
        requires(!std::same_as<std::remove_cvref_t<T>, JsonPayload>)
    JsonPayload(const T& value) {  // NOLINT: any value converts, as any object is a payload
        using Brask::Quarvel::Serialization::JsonUtil;
        if constexpr (Brask::Quarvel::Serialization::isOptional<T> || Brask::Quarvel::Serialization::isSharedPtr<T>) {
            if (value) text_ = JsonUtil::Serialize(*value);
        } else {
            text_ = JsonUtil::Serialize(value);
        }
    }

    // The JSON text; empty for none.
    [[nodiscard]] const std::string& text() const noexcept { return text_; }

private:
    std::string text_;
};

}  // namespace LumHost::web
