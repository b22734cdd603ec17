#pragma once

#include <gmpxx.h>

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "framework/foundation/TypeName.h"
#include "framework/host/json/JsonSerializationException.h"
#include "framework/host/json/JsonTraits.h"
#include "platform/reflection/FieldDescriptor.h"
#include "framework/host/json/JsonToken.h"

namespace Brask::Quarvel::Serialization {

class JsonSerializer;

// The full name of T as converter errors print it.
template <class T>
[[nodiscard]] std::string jsonTypeName() {
    if constexpr (std::is_same_v<T, mpz_class>) {
        return "System.Numerics.BigInteger";
    } else if constexpr (Platform::DescribedRecord<T> || Platform::DescribedEnum<T>) {
        return std::string(Platform::descriptorOf<T>().className);
    } else {
        return LumEngine::typeName<T>();
    }
}

// The JSON library's converter: gives values of the types it converts their
// own JSON form. A value is passed as std::any (empty: none).
class IJsonConverter {
public:
    IJsonConverter() = default;
    IJsonConverter(const IJsonConverter&) = delete;
    IJsonConverter& operator=(const IJsonConverter&) = delete;
    virtual ~IJsonConverter() = default;

    // Writes value as one JSON value into writer.
    virtual void writeJson(JsonToken& writer, const std::any& value, const JsonSerializer& serializer) const = 0;
    // Reads the JSON value into a value of objectType; existingValue is the
    // value the target already holds (null: none).
    [[nodiscard]] virtual std::any readJson(const JsonToken& reader, std::type_index objectType,
                                            const std::any* existingValue, const JsonSerializer& serializer) const = 0;
    // Whether this converter handles values of objectType.
    [[nodiscard]] virtual bool CanConvert(std::type_index objectType) const = 0;
};

// The typed converter base: checks the untyped value against T and hands it
// to the typed write and read.
template <class T>
class JsonConverter : public IJsonConverter {
public:
    // Whether a value of U can be none: a pointer or an optional.
    template <class U>
    [[nodiscard]] static constexpr bool IsNullable() noexcept {
        return isNullable<std::remove_cv_t<U>>;
    }

    // The typed write of a T; none only when T admits none. Throws
    // JsonSerializationException for any other value.
    void writeJson(JsonToken& writer, const std::any& value, const JsonSerializer& serializer) const final {
        if (const T* typed = std::any_cast<T>(&value)) return writeValue(writer, *typed, serializer);
        if constexpr (IsNullable<T>()) {
            if (!value.has_value()) return writeValue(writer, T{}, serializer);
        }
        throw JsonSerializationException("Converter cannot write specified value to JSON. " + jsonTypeName<T>() +
                                         " is required.");
    }

    // The typed read. Throws JsonSerializationException when an existing
    // value is given that is not a T.
    [[nodiscard]] std::any readJson(const JsonToken& reader, std::type_index objectType, const std::any* existingValue,
                                    const JsonSerializer& serializer) const final {
        const bool given = existingValue != nullptr && existingValue->has_value();
        const T* existing = given ? std::any_cast<T>(existingValue) : nullptr;
        if (given && existing == nullptr)
            throw JsonSerializationException("Converter cannot read JSON with the specified existing value. " +
                                             jsonTypeName<T>() + " is required.");
        return std::any(given ? readValue(reader, objectType, *existing, true, serializer)
                              : readValue(reader, objectType, T{}, false, serializer));
    }

    [[nodiscard]] bool CanConvert(std::type_index objectType) const override { return objectType == typeid(T); }

    // Writes one JSON value for value.
    virtual void writeValue(JsonToken& writer, const T& value, const JsonSerializer& serializer) const = 0;
    // Reads one JSON value; existingValue is T's empty value unless
    // hasExistingValue.
    [[nodiscard]] virtual T readValue(const JsonToken& reader, std::type_index objectType, const T& existingValue,
                                      bool hasExistingValue, const JsonSerializer& serializer) const = 0;
};

}  // namespace Brask::Quarvel::Serialization
