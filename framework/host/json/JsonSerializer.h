#pragma once

#include <algorithm>
#include <any>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/host/json/JsonConverter.h"
#include "framework/host/json/JsonSerializationException.h"
#include "framework/host/json/JsonToken.h"
#include "framework/host/json/JsonTraits.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel::Serialization {

// Whether members whose value is none are written as null or left out.
enum class NullValueHandling { Include, Ignore };

using JsonConverters = std::vector<std::shared_ptr<const IJsonConverter>>;

// Writes values as JSON and reads them back, through its converters first
// (the first whose CanConvert holds takes the value) and otherwise by the
// value's shape: bool, integers, floating point (NaN and the infinities as
// the strings "NaN", "Infinity", "-Infinity"), text, enumerations (written
// as numbers; read from numbers or member names in any case), optionals and
// shared pointers (null when empty), lists as arrays, dictionaries with text
// or integer keys as objects, JSON values as they are, and records described
// with LUM_RECORD as objects of their fields in declaration order. Reading
// ignores members the type lacks, leaves missing ones as they are, matches
// names exactly or else in any case, and replaces lists and dictionaries.
// Stateless after construction; any thread.
class JsonSerializer {
public:
    explicit JsonSerializer(JsonConverters converters,
                            NullValueHandling nullValueHandling = NullValueHandling::Include);

    [[nodiscard]] const JsonConverters& converters() const noexcept { return converters_; }
    [[nodiscard]] NullValueHandling nullValueHandling() const noexcept { return nullValueHandling_; }
    // The first converter for type, or nullptr.
    [[nodiscard]] const IJsonConverter* converterFor(std::type_index type) const noexcept;

    // The value as compact JSON text (no indentation). Throws
    // JsonSerializationException for a value without a JSON form.
    template <class T>
    [[nodiscard]] std::string serialize(const T& value) const {
        return dump(toToken(value));
    }

    // The text read into a new T. Throws JsonSerializationException for a
    // text that is not JSON or does not fit T; the message names the path
    // of the failing value.
    template <class T>
    [[nodiscard]] T deserialize(std::string_view text) const {
        T out{};
        fromToken(parse(text), out);
        return out;
    }

    template <class T>
    [[nodiscard]] JsonToken toToken(const T& value) const {
        if constexpr (std::is_copy_constructible_v<T>) {
            if (const IJsonConverter* converter = converterFor(typeid(T))) {
                JsonToken out;
                converter->writeJson(out, std::any(value), *this);
                return out;
            }
        }
        return writeByShape(value);
    }

    // Reads token into out, as `deserialize` does.
    template <class T>
    void fromToken(const JsonToken& token, T& out) const {
        Path path;
        try {
            read(token, out, path, false);
        } catch (const JsonSerializationException& e) {
            throw JsonSerializationException(withPath(e.message(), path));  // the path where it failed
        }
    }

    // Compact text; ill-formed UTF-8 in strings becomes U+FFFD.
    [[nodiscard]] static std::string dump(const JsonToken& token);
    // Throws JsonSerializationException for a text that is not JSON or nests
    // deeper than kMaxDepth.
    [[nodiscard]] static JsonToken parse(std::string_view text);

    static constexpr std::size_t kMaxDepth = 256;

private:
    using Path = std::vector<std::string>;

    [[nodiscard]] static std::string withPath(const std::string& message, const Path& path);
    [[nodiscard]] static JsonToken floatingToken(double value);
    [[nodiscard]] static bool readFloating(const JsonToken& token, double& out);
    [[noreturn]] static void throwNoForm(const std::string& typeName);

    template <class T>
    [[nodiscard]] JsonToken writeByShape(const T& value) const {
        if constexpr (std::is_same_v<T, JsonToken>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool>) {
            return JsonToken(value);
        } else if constexpr (JsonInteger<T>) {
            return JsonToken(value);
        } else if constexpr (std::is_same_v<T, float>) {
            // The shortest text that reads back as the same float, as a double.
            char text[32];
            const auto end = std::to_chars(text, text + sizeof text, value).ptr;
            double wide = static_cast<double>(value);
            if (std::isfinite(value)) std::from_chars(text, end, wide);
            return floatingToken(wide);
        } else if constexpr (std::is_same_v<T, double>) {
            return floatingToken(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return JsonToken(std::string(std::string_view(value)));
        } else if constexpr (std::is_enum_v<T>) {
            return JsonToken(static_cast<std::int64_t>(value));
        } else if constexpr (isOptional<T> || isSharedPtr<T>) {
            return value ? toToken(*value) : JsonToken(nullptr);
        } else if constexpr (isList<T>) {
            JsonToken out = JsonToken::array();
            for (const auto& item : value) out.push_back(toToken(item));
            return out;
        } else if constexpr (JsonDictionary<T>) {
            JsonToken out = JsonToken::object();
            for (const auto& [key, item] : value) {
                if constexpr (std::is_same_v<typename T::key_type, std::string>) {
                    out[key] = toToken(item);
                } else {
                    out[std::to_string(key)] = toToken(item);
                }
            }
            return out;
        } else if constexpr (Platform::DescribedRecord<T>) {
            JsonToken out = JsonToken::object();
            Platform::forEachField<T>([&](const auto& field) {
                JsonToken member = toToken(value.*(field.member));
                if (member.is_null() && nullValueHandling_ == NullValueHandling::Ignore) return;
                out[std::string(field.name)] = std::move(member);
            });
            return out;
        } else {
            throwNoForm(jsonTypeName<T>());
        }
    }

    template <class T>
    void read(const JsonToken& token, T& out, Path& path, bool hasExisting) const {
        if (path.size() > kMaxDepth) throw JsonSerializationException("JSON nests too deep.");
        if constexpr (std::is_copy_constructible_v<T>) {
            if (const IJsonConverter* converter = converterFor(typeid(T))) {
                std::any existing;
                if (hasExisting) existing = out;
                std::any result = converter->readJson(token, typeid(T), hasExisting ? &existing : nullptr, *this);
                T* typed = std::any_cast<T>(&result);
                if (typed == nullptr) throw JsonSerializationException("Converter gave no " + jsonTypeName<T>() + ".");
                out = std::move(*typed);
                return;
            }
        }
        readByShape(token, out, path);
    }

    template <class T>
    void readMember(const JsonToken& token, T& out, Path& path, std::string segment, bool hasExisting) const {
        path.push_back(std::move(segment));
        read(token, out, path, hasExisting);
        path.pop_back();  // left in place on a failure, so the message can name it
    }

    template <class T>
    void readByShape(const JsonToken& token, T& out, Path& path) const {
        if constexpr (std::is_same_v<T, JsonToken>) {
            out = token;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!token.is_boolean()) throwUnexpectedToken(token, jsonTypeName<T>());
            out = token.get<bool>();
        } else if constexpr (JsonInteger<T>) {
            out = readInteger<T>(token);
        } else if constexpr (std::is_floating_point_v<T>) {
            double value = 0.0;
            if (!readFloating(token, value)) throwUnexpectedToken(token, jsonTypeName<T>());
            out = static_cast<T>(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            const std::string* text = stringOrNull(token, jsonTypeName<T>());
            out = text != nullptr ? *text : std::string();
        } else if constexpr (std::is_enum_v<T>) {
            out = readEnum<T>(token);
        } else if constexpr (isOptional<T>) {
            if (token.is_null()) {
                out.reset();
                return;
            }
            const bool had = out.has_value();
            if (!had) out.emplace();
            read(token, *out, path, had);
        } else if constexpr (isSharedPtr<T>) {
            if (token.is_null()) {
                out.reset();
                return;
            }
            auto fresh = std::make_shared<std::remove_const_t<typename T::element_type>>();
            read(token, *fresh, path, false);
            out = std::move(fresh);
        } else if constexpr (isList<T>) {
            out.clear();
            if (token.is_null()) return;
            if (!token.is_array()) throwUnexpectedToken(token, jsonTypeName<T>());
            for (std::size_t i = 0; i < token.size(); ++i) {
                typename T::value_type item{};
                readMember(token[i], item, path, "[" + std::to_string(i) + "]", false);
                out.push_back(std::move(item));
            }
        } else if constexpr (JsonDictionary<T>) {
            out.clear();
            if (token.is_null()) return;
            if (!token.is_object()) throwUnexpectedToken(token, jsonTypeName<T>());
            for (const auto& [name, item] : token.items()) {
                typename T::mapped_type value{};
                readMember(item, value, path, "." + name, false);
                out[readKey<typename T::key_type>(name)] = std::move(value);
            }
        } else if constexpr (Platform::DescribedRecord<T>) {
            if (token.is_null()) {
                out = T{};
                return;
            }
            if (!token.is_object()) throwUnexpectedToken(token, jsonTypeName<T>());
            Platform::forEachField<T>([&](const auto& field) {
                const JsonToken* member = findMember(token, field.name);
                if (member != nullptr) readMember(*member, out.*(field.member), path, "." + std::string(field.name), true);
            });
        } else {
            throwNoForm(jsonTypeName<T>());
        }
    }

    [[nodiscard]] static const JsonToken* findMember(const JsonToken& object, std::string_view name) {
        const auto exact = object.find(std::string(name));
        if (exact != object.end()) return &*exact;
        for (const auto& [key, value] : object.items()) {
            if (equalsIgnoringCase(key, name)) return &value;
        }
        return nullptr;
    }

    template <class T>
    [[nodiscard]] static T readInteger(const JsonToken& token) {
        const auto outOfRange = [] {
            return JsonSerializationException("Value was either too large or too small for " + jsonTypeName<T>() + ".");
        };
        if (token.is_number_unsigned()) {
            const auto value = token.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) throw outOfRange();
            return static_cast<T>(value);
        }
        if (token.is_number_integer()) {
            const auto value = token.get<std::int64_t>();
            if (!std::in_range<T>(value)) throw outOfRange();
            return static_cast<T>(value);
        }
        if (token.is_number_float()) {
            const double value = token.get<double>();
            if (value != std::trunc(value))
                throw JsonSerializationException("Input string '" + dump(token) + "' is not a valid integer.");
            constexpr auto lowest = static_cast<long double>(std::numeric_limits<T>::min());
            constexpr auto highest = static_cast<long double>(std::numeric_limits<T>::max());
            if (!(value >= lowest && value <= highest)) throw outOfRange();
            return static_cast<T>(value);
        }
        throwUnexpectedToken(token, jsonTypeName<T>());
    }

    template <class E>
    [[nodiscard]] static E readEnum(const JsonToken& token) {
        if (token.is_number_integer() || token.is_number_unsigned())
            return static_cast<E>(readInteger<std::underlying_type_t<E>>(token));
        if constexpr (LumEngine::ReflectedEnum<E>) {
            if (token.is_string()) return enumFromName<E>(token.get_ref<const std::string&>());
        }
        throwUnexpectedToken(token, jsonTypeName<E>());
    }

    template <class K>
    [[nodiscard]] static K readKey(const std::string& name) {
        if constexpr (std::is_same_v<K, std::string>) {
            return name;
        } else {
            K key{};
            const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), key);
            if (ec != std::errc() || end != name.data() + name.size())
                throw JsonSerializationException("Could not convert string '" + name + "' to dictionary key type " +
                                                 jsonTypeName<K>() + ".");
            return key;
        }
    }

    JsonConverters converters_;
    NullValueHandling nullValueHandling_;
};

}  // namespace Brask::Quarvel::Serialization
