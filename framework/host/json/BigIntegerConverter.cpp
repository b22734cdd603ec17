#include "framework/host/json/BigIntegerConverter.h"

#include <algorithm>
#include <string_view>

namespace Brask::Quarvel::Serialization {

void BigIntegerConverter::writeValue(JsonToken& writer, const mpz_class& value, const JsonSerializer&) const {
    writer = value.get_str(10);
}

mpz_class BigIntegerConverter::readValue(const JsonToken& reader, std::type_index, const mpz_class&, bool,
                                         const JsonSerializer&) const {
    const std::string* text = stringOrNull(reader, jsonTypeName<mpz_class>());
    if (text == nullptr || text->empty()) return mpz_class(0);
    std::string_view digits = *text;
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.remove_prefix(1);
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        throw JsonSerializationException("The value could not be parsed: '" + *text + "'.");
    mpz_class value(std::string(digits), 10);
    return negative ? mpz_class(-value) : value;
}

}  // namespace Brask::Quarvel::Serialization
