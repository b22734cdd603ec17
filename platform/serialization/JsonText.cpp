/*
 * Writes floating-point numbers and strings as text for JSON. Both number forms settle zero, NaN
 * and the infinities first, then have to_chars produce scientific text, which layOutScientific
 * splits into sign, digits and exponent for layOut to arrange. The round-trip form tries a short
 * precision and falls back to a long one, while the shortest form leaves the digit count to
 * to_chars. Strings are decoded into code points and escaped one at a time.
 */
#include "platform/serialization/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/serialization/Utf8.h"

namespace Platform::Nrbf {

namespace {

// Lays out significant `digits` (no leading or trailing zeros) with the
// decimal `exponent` of the first: plain notation for exponents from -4 to
// precision - 1, else "d.dddE+XX".
std::string layOut(bool negative, const std::string& digits, int exponent, int precision) {
    std::string out = negative ? "-" : "";
    // With precision 7, the digits "15" give "1.5" at exponent 0, "1500" at exponent 3 and
    // "1.5E+07" at exponent 7.
    if (exponent > -5 && exponent < precision) {
        if (exponent >= 0) {
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out.append(digits, 0, whole);
                out += '.';
                out.append(digits, whole);
            }
        } else {
            out += "0.";
            // The first digit stands at place -exponent after the point, so "125" at exponent -3
            // gets two zeros: "0.00125".
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
        return out;
    }
    out += digits.front();
    if (digits.size() > 1) {
        out += '.';
        out.append(digits, 1);
    }
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    // The exponent has at least two digits: E+07, but E+308.
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

// Scientific text from to_chars ("-1.2500e+03") as layOut's parts.
std::string layOutScientific(std::string_view text, int precision) {
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t e = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, e)) {
        if (c != '.') digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const std::string_view exponentText = text.substr(e + 1);
    int exponent = 0;
    // Starts after the sign, because from_chars does not accept a leading plus; the sign is
    // applied on the next line.
    std::from_chars(exponentText.data() + 1, exponentText.data() + exponentText.size(), exponent);
    if (exponentText.front() == '-') exponent = -exponent;
    return layOut(negative, digits, exponent, precision);
}

// The platform's general format with `precision` significant digits.
std::string generalText(double value, int precision) {
    char buffer[64];
    // In scientific form the precision counts the digits after the point, hence one less than the
    // significant digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                      precision - 1);
    return layOutScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), precision);
}

template <class F>
std::optional<std::string> specialText(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Equality holds for both zeros, so signbit is needed to tell them apart.
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    return std::nullopt;
}

template <class F>
std::string roundTrip(F value, int shortPrecision, int longPrecision) {
    if (auto special = specialText(value)) return *special;
    std::string text = generalText(static_cast<double>(value), shortPrecision);
    // Read back as F, since a float needs to match as a float. It starts at zero and the value is
    // not zero here, so a text that from_chars rejects as out of range also leads to the long
    // form: the largest double rounds up past the range at 15 digits.
    F back{};
    std::from_chars(text.data(), text.data() + text.size(), back);
    if (back == value) return text;
    return generalText(static_cast<double>(value), longPrecision);
}

void appendUnit(std::string& out, std::uint32_t unit) {
    static constexpr char hex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += hex[(unit >> shift) & 0xF];
}

}  // namespace

void appendJsonCodePoint(std::string& out, char32_t code) {
    switch (code) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        default: break;
    }
    if (code < 0x20) {
        appendUnit(out, code);
    } else if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x10000) {
        appendUnit(out, code);
    } else {
        // Splits the code point into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits
        // give D83D and lower ten bits DE00.
        const char32_t offset = code - 0x10000;
        appendUnit(out, 0xD800 + (offset >> 10));
        appendUnit(out, 0xDC00 + (offset & 0x3FF));
    }
}

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t pos = 0;
    while (pos < text.size()) appendJsonCodePoint(out, nextCodePoint(text, pos));
    out += '"';
}


std::string roundTripText(float value) { return roundTrip(value, 7, 9); }

std::string roundTripText(double value) { return roundTrip(value, 15, 17); }

template <class F>
std::string shortest(F value, int precision) {
    if (auto special = specialText(value)) return *special == "-0" ? "-0.0" : *special;
    char buffer[64];
    // Without a precision, to_chars gives the fewest digits that identify the value in type F, so
    // a float must not be widened to double before this call.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return layOutScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), precision);
}

std::string shortestText(float value) { return shortest(value, 7); }

std::string shortestText(double value) { return shortest(value, 15); }

}  // namespace Platform::Nrbf
