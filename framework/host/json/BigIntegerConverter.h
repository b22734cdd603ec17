#pragma once

#include <gmpxx.h>

#include "framework/host/json/JsonConverter.h"

namespace Brask::Quarvel::Serialization {

// An arbitrary-size integer as a JSON string of its decimal digits ("-12");
// null or "" reads as 0.
class BigIntegerConverter final : public JsonConverter<mpz_class> {
public:
    void writeValue(JsonToken& writer, const mpz_class& value, const JsonSerializer& serializer) const override;
    // Throws JsonSerializationException for another token (a JSON number
    // too) or a text other than decimal digits with an optional sign.
    [[nodiscard]] mpz_class readValue(const JsonToken& reader, std::type_index objectType,
                                      const mpz_class& existingValue, bool hasExistingValue,
                                      const JsonSerializer& serializer) const override;
};

}  // namespace Brask::Quarvel::Serialization
