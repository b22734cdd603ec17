/*
 * Supplies the row types, descriptors and file helpers that the serialization tests share. Each
 * struct is tied by a macro to the class name and library found in the fixture streams, and its
 * members are listed there under the names the stream uses. Tests fetch a fixture by its bare
 * name, bind it to one of these types and compare the result through the defaulted equality
 * operators. `errorOf` turns a thrown SerializationError into text, so a test can compare messages
 * as plain strings.
 */
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflection/FieldDescriptor.h"
#include "platform/serialization/SerializationError.h"
#include "tests/support/FixtureDirectory.h"

// The row types of the shared table fixtures (written by the platform's own
// serialiser), described as the game describes its rows.
namespace Fixture {

inline constexpr std::string_view kLibrary = "gen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The gap between 2 and 7 means a value cannot be mistaken for its position in the list.
enum class Rarity : std::int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 7 };
LUM_ENUM_RECORD(Rarity, "Fixture.Rarity", kLibrary)

struct LocalizationKey {
    // Optional, because a .NET string may be null, which differs from an empty text.
    std::optional<std::string> key;
    friend bool operator==(const LocalizationKey&, const LocalizationKey&) = default;
};
LUM_RECORD(LocalizationKey, "Fixture.LocalizationKey", kLibrary, key)

struct StringIntPair {
    std::optional<std::string> key;
    std::int32_t value = 0;
    friend bool operator==(const StringIntPair&, const StringIntPair&) = default;
};
LUM_RECORD(StringIntPair, "Fixture.StringIntPair", kLibrary, key, value)

struct NestedRow {
    std::int32_t level = 0;
    std::optional<std::string> label;
    friend bool operator==(const NestedRow&, const NestedRow&) = default;
};
LUM_RECORD(NestedRow, "Fixture.NestedRow", kLibrary, level, label)

struct BasicRow {
    std::int32_t id = 0;
    std::optional<std::string> name;
    float speed = 0;
    bool enabled = false;
    Rarity rarity = Rarity::Common;
    std::optional<LocalizationKey> title;
    std::optional<StringIntPair> reward;
    // Arbitrary precision, since the fixtures hold values far beyond 64 bits. It starts at 0.
    mpz_class cost;
    std::optional<std::vector<std::string>> tags;
    std::optional<std::vector<NestedRow>> steps;
    friend bool operator==(const BasicRow&, const BasicRow&) = default;
};
LUM_RECORD(BasicRow, "Fixture.BasicRow", kLibrary, id, name, speed, enabled, rarity, title, reward, cost, tags, steps)

struct TipRow {
    std::int32_t id = 0;
    std::optional<std::string> text;
    friend bool operator==(const TipRow&, const TipRow&) = default;
};
// Declared as a value record, so TipRow stands for a struct where the other rows stand for
// classes.
LUM_VALUE_RECORD(TipRow, "Fixture.TipRow", kLibrary, id, text)

struct Lonely {
    std::int32_t id = 0;
    friend bool operator==(const Lonely&, const Lonely&) = default;
};
LUM_RECORD(Lonely, "Fixture.Lonely", kLibrary, id)

// The repository's tests/fixtures.
inline std::filesystem::path fixturesRoot() { return LumTest::fixtureRoot(); }

// The table fixtures, copied into the repository (tests/fixtures/README.md).
inline std::filesystem::path fixtureDirectory() { return fixturesRoot() / "nrbf"; }

inline std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The stream buffer iterators copy raw bytes without skipping whitespace. A file that cannot
    // be opened gives an empty vector, not an exception, so a caller that needs content has to
    // check for it.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string readText(const std::filesystem::path& path) {
    // Binary mode keeps line endings as they are in the file on each platform.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The message of the SerializationError that `read` throws; "no error" when
// it returns.
inline std::string errorOf(auto&& read) {
    try {
        read();
    } catch (const Platform::SerializationError& e) {
        return e.what();
    }
    return "no error";
}

inline std::vector<std::uint8_t> fixtureBytes(std::string_view name) {
    // Takes the name without its extension, so "basic_rows" reads basic_rows.bytes.
    return readFile(fixtureDirectory() / (std::string(name) + ".bytes"));
}

inline std::string fixtureJson(std::string_view name) {
    return readText(fixtureDirectory() / (std::string(name) + ".json"));
}

}  // namespace Fixture
