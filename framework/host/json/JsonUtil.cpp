/*
 * Builds the shared converters and serialisers, and reads single values out of a JSON tree by
 * path. The getters first call selectToken, then convert what it finds: numeric ones go through
 * selectedNumber, integer ones through selectedInteger, which adds rounding and a range check.
 * Kinds that have no conversion end in cannotConvert.
 */
#include "framework/host/json/JsonUtil.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "framework/host/json/BigIntegerConverter.h"
#include "framework/host/json/DateTimeConverter.h"
#include "framework/host/json/GuidConverter.h"
#include "framework/host/json/JsonPath.h"
#include "framework/host/json/LocalizationKeyConverter.h"

namespace Brask::Quarvel::Serialization {

namespace {

// Copies the shared pointers, not the converters, so the serialisers built from this list use the
// same four converter objects.
[[nodiscard]] JsonConverters converterList() {
    const auto& array = JsonUtil::jsonConverters();
    return JsonConverters(array.begin(), array.end());
}

[[noreturn]] void cannotConvert(const JsonToken& token, std::string_view to) {
    throw JsonSerializationException("Can not convert " + std::string(tokenKind(token)) + " to " + std::string(to) +
                                     ".");
}

// The selected token as a double, or nothing for no token or null.
[[nodiscard]] std::optional<double> selectedNumber(const JsonToken* token, std::string_view to) {
    if (token == nullptr || token->is_null()) return std::nullopt;
    if (token->is_number()) return token->get<double>();
    if (token->is_boolean()) return token->get<bool>() ? 1.0 : 0.0;
    if (token->is_string()) {
        const auto& text = token->get_ref<const std::string&>();
        double value = 0.0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole string must be a number: "12" passes, but "12px", " 12" and "" throw, because
        // from_chars stops early or finds no digits.
        if (ec != std::errc() || end != text.data() + text.size())
            throw JsonSerializationException("Could not convert string to " + std::string(to) + ": " + text + ".");
        return value;
    }
    cannotConvert(*token, to);
}

template <class T>
[[nodiscard]] T selectedInteger(const JsonToken& root, std::string_view path, std::string_view to) {
    const JsonToken* token = selectToken(root, path);
    // An integer that fits T skips the route through double, which cannot hold every integer above
    // 2^53: 9007199254740993 would come back as 9007199254740992.
    if (token != nullptr && token->is_number_integer() && std::in_range<T>(token->get<std::int64_t>()))
        return static_cast<T>(token->get<std::int64_t>());
    const auto value = selectedNumber(token, to);
    if (!value) return 0;
    // Rounding comes before the range check, so the check sees the value that is cast: 2.5 gives
    // 2, 3.5 gives 4, and for 32 bits 2147483647.5 becomes 2147483648 and is refused.
    const double rounded = std::nearbyint(*value);  // half to even in the default rounding mode
    // The upper bound is written as -min, a power of two that double holds exactly. The 64-bit max
    // would round up to 2^63 as a double and could not serve as an inclusive limit. The negated
    // condition also refuses NaN, which a string such as "nan" can produce and for which both
    // comparisons are false.
    if (!(rounded >= static_cast<double>(std::numeric_limits<T>::min()) &&
          rounded < -static_cast<double>(std::numeric_limits<T>::min())))
        throw JsonSerializationException("Value was either too large or too small for " + std::string(to) + ".");
    return static_cast<T>(rounded);
}

}  // namespace

const std::array<std::shared_ptr<const IJsonConverter>, 4>& JsonUtil::jsonConverters() {
    // A function-local static is initialised once even when several threads arrive together; the
    // serialisers below rely on the same rule.
    static const std::array<std::shared_ptr<const IJsonConverter>, 4> converters = {
        std::make_shared<GuidConverter>(), std::make_shared<BigIntegerConverter>(),
        std::make_shared<DateTimeConverter>(), std::make_shared<LocalizationKeyConverter>()};
    return converters;
}

const JsonSerializer& JsonUtil::serializer() {
    static const JsonSerializer instance(converterList(), NullValueHandling::Include);
    return instance;
}

const JsonSerializer& JsonUtil::nullIgnoreSerializer() {
    static const JsonSerializer instance(converterList(), NullValueHandling::Ignore);
    return instance;
}

const JsonSerializer& JsonUtil::converterSerializer() {
    static const JsonSerializer instance(converterList());
    return instance;
}

std::int32_t JsonUtil::getInt(const JsonToken& token, std::string_view path) {
    return selectedInteger<std::int32_t>(token, path, "System.Int32");
}

std::int64_t JsonUtil::getLong(const JsonToken& token, std::string_view path) {
    return selectedInteger<std::int64_t>(token, path, "System.Int64");
}

float JsonUtil::getFloat(const JsonToken& token, std::string_view path) {
    return static_cast<float>(selectedNumber(selectToken(token, path), "System.Single").value_or(0.0));
}

double JsonUtil::getDouble(const JsonToken& token, std::string_view path) {
    return selectedNumber(selectToken(token, path), "System.Double").value_or(0.0);
}

std::optional<std::string> JsonUtil::getString(const JsonToken& token, std::string_view path) {
    const JsonToken* selected = selectToken(token, path);
    if (selected == nullptr || selected->is_null()) return std::nullopt;
    if (selected->is_string()) return selected->get<std::string>();
    if (selected->is_boolean()) return selected->get<bool>() ? "True" : "False";
    // Numbers go through the serialiser's own dump, so the text matches how it writes them.
    if (selected->is_number()) return JsonSerializer::dump(*selected);
    cannotConvert(*selected, "System.String");
}

std::optional<JsonToken> JsonUtil::getMap(const JsonToken& token, std::string_view path) {
    const JsonToken* selected = selectToken(token, path);
    if (selected == nullptr) return std::nullopt;
    // An explicit null is not treated as absent here, unlike in getString: it throws "Can not
    // convert Null to a JSON object." getList does the same for arrays.
    if (!selected->is_object()) cannotConvert(*selected, "a JSON object");
    // Returns a copy of the whole subtree, so changing the result leaves the source token alone.
    return *selected;
}

std::optional<JsonToken> JsonUtil::getList(const JsonToken& token, std::string_view path) {
    const JsonToken* selected = selectToken(token, path);
    if (selected == nullptr) return std::nullopt;
    if (!selected->is_array()) cannotConvert(*selected, "a JSON array");
    return *selected;
}

}  // namespace Brask::Quarvel::Serialization
