#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/host/json/JsonConverter.h"
#include "framework/host/json/JsonSerializer.h"
#include "framework/host/json/JsonToken.h"

namespace Brask::Quarvel::Serialization {

// The one place where objects become JSON text and back, with the system's
// four converters: GUIDs, arbitrary-size integers, dates and localization
// keys. Everything is made once, on first use, and shared; any thread.
class JsonUtil {
public:
    JsonUtil() = delete;

    // GuidConverter, BigIntegerConverter, DateTimeConverter,
    // LocalizationKeyConverter, in this order.
    [[nodiscard]] static const std::array<std::shared_ptr<const IJsonConverter>, 4>& jsonConverters();
    // Serialisers with the four converters: one writing members that are
    // none as null, one leaving them out.
    [[nodiscard]] static const JsonSerializer& serializer();
    [[nodiscard]] static const JsonSerializer& nullIgnoreSerializer();

    // The value as compact JSON; members that are none are written as null.
    // Throws JsonSerializationException for a value without a JSON form.
    template <class T>
    [[nodiscard]] static std::string Serialize(const T& value) {
        return converterSerializer().serialize(value);
    }

    // The text read as a T; members the type lacks are ignored. Throws
    // JsonSerializationException for a text that is not JSON or does not fit.
    template <class T>
    [[nodiscard]] static T Deserialize(std::string_view text) {
        return converterSerializer().deserialize<T>(text);
    }

    // The token the path selects (see selectToken) as a number; 0 when the
    // path selects nothing or null. Integers must fit, fractions round half
    // to even for the integer forms, strings are parsed. Throws
    // JsonSerializationException for another kind or an unfit value.
    [[nodiscard]] static std::int32_t getInt(const JsonToken& token, std::string_view path);
    [[nodiscard]] static std::int64_t getLong(const JsonToken& token, std::string_view path);
    [[nodiscard]] static float getFloat(const JsonToken& token, std::string_view path);
    [[nodiscard]] static double getDouble(const JsonToken& token, std::string_view path);
    // The selected token as text (numbers and "True"/"False" as text); none
    // when it selects nothing or null. Throws for an object or array.
    [[nodiscard]] static std::optional<std::string> getString(const JsonToken& token, std::string_view path);
    // The selected object or array; none when the path selects nothing.
    // Throws JsonSerializationException for a token of another kind.
    [[nodiscard]] static std::optional<JsonToken> getMap(const JsonToken& token, std::string_view path);
    [[nodiscard]] static std::optional<JsonToken> getList(const JsonToken& token, std::string_view path);

private:
    // The serialiser Serialize and Deserialize use: the converter array with
    // the reader's and writer's defaults.
    [[nodiscard]] static const JsonSerializer& converterSerializer();
};

}  // namespace Brask::Quarvel::Serialization
