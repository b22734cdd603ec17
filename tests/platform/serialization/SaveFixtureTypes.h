/*
 * Declares C++ structs that mirror the records in the fixture streams, with the descriptors that
 * tie their members to the class and field names used there. Item is a polymorphic base whose
 * derived classes are registered with it, so a list of shared Item pointers can hold TowerItem and
 * ManagerItem elements. Nested and Node hold their parts by shared pointer, which lets one object
 * be reached by several paths or form a ring. The helpers at the end load a fixture by its bare
 * name: the stream from the .bytes file and the expected JSON from the .json file beside it.
 */
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Decimal.h"
#include "platform/Guid.h"
#include "platform/TimeSpan.h"
#include "platform/reflection/FieldDescriptor.h"
#include "platform/serialization/Array.h"
#include "platform/serialization/Dictionary.h"
#include "tests/platform/serialization/FixtureRows.h"

// The classes of the save-payload fixtures (written by the platform's own
// serialiser), described as the game describes its saved records.
namespace SaveFixture {

inline constexpr std::string_view kLibrary = "gen_save, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

using Platform::Array;
using Platform::DateTime;
using Platform::Decimal;
using Platform::Dictionary;
using Platform::Guid;
using Platform::TimeSpan;
using Platform::TypeKind;
using Platform::makeField;
using Platform::makeRecordDescriptor;

enum class Resource : std::int32_t { Soft = 0, Hard = 1, Gems = 5, Tickets = 9 };
LUM_ENUM_RECORD(Resource, "Fixture.Resource", kLibrary)

struct Times {
    DateTime utc;
    DateTime local;
    DateTime unspecified;
    DateTime min;
    DateTime max;
    TimeSpan span;
    TimeSpan negativeSpan;
    Guid id;
    Guid emptyId;
    Decimal price;
    Decimal tiny;
    Decimal largest;
    Decimal scaled;
    double ratio = 0;
    std::int64_t counter = 0;
    char16_t letter = 0;
    char16_t euro = 0;
};
LUM_RECORD(Times, "Fixture.Times", kLibrary, utc, local, unspecified, min, max, span, negativeSpan, id, emptyId, price,
           tiny, largest, scaled, ratio, counter, letter, euro)

// The base's auto-property is a private backing field: derived classes name
// it with the base's prefix, its public fields without.
struct Item {
    // The virtual destructor makes Item polymorphic, which the tests need for dynamic_cast and
    // typeid on list elements, and lets a derived object be destroyed through an Item pointer.
    virtual ~Item() = default;
    std::int32_t level = 0;
    std::optional<std::string> id;
    std::int32_t count = 0;
    friend bool operator==(const Item&, const Item&) = default;
};
// Written by hand because the stream name "<Count>k__BackingField" is no C++ identifier, so it has
// to be given as text beside the member pointer.
constexpr auto lumDescribe(std::type_identity<Item>) {
    return makeRecordDescriptor<Item>(TypeKind::Reference, "Fixture.Item", kLibrary,
                                      makeField<Item>("level", &Item::level), makeField<Item>("id", &Item::id),
                                      makeField<Item>("<Count>k__BackingField", &Item::count));
}

struct TowerItem : Item {
    float damage = 0;
    std::optional<std::vector<std::int32_t>> upgrades;
    std::optional<std::string> skin;
    friend bool operator==(const TowerItem&, const TowerItem&) = default;
};
// The derived descriptor lists the inherited fields again, after its own, through pointers to
// Item's members. The same count member is therefore "<Count>k__BackingField" in a plain Item but
// "Item+<Count>k__BackingField" here, while level and id keep their names.
constexpr auto lumDescribe(std::type_identity<TowerItem>) {
    return makeRecordDescriptor<TowerItem>(
        TypeKind::Reference, "Fixture.TowerItem", kLibrary, makeField<TowerItem>("damage", &TowerItem::damage),
        makeField<TowerItem>("upgrades", &TowerItem::upgrades),
        makeField<TowerItem>("<Skin>k__BackingField", &TowerItem::skin), makeField<TowerItem>("level", &Item::level),
        makeField<TowerItem>("id", &Item::id), makeField<TowerItem>("Item+<Count>k__BackingField", &Item::count));
}

struct ManagerItem : Item {
    Resource resource = Resource::Soft;
    double bonus = 0;
    friend bool operator==(const ManagerItem&, const ManagerItem&) = default;
};
constexpr auto lumDescribe(std::type_identity<ManagerItem>) {
    return makeRecordDescriptor<ManagerItem>(
        TypeKind::Reference, "Fixture.ManagerItem", kLibrary, makeField<ManagerItem>("resource", &ManagerItem::resource),
        makeField<ManagerItem>("bonus", &ManagerItem::bonus), makeField<ManagerItem>("level", &Item::level),
        makeField<ManagerItem>("id", &Item::id), makeField<ManagerItem>("Item+<Count>k__BackingField", &Item::count));
}

// Reading or writing a derived element through an Item pointer depends on this registration: a
// class that is not listed is reported as an error. A new derived fixture class must be added here
// as well as described.
LUM_DERIVED_RECORDS(Item, TowerItem, ManagerItem)

using Inventory = std::vector<std::shared_ptr<Item>>;

struct Slot {
    std::int32_t index = 0;
    std::optional<std::string> label;
    friend bool operator==(const Slot&, const Slot&) = default;
};
LUM_RECORD(Slot, "Fixture.Slot", kLibrary, index, label)

struct Arrays {
    Array<std::int32_t> ints;
    Array<float> floats;
    Array<std::optional<std::string>> names;
    Array<std::uint8_t> bytes;
    // The optional around the inner array keeps a null row apart from a row with no elements.
    Array<std::optional<Array<std::int32_t>>> jagged;
    Array<std::int32_t> empty;
    // Null and empty arrays are different content: this member can be absent, while the one above
    // is present with no elements.
    std::optional<Array<std::int32_t>> missing;
    Array<std::int64_t> longs;
    Array<double> doubles;
    Array<bool> flags;
    Array<char16_t> chars;
    Array<std::optional<Slot>> slots;
    friend bool operator==(const Arrays&, const Arrays&) = default;
};
LUM_RECORD(Arrays, "Fixture.Arrays", kLibrary, ints, floats, names, bytes, jagged, empty, missing, longs, doubles, flags,
           chars, slots)

struct Node {
    std::optional<std::string> name;
    // Owning pointers in a ring keep each other alive, so whoever reads a cyclic chain has to cut
    // one link before dropping it.
    std::shared_ptr<Node> next;
};
LUM_RECORD(Node, "Fixture.Node", kLibrary, name, next)

struct Nested {
    // The optional list separates a null group from an empty one, and the shared pointers let a
    // slot in a group be the same object as one in byId or favourite.
    Dictionary<std::string, std::optional<std::vector<std::shared_ptr<Slot>>>> groups;
    Dictionary<std::int32_t, std::shared_ptr<Slot>> byId;
    std::shared_ptr<Slot> favourite;
    std::shared_ptr<Node> ring;
};
LUM_RECORD(Nested, "Fixture.Nested", kLibrary, groups, byId, favourite, ring)

struct PurchaseHistory {
    Dictionary<std::string, std::int32_t> counts;
    Dictionary<std::string, DateTime> lastTimes;
    std::vector<std::string> ids;
    Dictionary<std::string, Decimal> spent;
    std::vector<DateTime> restores;
    std::int32_t version = 0;
};
LUM_RECORD(PurchaseHistory, "Fixture.PurchaseHistory", kLibrary, counts, lastTimes, ids, spent, restores, version)

struct Profile {
    std::optional<std::string> name;
    std::vector<std::shared_ptr<Item>> items;
    Dictionary<Resource, mpz_class> stock;
    Array<std::shared_ptr<Slot>> slots;
};
LUM_RECORD(Profile, "Fixture.Profile", kLibrary, name, items, stock, slots)

inline std::filesystem::path fixtureDirectory() { return Fixture::fixturesRoot() / "nrbf-save"; }

inline std::vector<std::uint8_t> fixtureBytes(std::string_view name) {
    return Fixture::readFile(fixtureDirectory() / (std::string(name) + ".bytes"));
}

// The fixture's JSON without its final newline.
inline std::string fixtureJson(std::string_view name) {
    // The final newline belongs to the file and not to the JSON, so it is cut to allow an exact
    // string comparison with rendered output.
    std::string text = Fixture::readText(fixtureDirectory() / (std::string(name) + ".json"));
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

}  // namespace SaveFixture
