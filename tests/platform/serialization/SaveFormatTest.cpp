// The save payloads' encoding against streams written by the platform's own
// serialiser (tests/fixtures/nrbf-save): each decodes into the game's kind of
// C++ types, and what our writer makes of it reads as the same content.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/serialization/BinarySerializer.h"
#include "platform/serialization/StreamJson.h"
#include "tests/platform/serialization/SaveFixtureTypes.h"

namespace {

using namespace SaveFixture;
using Platform::BinarySerializer;
using Platform::DateTimeKind;
using Platform::SerializationError;

template <class T>
std::string jsonOf(const T& value) {
    return Platform::Nrbf::streamJson(Platform::Nrbf::readRecordGraph(BinarySerializer::serialize(value)));
}

// Decodes the fixture as a `T`, writes it again and compares: the JSON of our
// bytes with the fixture's JSON, and our bytes with the fixture's.
struct Rewritten {
    std::string json;
    bool sameBytes = false;
};

// Resetting the second link is enough for a ring of two: A to B to A becomes A to B to null, and
// both nodes are freed with the record. The checks let a missing ring or a single node pass
// through unchanged.
void breakRing(Nested& nested) {
    if (nested.ring && nested.ring->next) nested.ring->next->next.reset();
}

// The default does nothing. For a Nested argument overload resolution prefers the plain function
// below, because a non-template wins over a template when both match equally well.
template <class T>
void breakCycles(T&) {}
void breakCycles(Nested& nested) { breakRing(nested); }

// Carries one fixture through the whole path: bytes to T, T back to bytes, and those bytes to JSON
// through the record graph. The JSON comes from a parse of our output without T, so a field
// written under a wrong name or in a wrong shape still shows up.
template <class T>
Rewritten rewrite(std::string_view name) {
    const auto bytes = fixtureBytes(name);
    T value = BinarySerializer::deserialize<T>(bytes);
    const auto ours = BinarySerializer::serialize(value);
    // This must follow the serialisation, or the written stream would lose the ring that the
    // fixture's JSON contains. It must also come before value goes out of scope, since the ring
    // would otherwise keep itself alive.
    breakCycles(value);
    return {Platform::Nrbf::streamJson(Platform::Nrbf::readRecordGraph(ours)), ours == bytes};
}

struct FixtureCase {
    std::string name;
    // Erases the type T, so one table can hold instances of rewrite for strings, numbers,
    // dictionaries and records alike.
    std::function<Rewritten(std::string_view)> rewrite;
    bool sameBytes;  // false where the comment says why not
};

TEST(SaveFormatTest, EveryFixtureDecodesAndOurWriterKeepsItsContent) {
    const std::vector<FixtureCase> cases = {
        {"version_root", rewrite<std::string>, true},
        {"int_root", rewrite<std::int32_t>, true},
        {"long_root", rewrite<std::int64_t>, true},
        {"double_root", rewrite<double>, true},
        {"bigint_root", rewrite<mpz_class>, true},
        {"datetime_root", rewrite<DateTime>, true},
        {"timespan_root", rewrite<TimeSpan>, true},
        {"decimal_root", rewrite<Decimal>, true},
        {"guid_root", rewrite<Guid>, true},
        {"currency_dict", rewrite<Dictionary<std::string, mpz_class>>, true},
        // The platform's Version counts every change, the removal too; ours
        // counts the entries.
        {"int_dict", rewrite<Dictionary<std::string, std::int32_t>>, false},
        {"enum_dict", rewrite<Dictionary<Resource, std::int32_t>>, true},
        {"empty_dict", rewrite<Dictionary<std::string, std::int32_t>>, true},
        // A map does not remember that it was once filled: written like empty_dict.
        {"cleared_dict", rewrite<Dictionary<std::string, std::int32_t>>, false},
        {"times", rewrite<Times>, true},
        {"inventory", rewrite<Inventory>, true},
        {"arrays", rewrite<Arrays>, true},
        {"nested", rewrite<Nested>, true},
        {"purchase_like", rewrite<PurchaseHistory>, true},
        // Our descriptors name the Fixture classes; the stream's are renamed.
        {"renamed_types", rewrite<Profile>, false},
    };
    for (const FixtureCase& c : cases) {
        const Rewritten rewritten = c.rewrite(c.name);
        // Content has to match in all cases, including those whose bytes are expected to differ.
        EXPECT_EQ(rewritten.json, fixtureJson(c.name)) << c.name;
        // Compared with the expected flag and not just required to be true, so a case marked false
        // also fails once its bytes begin to match. The flag and its comment then have to be
        // updated together.
        EXPECT_EQ(rewritten.sameBytes, c.sameBytes) << c.name;
    }
}

}  // namespace

namespace {

using Fixture::errorOf;

TEST(SaveFormatTest, DatesSpansGuidsDecimalsAndCharsKeepWhatTheStreamHolds) {
    const Times times = BinarySerializer::deserialize<Times>(fixtureBytes("times"));
    EXPECT_EQ(times.utc.kind(), DateTimeKind::Utc);
    EXPECT_EQ(times.local.kind(), DateTimeKind::Local);
    EXPECT_EQ(times.local.ticks(), 639035300770171313);  // not converted
    EXPECT_EQ(times.unspecified.kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(times.min.ticks(), 0);
    EXPECT_EQ(times.max.ticks(), DateTime::kMaxTicks);
    // A tick is 100 nanoseconds, so this is minus 9347175.1842311 seconds: 108 days, 4 hours, 26
    // minutes and 15.1842311 seconds below zero.
    EXPECT_EQ(times.negativeSpan.ticks(), -93471751842311);
    EXPECT_EQ(times.id.toString(), "a1e29231-cf63-f0c5-e71d-98afd125a33a");
    EXPECT_TRUE(times.emptyId.isEmpty());
    EXPECT_EQ(times.scaled.toString(), "1.500");
    // Trailing zeros are part of the text but not of the value: the number prints as 1.500 above
    // and still equals 1.5 here. A check of the scale therefore has to compare text.
    EXPECT_EQ(times.scaled, Decimal::tryParse("1.5"));
    EXPECT_EQ(times.tiny.toString(), "-0.0001");
    // This is 2 to the power 96 minus 1, the largest integer part a platform decimal can hold.
    EXPECT_EQ(times.largest.toString(), "79228162514264337593543950335");
    EXPECT_EQ(times.letter, u'Q');
    EXPECT_EQ(times.euro, u'\u20ac');

    EXPECT_EQ(BinarySerializer::deserialize<DateTime>(fixtureBytes("datetime_root")).kind(), DateTimeKind::Utc);
    EXPECT_EQ(BinarySerializer::deserialize<Decimal>(fixtureBytes("decimal_root")).toString(), "4728.75");
    EXPECT_EQ(BinarySerializer::deserialize<std::string>(fixtureBytes("version_root")), "1.4.2");
}

TEST(SaveFormatTest, ListElementsKeepTheirDerivedClass) {
    const Inventory items = BinarySerializer::deserialize<Inventory>(fixtureBytes("inventory"));
    // An ASSERT, because the lines below index into the list and would run past the end of a
    // shorter one.
    ASSERT_EQ(items.size(), 5u);
    const auto* tower = dynamic_cast<const TowerItem*>(items[0].get());
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->skin, "gold");
    EXPECT_EQ(tower->count, 1);  // from "Item+<Count>k__BackingField"
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between macro arguments.
    EXPECT_EQ(tower->upgrades, (std::vector<std::int32_t>{1, 2, 56}));
    const auto* manager = dynamic_cast<const ManagerItem*>(items[1].get());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->resource, Resource::Hard);
    EXPECT_EQ(items[2], nullptr);
    const auto& plain = *items[3];
    // A dynamic_cast to Item would also accept a TowerItem, so the exact class is checked with
    // typeid on a reference, which gives the dynamic type of the object.
    EXPECT_EQ(typeid(plain), typeid(Item));
    EXPECT_EQ(items[3]->count, 5);  // from "<Count>k__BackingField"
}

// Claims the stream name Fixture.Item but has no derived classes registered. Reading the inventory
// as a list of Bare therefore stops at element 0, which the stream says is a Fixture.TowerItem.
struct Bare {
    std::int32_t level = 0;
};
LUM_RECORD(Bare, "Fixture.Item", kLibrary, level)

TEST(SaveFormatTest, AnElementOfAnUnregisteredClassIsAnErrorNamingIt) {
    EXPECT_EQ(errorOf([] {
                  (void)BinarySerializer::deserialize<std::vector<std::shared_ptr<Bare>>>(fixtureBytes("inventory"));
              }),
              "cannot read System.Collections.Generic.List`1[[Fixture.Item]] at [0]: unregistered class "
              "Fixture.TowerItem where Fixture.Item is declared");

    // Deriving from a registered class is not enough. The writer has to refuse the object and not
    // store it as the TowerItem it extends.
    struct Unregistered : TowerItem {};
    Inventory items{std::make_shared<Unregistered>()};
    EXPECT_NE(errorOf([&] { (void)BinarySerializer::serialize(items); }).find("is not registered"), std::string::npos);
}

// Describes the same stream class as Nested, but holds its slots by value and leaves out groups
// and ring. The read below succeeds although the stream has those members too.
struct SlotsByValue {
    std::optional<Slot> favourite;
    Dictionary<std::int32_t, std::optional<Slot>> byId;
};
LUM_RECORD(SlotsByValue, "Fixture.Nested", kLibrary, favourite, byId)

struct LastNode {
    std::optional<std::string> name;
};
// A struct cannot contain itself by value, so the three node types unroll the ring one step each
// under the same stream name. In a ring of two, FirstNode takes A, SecondNode takes B, and
// LastNode would take A again while A is still being read, which is the cycle the test expects to
// be reported.
LUM_RECORD(LastNode, "Fixture.Node", kLibrary, name)
struct SecondNode {
    std::optional<LastNode> next;
};
LUM_RECORD(SecondNode, "Fixture.Node", kLibrary, next)
struct FirstNode {
    std::optional<SecondNode> next;
};
LUM_RECORD(FirstNode, "Fixture.Node", kLibrary, next)
struct RingByValue {
    std::optional<FirstNode> ring;
};
LUM_RECORD(RingByValue, "Fixture.Nested", kLibrary, ring)

TEST(SaveFormatTest, SharedInstancesBindToOneObjectAndCyclesToACycle) {
    Nested nested = BinarySerializer::deserialize<Nested>(fixtureBytes("nested"));
    const auto& left = *nested.groups.at("left");
    // Comparing shared pointers compares addresses, so this and the next check prove one shared
    // object and not merely equal contents.
    EXPECT_EQ(left[1], nested.favourite);
    EXPECT_EQ(nested.byId.at(7), nested.favourite);
    // Three kinds of nothing are kept apart here: an empty list under "right", a null list under
    // "none", and a null slot under the key -1.
    EXPECT_EQ(nested.groups.at("right"), std::vector<std::shared_ptr<Slot>>{});
    EXPECT_EQ(nested.groups.at("none"), std::nullopt);
    EXPECT_EQ(nested.byId.at(-1), nullptr);
    ASSERT_NE(nested.ring->next, nullptr);
    EXPECT_EQ(nested.ring->next->next, nested.ring);
    // Cuts the ring once its shape has been checked, so that the nodes are released with nested.
    breakRing(nested);

    // By value, the same object binds to equal copies, and a cycle is an error.
    const auto copies = BinarySerializer::deserialize<SlotsByValue>(fixtureBytes("nested"));
    // Here the comparison is by contents, through Slot's own equality, because each place in the
    // record now owns a separate copy.
    EXPECT_EQ(copies.favourite, copies.byId.at(7));
    EXPECT_NE(errorOf([] { (void)BinarySerializer::deserialize<RingByValue>(fixtureBytes("nested")); })
                  .find("cyclic reference"),
              std::string::npos);
}

}  // namespace

namespace {

// `bytes` with the first occurrence of `from` replaced by `to` (same length).
std::vector<std::uint8_t> patched(std::vector<std::uint8_t> bytes, const std::vector<std::uint8_t>& from,
                                  const std::vector<std::uint8_t>& to) {
    const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    // A pattern that is not found would leave the input intact and let a test run on a valid
    // stream, so it throws. Equal lengths keep every later byte at its offset and the copy inside
    // the buffer.
    if (at == bytes.end() || from.size() != to.size()) throw std::logic_error("patch does not apply");
    std::copy(to.begin(), to.end(), at);
    return bytes;
}

std::vector<std::uint8_t> textBytes(std::string_view text) { return {text.begin(), text.end()}; }

using IntDict = Dictionary<std::string, std::int32_t>;

// Reads the names member of Fixture.Arrays, which holds texts in the stream, as numbers, to
// provoke a type mismatch inside an array.
struct NamesAsNumbers {
    Array<std::int32_t> names;
};
LUM_RECORD(NamesAsNumbers, "Fixture.Arrays", kLibrary, names)

TEST(SaveFormatTest, MalformedDictionariesDatesAndArraysFailClearly) {
    const auto intDict = fixtureBytes("int_dict");
    // Comparer reference, then HashSize 7, then the reference to the pairs.
    const std::vector<std::uint8_t> sizeAndPairs = {0x09, 2, 0, 0, 0, 7, 0, 0, 0, 0x09, 3, 0, 0, 0};
    struct Case {
        std::string what;
        std::function<void()> read;
        std::string error;
    };
    // The first case turns the 7 into four 0xFF bytes, which read as -1. The second leaves the
    // size alone and points the pairs reference at object 2, the comparer, so what is found there
    // is no array. The date case sets the low 62 bits of the stored value, giving the
    // 4611686018427387903 ticks quoted in the message. The cases that need an intact dictionary
    // can share intDict because patched works on its own copy.
    const std::vector<Case> cases = {
        {"negative hash size",
         [&] {
             (void)BinarySerializer::deserialize<IntDict>(
                 patched(intDict, sizeAndPairs, {0x09, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x09, 3, 0, 0, 0}));
         },
         "negative HashSize -1"},
        {"pairs that are not an array",
         [&] {
             (void)BinarySerializer::deserialize<IntDict>(
                 patched(intDict, sizeAndPairs, {0x09, 2, 0, 0, 0, 7, 0, 0, 0, 0x09, 2, 0, 0, 0}));
         },
         "KeyValuePairs is not an array of pairs"},
        {"a duplicate key",
         [] {
             // The leading 2 is the length of the text, and both keys have two characters, so "ab"
             // can become "aa" without moving anything. The clash then shows at the second pair,
             // index 1.
             const auto bytes = BinarySerializer::serialize(IntDict{{"aa", 1}, {"ab", 2}});
             (void)BinarySerializer::deserialize<IntDict>(patched(bytes, {2, 'a', 'b'}, {2, 'a', 'a'}));
         },
         "at [1]: duplicate key"},
        {"a dictionary where a list is declared",
         [&] { (void)BinarySerializer::deserialize<std::vector<std::int32_t>>(intDict); },
         "expected System.Collections.Generic.List`1[[System.Int32]], found System.Collections.Generic.Dictionary"},
        {"a date beyond the last day",
         [] {
             (void)BinarySerializer::deserialize<Times>(patched(fixtureBytes("times"),
                                                                {0xFF, 0x3F, 0x37, 0xF4, 0x75, 0x28, 0xCA, 0x2B},
                                                                {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F}));
         },
         "cannot read Fixture.Times at max: malformed System.DateTime: ticks 4611686018427387903 beyond the last day"},
        {"a decimal that is no number",
         [] {
             (void)BinarySerializer::deserialize<Times>(
                 patched(fixtureBytes("times"), textBytes("12.345"), textBytes("12.3x5")));
         },
         "at price: invalid decimal '12.3x5'"},
        {"a corrupted array record",
         [] {
             (void)BinarySerializer::deserialize<Arrays>(
                 patched(fixtureBytes("arrays"), {0x0F}, {0x06}));  // the first array record becomes a string
         },
         "binary stream: offset"},
        {"an array of texts where numbers are declared",
         [] { (void)BinarySerializer::deserialize<NamesAsNumbers>(fixtureBytes("arrays")); },
         "at names[0]: expected Int32, found a string"},
    };
    for (const Case& c : cases) {
        const std::string error = errorOf(c.read);
        // Looks for a part of the message, so that a case can pin the telling words without
        // repeating the full path and type names.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SaveFormatTest, AHashSizeOfZeroReadsEmptyAndOursIsAtLeastOneWithPairs) {
    const auto intDict = fixtureBytes("int_dict");
    // Just the size changes from 7 to 0 and the pairs stay in the stream, so an empty result shows
    // that the size decides and not the pairs.
    const auto zero = patched(intDict, {0x09, 2, 0, 0, 0, 7, 0, 0, 0}, {0x09, 2, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(BinarySerializer::deserialize<IntDict>(zero).empty());

    // Each entry is a number of keys and the HashSize expected for it. The sizes fit a table that
    // doubles when full and rounds up to the next prime in the platform's list: 3, 7, 17, 37, 89,
    // 197, 431, 919, 1931. So 7 keys still fit in 7, while the eighth doubles that to 14 and lands
    // on 17.
    for (const auto& [entries, buckets] : std::vector<std::pair<int, std::int32_t>>{
             {1, 3}, {3, 3}, {4, 7}, {7, 7}, {8, 17}, {200, 431}, {1000, 1931}}) {
        IntDict dict;
        for (int i = 0; i < entries; ++i) dict.emplace("k" + std::to_string(i), i);
        const auto graph = Platform::Nrbf::readRecordGraph(BinarySerializer::serialize(dict));
        // Read from the record graph, since the C++ dictionary does not show the size that was
        // written.
        EXPECT_EQ(graph.primitive<std::int32_t>(*graph.member(graph.root(), "HashSize")), buckets) << entries;
        EXPECT_TRUE(graph.member(graph.root(), "Comparer")->isRecord());
        EXPECT_EQ(BinarySerializer::deserialize<IntDict>(BinarySerializer::serialize(dict)), dict);
    }
}

// The initialisers supply the test data, so a default-constructed object already holds an edge
// value for most members. Items is filled in by the test.
struct AllKinds {
    DateTime utc{639079090009570193, DateTimeKind::Utc};
    DateTime local{1, DateTimeKind::Local};
    std::vector<DateTime> dates{DateTime(), DateTime(DateTime::kMaxTicks, DateTimeKind::Utc)};
    TimeSpan span{-5};
    Guid guid = *Guid::tryParse("1828a3f0-e94b-eb91-81e3-12bcf19ac41a");
    // Uses the same 29 digits as the largest decimal, but negative and with three places after the
    // point, so sign, scale and full width are covered together.
    Decimal price = *Decimal::tryParse("-79228162514264337593543950.335");
    Array<char16_t> chars{u'a', u'\u00e9', u'\u20ac', u'\uffff'};
    // Covers a null text inside a row, a null row and an empty row.
    Array<std::optional<Array<std::optional<std::string>>>> jagged{Array<std::optional<std::string>>{"x", std::nullopt},
                                                                   std::nullopt, Array<std::optional<std::string>>{}};
    Array<Slot> slots{{1, "one"}, {2, std::nullopt}};
    // The first amount does not fit in 64 bits, and the second is zero.
    Dictionary<Resource, mpz_class> stock{{Resource::Gems, mpz_class("-1000000000000000000000")}, {Resource::Soft, 0}};
    Dictionary<std::int32_t, Dictionary<std::string, Decimal>> nested{{-1, {{"a", Decimal()}}}, {2, {}}};
    Dictionary<std::string, DateTime> times{{"t", DateTime(7, DateTimeKind::Unspecified)}};
    std::vector<std::shared_ptr<Item>> items;
    // For items this compares the pointers and not the objects they point to, which matters for
    // the final comparison in the test below.
    friend bool operator==(const AllKinds&, const AllKinds&) = default;
};
LUM_RECORD(AllKinds, "Brask.Quarvel.AllKinds", "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", utc, local,
           dates, span, guid, price, chars, jagged, slots, stock, nested, times, items)

TEST(SaveFormatTest, EveryKindRoundTrips) {
    AllKinds all;
    auto tower = std::make_shared<TowerItem>();
    tower->damage = 2.5f;
    tower->skin = "gold";
    tower->count = 3;
    auto manager = std::make_shared<ManagerItem>();
    manager->resource = Resource::Tickets;
    // The tower appears twice to test sharing, with a null, a second derived class and a plain
    // Item beside it.
    all.items = {tower, nullptr, manager, tower, std::make_shared<Item>()};

    const AllKinds back = BinarySerializer::deserialize<AllKinds>(BinarySerializer::serialize(all));
    EXPECT_EQ(back.utc.kind(), DateTimeKind::Utc);
    EXPECT_EQ(back.local.kind(), DateTimeKind::Local);
    EXPECT_EQ(back.dates[1].kind(), DateTimeKind::Utc);
    // Checked as text because equality of decimals ignores the scale.
    EXPECT_EQ(back.price.toString(), "-79228162514264337593543950.335");
    EXPECT_EQ(back.chars, all.chars);
    ASSERT_EQ(back.items.size(), 5u);
    EXPECT_EQ(back.items[0], back.items[3]);  // one object, written once
    // The defaulted comparison of TowerItem includes its Item base, so the inherited count of 3 is
    // checked along with damage and skin.
    EXPECT_EQ(*dynamic_cast<const TowerItem*>(back.items[0].get()), *tower);
    EXPECT_EQ(*dynamic_cast<const ManagerItem*>(back.items[2].get()), *manager);
    EXPECT_EQ(back.items[1], nullptr);
    const auto& plainBack = *back.items[4];
    EXPECT_EQ(typeid(plainBack), typeid(Item));
    auto comparable = back;
    // The objects read back have new addresses, so the two lists could not compare equal. Their
    // elements were checked one by one above, and borrowing the original list lets the last line
    // compare the remaining members in one step.
    comparable.items = all.items;
    EXPECT_EQ(comparable, all);

    // Roots of every scalar kind.
    EXPECT_EQ(BinarySerializer::deserialize<char16_t>(BinarySerializer::serialize(u'\u20ac')), u'\u20ac');
    EXPECT_EQ(BinarySerializer::deserialize<bool>(BinarySerializer::serialize(true)), true);
    EXPECT_EQ(BinarySerializer::deserialize<Guid>(BinarySerializer::serialize(all.guid)), all.guid);
    EXPECT_EQ(BinarySerializer::deserialize<Decimal>(BinarySerializer::serialize(all.price)).toString(),
              all.price.toString());
    EXPECT_EQ(BinarySerializer::deserialize<Array<std::int32_t>>(BinarySerializer::serialize(Array<std::int32_t>{1, 2})),
              (Array<std::int32_t>{1, 2}));
}

}  // namespace
