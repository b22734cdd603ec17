#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

namespace LumEngine::datastructure {

// Text lines of the form "key:value" read as typed values through a dictionary
// built on first use. The lines are the caller's list, shared, not copied.
class PropertyList {
public:
    using Lines = std::vector<std::string>;
    using Dictionary = tsl::ordered_map<std::string, std::string>;

    // Keeps the given lines; an absent list becomes a new empty one.
    [[nodiscard]] static std::shared_ptr<PropertyList> create(std::shared_ptr<Lines> properties);

    // The caller's lines.
    [[nodiscard]] const std::shared_ptr<Lines>& properties() const noexcept { return properties_; }

    // The dictionary of the lines with a colon: the key before the first colon,
    // the value up to the second (nothing trimmed). Built on first success and
    // kept; lines added later are never read. nullptr when a key repeats: the
    // lines, joined by tabs, are then written to the error log, and the next use
    // tries again.
    [[nodiscard]] const Dictionary* asDictionary();

    // The number of lines, with or without a colon.
    [[nodiscard]] std::int32_t count() const noexcept { return static_cast<std::int32_t>(properties_->size()); }

    // Whether the dictionary holds key. Throws InvalidOperationException when
    // the dictionary cannot be built.
    [[nodiscard]] bool containsKey(const std::string& key);

    // The value, or the empty text. A failure logs "property key not found: key".
    [[nodiscard]] std::string getString(const std::string& key);
    // The value, or defaultValue on a missing key or any failure, silently.
    [[nodiscard]] std::string getString(const std::string& key, const std::string& defaultValue);

    // The value as an optionally signed decimal 32-bit integer (white space
    // around it allowed), or 0. A bad value logs "property key not found: key".
    [[nodiscard]] std::int32_t getInt(const std::string& key);
    // The parsed value, or defaultValue on a missing key or any failure, silently.
    [[nodiscard]] std::int32_t getInt(const std::string& key, std::int32_t defaultValue);

    // The value as a float in the invariant format ('.' decimals), or 0. A bad
    // value logs "property key not found: key".
    [[nodiscard]] float getFloat(const std::string& key);
    // The parsed value, or defaultValue on a missing key or any failure, silently.
    [[nodiscard]] float getFloat(const std::string& key, float defaultValue);

    // Copies every entry of other's dictionary into this one, replacing values of
    // keys already there; the lines stay as they are. Throws
    // InvalidOperationException when either dictionary cannot be built.
    void addProperties(PropertyList& other);

private:
    struct Token {};

public:
    PropertyList(Token, std::shared_ptr<Lines> properties);

private:
    [[nodiscard]] Dictionary& dictionaryOrThrow();

    std::shared_ptr<Lines> properties_;
    std::unique_ptr<Dictionary> propertyDict_;
};

}  // namespace LumEngine::datastructure
