/*
 * Reads lines of the form key:value into a string dictionary and answers text, integer and float
 * look-ups from it. The dictionary is built on the first access that needs it and then kept, so
 * later changes to the shared lines no longer show, and merged properties go into the dictionary
 * alone. Getters without a default go through the throwing path, catch its exception and log;
 * getters with a default return that default instead.
 */
#include "framework/foundation/datastructure/PropertyList.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/StringExtensionMethods.h"

namespace LumEngine::datastructure {

namespace {

// The platform's number white space: tab to carriage return, and blank.
bool isNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The result is a view into the caller's text, so it must not outlive it; text of nothing but
// white space becomes empty.
std::string_view trimNumberSpace(std::string_view s) {
    while (!s.empty() && isNumberSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isNumberSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Accepts an optional sign and then digits only, with white space allowed around the whole;
// anything else, a lone sign included, gives no value.
std::optional<std::int32_t> parseInt(std::string_view text) {
    std::string_view s = trimNumberSpace(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : s) {
        if (!isDigit(c)) return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Checking after each digit keeps the 64-bit sum from overflowing on long input. The extra
        // 1 admits 2147483648, which is valid only after a minus; without one, the check after the
        // loop rejects it.
        if (magnitude > std::int64_t{INT32_MAX} + 1) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Digits with an optional point, then an optional exponent.
bool isInvariantNumber(std::string_view s) {
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    // "5." and ".5" pass, but a lone "." or an empty text has no digit and fails.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t start = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        if (i == start) return false;
    }
    return i == s.size();
}

// The sign is taken off first because from_chars accepts no leading plus; it is multiplied back in
// at the end.
std::optional<float> parseFloat(std::string_view text) {
    std::string_view s = trimNumberSpace(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    const float sign = negative ? -1.0f : 1.0f;
    if (s == "Infinity") return sign * INFINITY;
    if (s == "NaN") return NAN;
    // from_chars would also take spellings such as "inf" and "nan", so the form is checked
    // beforehand.
    if (!isInvariantNumber(s)) return std::nullopt;
    float value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Too small for a float reads as zero; too large is out of range.
        double wide = 0;
        // Reading again as a double tells the two range errors apart: "1e-50" is below 1 and
        // becomes a signed zero, while "1e50" gives no value.
        const auto [wideEnd, wideError] = std::from_chars(s.data(), s.data() + s.size(), wide);
        if (wideError != std::errc() || std::fabs(wide) >= 1.0) return std::nullopt;
        return sign * 0.0f;
    }
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return sign * value;
}

void logKeyNotFound(const std::string& key) { LogUtil::logError("property key not found: " + key); }

}  // namespace

std::shared_ptr<PropertyList> PropertyList::create(std::shared_ptr<Lines> properties) {
    return std::make_shared<PropertyList>(Token{}, std::move(properties));
}

PropertyList::PropertyList(Token, std::shared_ptr<Lines> properties)
    : properties_(properties ? std::move(properties) : std::make_shared<Lines>()) {}

// Returns null when a key occurs twice. Nothing is kept in that case, so the next call parses and
// logs again.
const PropertyList::Dictionary* PropertyList::asDictionary() {
    if (propertyDict_) return propertyDict_.get();
    auto dict = std::make_unique<Dictionary>();
    for (const std::string& line : *properties_) {
        const std::size_t first = line.find(':');
        if (first == std::string::npos) continue;
        // The value stops at a second colon and the rest is dropped: "a:b:c" stores "b" under "a".
        // Neither part is trimmed.
        const std::size_t second = line.find(':', first + 1);
        const std::size_t valueEnd = second == std::string::npos ? line.size() : second;
        std::string key = line.substr(0, first);
        std::string value = line.substr(first + 1, valueEnd - first - 1);
        if (!dict->emplace(std::move(key), std::move(value)).second) {
            LogUtil::logError(StringExtensionMethods::join(*properties_, "\t"));
            return nullptr;
        }
    }
    propertyDict_ = std::move(dict);
    return propertyDict_.get();
}

PropertyList::Dictionary& PropertyList::dictionaryOrThrow() {
    if (asDictionary() == nullptr) throw InvalidOperationException("The property lines do not form a dictionary");
    return *propertyDict_;
}

bool PropertyList::containsKey(const std::string& key) { return dictionaryOrThrow().contains(key); }

// An absent key gives an empty string without a log entry; only a caught exception is logged.
std::string PropertyList::getString(const std::string& key) {
    try {
        if (!containsKey(key)) return std::string();
        return propertyDict_->at(key);
    } catch (const LumException&) {
        logKeyNotFound(key);
        return std::string();
    }
}

std::string PropertyList::getString(const std::string& key, const std::string& defaultValue) {
    const Dictionary* dict = asDictionary();
    if (dict == nullptr) return defaultValue;
    const auto it = dict->find(key);
    return it != dict->end() ? it->second : defaultValue;
}

// An absent key gives 0 silently, whereas a present value that is no integer falls through to the
// log.
std::int32_t PropertyList::getInt(const std::string& key) {
    try {
        if (!containsKey(key)) return 0;
        if (const auto value = parseInt(propertyDict_->at(key))) return *value;
    } catch (const LumException&) {
    }
    logKeyNotFound(key);
    return 0;
}

// The default covers an unusable dictionary, an absent key and text that does not parse, so
// callers cannot tell these apart.
std::int32_t PropertyList::getInt(const std::string& key, std::int32_t defaultValue) {
    const Dictionary* dict = asDictionary();
    if (dict == nullptr) return defaultValue;
    const auto it = dict->find(key);
    if (it == dict->end()) return defaultValue;
    return parseInt(it->second).value_or(defaultValue);
}

float PropertyList::getFloat(const std::string& key) {
    try {
        if (!containsKey(key)) return 0.0f;
        if (const auto value = parseFloat(propertyDict_->at(key))) return *value;
    } catch (const LumException&) {
    }
    logKeyNotFound(key);
    return 0.0f;
}

float PropertyList::getFloat(const std::string& key, float defaultValue) {
    const Dictionary* dict = asDictionary();
    if (dict == nullptr) return defaultValue;
    const auto it = dict->find(key);
    if (it == dict->end()) return defaultValue;
    return parseFloat(it->second).value_or(defaultValue);
}

// Values of other replace those under equal keys. Both dictionaries are obtained before the first
// write, so a throw from either leaves this list's entries unchanged.
void PropertyList::addProperties(PropertyList& other) {
    Dictionary& target = dictionaryOrThrow();
    const Dictionary source = other.dictionaryOrThrow();  // a copy: other may be this list
    for (const auto& [key, value] : source) target.insert_or_assign(key, value);
}

}  // namespace LumEngine::datastructure
