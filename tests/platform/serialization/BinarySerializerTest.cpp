/*
 * Checks that C++ rows and .NET binary streams convert into each other without loss, using stored
 * fixtures as the reference. Fixture bytes are bound to the described row types, compared with
 * known values, then written again and compared byte for byte where identity of strings does not
 * matter. Further tests round-trip types declared here, look into the written records through the
 * graph reader, and pin the exact error texts. `deserialize` throws when the stream does not fit
 * the requested type, while `deserializeList` answers a root of another kind with an empty
 * optional.
 */
#include "platform/serialization/BinarySerializer.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/serialization/NrbfReader.h"
#include "tests/platform/serialization/FixtureRows.h"

namespace {

using Fixture::BasicRow;
using Fixture::NestedRow;
using Fixture::Rarity;
using Fixture::TipRow;
using Platform::BinarySerializer;
using Platform::SerializationError;

// The rows are bound afresh from the fixture for each caller, so the tests share no state.
std::vector<BasicRow> basicRows() { return BinarySerializer::deserialize<std::vector<BasicRow>>(Fixture::fixtureBytes("basic_rows")); }

// Writes and reads with the same serializer, so it shows that the two halves agree with each
// other. Agreement with the platform's own format is shown by the fixture comparisons instead.
template <class T>
T roundTrip(const T& value) {
    return BinarySerializer::deserialize<T>(BinarySerializer::serialize(value));
}

using Fixture::errorOf;

TEST(BinarySerializerTest, FixtureRowsBindToTheirTypes) {
    const std::vector<BasicRow> rows = basicRows();
    // The rows are indexed up to 5 below, so a wrong count has to stop the test.
    ASSERT_EQ(rows.size(), 6u);

    // An optional compared with a plain value is simply unequal when empty, so a missing name
    // fails the check without being dereferenced.
    EXPECT_EQ(rows[0].name, "Drill");
    EXPECT_EQ(rows[0].speed, 1.5f);
    EXPECT_EQ(rows[0].rarity, Rarity::Rare);
    EXPECT_EQ(rows[0].title, Fixture::LocalizationKey{"Tower_Drill"});
    EXPECT_EQ(rows[0].reward, (Fixture::StringIntPair{"Hard", 25}));
    // The words are stored lowest first: 0 + 1 * 2^32 = 4294967296, and the sign makes it
    // negative.
    EXPECT_EQ(rows[0].cost, mpz_class("-4294967296"));  // _sign -1, _bits {0, 1}
    EXPECT_EQ(rows[0].tags, (std::vector<std::string>{"a", "", "shared-1"}));
    EXPECT_EQ(rows[0].steps, (std::vector<NestedRow>{{1, "one"}, {2, std::nullopt}}));

    EXPECT_EQ(rows[1].name, std::nullopt);
    EXPECT_EQ(rows[1].rarity, Rarity::Legendary);
    EXPECT_EQ(rows[1].title, std::nullopt);
    EXPECT_EQ(rows[1].cost, -5);  // _sign alone
    EXPECT_EQ(rows[1].tags, std::nullopt);

    // The text mixes UTF-8 sequences of different lengths: U+00E9 and the Arabic letters take two
    // bytes each, the two Chinese characters three.
    EXPECT_EQ(rows[2].name, "Caf\u00e9 \u6f22\u5b57 \u0627\u0644\u0639");
    EXPECT_EQ(rows[2].speed, FLT_MAX);
    EXPECT_EQ(rows[2].reward->value, std::numeric_limits<std::int32_t>::min());
    // This value lies between 2^96 and 2^128, so it fills four 32-bit words.
    EXPECT_EQ(rows[2].cost, mpz_class("123456789012345678901234567890123456789"));
    // An empty list must stay distinct from the absent one in row 1, which is why `tags` is an
    // optional vector.
    EXPECT_EQ(rows[2].tags, std::vector<std::string>{});
    EXPECT_EQ(rows[5].steps->front().label, "shared-1");
}

TEST(BinarySerializerTest, RewritingFixtureRowsGivesThePlatformsBytes) {
    // Compares whole streams, so object ids, record order and the layout of lists must all match
    // the fixture, not just the values.
    const auto same = [](std::string_view name, const auto& rows) {
        EXPECT_EQ(BinarySerializer::serialize(rows), Fixture::fixtureBytes(name)) << name;
    };
    same("basic_rows", basicRows());
    // A vector carries no more than its rows, so anything the stored list holds beyond its size
    // has to be reproduced by the writer for the bytes to agree.
    same("capacity_rows",
         BinarySerializer::deserialize<std::vector<NestedRow>>(Fixture::fixtureBytes("capacity_rows")));
    same("empty_rows", BinarySerializer::deserialize<std::vector<NestedRow>>(Fixture::fixtureBytes("empty_rows")));
    same("value_rows", BinarySerializer::deserialize<std::vector<TipRow>>(Fixture::fixtureBytes("value_rows")));
    same("not_a_list", BinarySerializer::deserialize<Fixture::Lonely>(Fixture::fixtureBytes("not_a_list")));
}

TEST(BinarySerializerTest, EqualTextsAreWrittenOnceWhereThePlatformWroteEachInstance) {
    // The generator of many_rows made every row's tag a string of its own;
    // texts here have no identity, so equal ones share one record.
    const auto original = Fixture::fixtureBytes("many_rows");
    const auto rows = BinarySerializer::deserialize<std::vector<BasicRow>>(original);
    const auto rewritten = BinarySerializer::serialize(rows);
    // The bytes cannot match here, so the test asks for a smaller stream that still reads back to
    // equal rows.
    EXPECT_LT(rewritten.size(), original.size());
    EXPECT_EQ(BinarySerializer::deserialize<std::vector<BasicRow>>(rewritten), rows);
}

TEST(BinarySerializerTest, ListsGiveOnlyTheirSizeAndNoListForOtherRoots) {
    const auto capacity = BinarySerializer::deserializeList<NestedRow>(Fixture::fixtureBytes("capacity_rows"));
    ASSERT_TRUE(capacity.has_value());
    EXPECT_EQ(capacity->size(), 5u);
    // The last row is the fifth real one, which shows that spare slots after the list's size are
    // not returned as rows.
    EXPECT_EQ(capacity->back(), (NestedRow{40, "L4"}));

    EXPECT_EQ(BinarySerializer::deserializeList<TipRow>(Fixture::fixtureBytes("value_rows"))->size(), 3u);
    EXPECT_TRUE(BinarySerializer::deserializeList<NestedRow>(Fixture::fixtureBytes("empty_rows"))->empty());
    // Two different mismatches give the same answer: a root that is no list at all, and below it a
    // list whose rows are of another class.
    EXPECT_FALSE(BinarySerializer::deserializeList<NestedRow>(Fixture::fixtureBytes("not_a_list")).has_value());
    EXPECT_FALSE(BinarySerializer::deserializeList<TipRow>(Fixture::fixtureBytes("capacity_rows")).has_value());
}

TEST(BinarySerializerTest, BigIntegersRoundTripAtTheEdgesOfTheirForms) {
    // The values sit on both sides of each change of form. 2147483647 still fits in `_sign`,
    // 2147483648 needs one word in `_bits`, -4294967296 needs two, and 18446744073709551616 = 2^64
    // needs three: {0, 0, 1}.
    for (const char* text : {"0", "1", "-1", "-5", "2147483647", "-2147483647", "-2147483648", "2147483648",
                             "-4294967296", "18446744073709551616", "-123456789012345678901234567890123456789"}) {
        BasicRow row;
        row.cost = mpz_class(text);
        EXPECT_EQ(roundTrip(row).cost, row.cost) << text;
    }
    // The platform keeps int.MinValue in `_bits`: {0x80000000}, sign -1.
    BasicRow row;
    row.cost = mpz_class("-2147483648");
    // A round trip alone would also pass if reader and writer shared a wrong form, so the written
    // records are inspected directly.
    const auto graph = Platform::Nrbf::readRecordGraph(BinarySerializer::serialize(row));
    const auto& cost = graph.record(graph.member(graph.root(), "cost")->recordIndex());
    EXPECT_EQ(graph.primitive<std::int32_t>(*graph.member(cost, "_sign")), -1);
    const auto& bits = graph.record(graph.member(cost, "_bits")->recordIndex());
    ASSERT_EQ(bits.length, 1u);
    // 0x80000000 is 2147483648 as an unsigned word, and times the sign -1 it gives the value that
    // was set.
    EXPECT_EQ(graph.primitive<std::uint32_t>(graph.element(bits, 0)), 0x80000000u);
}

// A struct whose list is an object of its own: the spare elements of a list of
// slots are default slots, each referring to an empty list.
struct Slot {
    std::int32_t id = 0;
    std::vector<std::int32_t> values;
    friend bool operator==(const Slot&, const Slot&) = default;
};
LUM_VALUE_RECORD(Slot, "Tests.Slot", "tests, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", id, values)

struct Everything {
    // The order of the fields matters, because the test fills this struct by position.
    bool flag = false;
    std::int8_t tiny = 0;
    std::uint8_t byte = 0;
    std::int16_t shortValue = 0;
    std::uint16_t unsignedShort = 0;
    std::uint32_t unsignedValue = 0;
    std::int64_t longValue = 0;
    std::uint64_t unsignedLong = 0;
    double real = 0;
    std::string text;
    std::vector<std::int32_t> numbers;
    std::vector<bool> flags;
    // The optional keeps a null text apart from an empty one inside a list, unlike the plain
    // string members.
    std::vector<std::optional<std::string>> texts;
    std::vector<std::vector<Rarity>> rarities;
    std::vector<TipRow> tips;
    std::vector<std::optional<NestedRow>> nested;
    std::optional<TipRow> maybeTip;
    std::vector<mpz_class> costs;
    std::vector<Slot> slots;
    // The defaulted comparison covers each field, so a field that got lost on the way shows up as
    // an inequality.
    friend bool operator==(const Everything&, const Everything&) = default;
};
LUM_RECORD(Everything, "Tests.Everything", "tests, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", flag,
           tiny, byte, shortValue, unsignedShort, unsignedValue, longValue, unsignedLong, real, text, numbers, flags,
           texts, rarities, tips, nested, maybeTip, costs, slots)

TEST(BinarySerializerTest, EveryMemberKindRoundTrips) {
    // The unsigned values lie above the range of the signed type of the same width, so a mix-up
    // changes them: 200 would come back as -56, 60000 as -5536 and 4000000000 as -294967296.
    Everything all{true,
                   -8,
                   200,
                   -30000,
                   60000,
                   4000000000u,
                   std::numeric_limits<std::int64_t>::min(),
                   std::numeric_limits<std::uint64_t>::max(),
                   -0.1,
                   "text",
                   {1, -2, 3, 4, 5},
                   {true, false, true},
                   {"x", std::nullopt, "x", std::nullopt},
                   {{Rarity::Epic, Rarity::Common}, {}},
                   {{1, "a"}, {2, std::nullopt}, {3, "b"}, {4, "c"}, {5, "d"}},
                   {std::nullopt, NestedRow{1, "n"}},
                   TipRow{9, "nine"},
                   {mpz_class(0), mpz_class("-99999999999999999999")},
                   {{1, {7, 8}}, {2, {}}, {3, {9}}}};
    EXPECT_EQ(roundTrip(all), all);
    // A default instance covers the empty side: lists without items, an empty text and an absent
    // struct.
    EXPECT_EQ(roundTrip(Everything{}), Everything{});
}

TEST(BinarySerializerTest, LongRunsOfNullsAndSharedTextsAreWrittenCompactly) {
    std::vector<std::optional<std::string>> texts(1000, std::nullopt);
    texts[0] = "same";
    texts[999] = "same";
    const auto bytes = BinarySerializer::serialize(texts);
    // The 998 nulls between the two texts would take at least 998 bytes at one record each, so
    // staying under 250 requires them to be written as runs.
    EXPECT_LT(bytes.size(), 250u);
    EXPECT_EQ(BinarySerializer::deserialize<decltype(texts)>(bytes), texts);

    const auto graph = Platform::Nrbf::readRecordGraph(bytes);
    std::size_t strings = 0;
    for (std::size_t i = 0; i < graph.recordCount(); ++i) {
        strings += graph.record(static_cast<Platform::Nrbf::RecordIndex>(i)).kind ==
                   Platform::Nrbf::RecordKind::String;
    }
    // The second "same" must be a reference to the first, leaving a single string record in the
    // graph.
    EXPECT_EQ(strings, 1u);
}

// This type and the two after it claim the same class name, "Fixture.NestedRow", so the class
// check passes for each and the outcome depends on the members alone.
struct WithExtra {
    std::int32_t level = 0;
    std::optional<std::string> label;
    std::int32_t extra = 0;
};
LUM_RECORD(WithExtra, "Fixture.NestedRow", Fixture::kLibrary, level, label, extra)

struct WideLevel {
    std::int64_t level = 0;
};
// The stream holds `level` as Int32. The wider C++ type is refused rather than filled by
// conversion.
LUM_RECORD(WideLevel, "Fixture.NestedRow", Fixture::kLibrary, level)

struct LevelOnly {
    std::int32_t level = 0;
};
LUM_RECORD(LevelOnly, "Fixture.NestedRow", Fixture::kLibrary, level)

TEST(BinarySerializerTest, RowsThatDoNotMatchTheirDescriptorFailWithThePath) {
    const auto bytes = Fixture::fixtureBytes("capacity_rows");
    EXPECT_EQ(errorOf([&] { (void)BinarySerializer::deserialize<std::vector<WithExtra>>(bytes); }),
              "cannot read System.Collections.Generic.List`1[[Fixture.NestedRow]] at [0]: Fixture.NestedRow has no "
              "member 'extra'");
    // The path in the message joins the list index and the member name, here row 0 and its
    // `level`.
    EXPECT_EQ(errorOf([&] { (void)BinarySerializer::deserialize<std::vector<WideLevel>>(bytes); }),
              "cannot read System.Collections.Generic.List`1[[Fixture.NestedRow]] at [0].level: expected Int64, "
              "found Int32");
    EXPECT_EQ(errorOf([&] { (void)BinarySerializer::deserialize<std::vector<BasicRow>>(bytes); }),
              "cannot read System.Collections.Generic.List`1[[Fixture.BasicRow]]: expected "
              "System.Collections.Generic.List`1[[Fixture.BasicRow]], found "
              "System.Collections.Generic.List`1[[Fixture.NestedRow, gen, Version=0.0.0.0, Culture=neutral, "
              "PublicKeyToken=null]]");
    // The first 47 characters end inside the expected class name, so this check does not depend on
    // how the found type is spelled.
    EXPECT_EQ(errorOf([&] { (void)BinarySerializer::deserialize<Fixture::Lonely>(bytes); }).substr(0, 47),
              "cannot read Fixture.Lonely: expected Fixture.Lo");
    // Members the type does not know are skipped.
    EXPECT_EQ(BinarySerializer::deserialize<std::vector<LevelOnly>>(bytes)[4].level, 40);
}

struct Node {
    std::int32_t id = 0;
    // A vector of the type being defined is allowed as a member since C++17, which lets a node own
    // its subtree by value.
    std::vector<Node> children;
    friend bool operator==(const Node&, const Node&) = default;
};
LUM_RECORD(Node, "Tests.Node", "tests, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", id, children)

Node chain(int length) {
    Node root{0, {}};
    Node* tip = &root;
    // Builds `length` nodes with ids 0 to length - 1, each the sole child of the one before. The
    // pointer stays valid because each vector receives one element and is not grown again.
    // chain(3) gives 0 -> 1 -> 2.
    for (int i = 1; i < length; ++i) tip = &tip->children.emplace_back(Node{i, {}});
    return root;
}

TEST(BinarySerializerTest, ChainsDeeperThanTheLimitFailCleanly) {
    const Node shallow = chain(30);
    EXPECT_EQ(roundTrip(shallow), shallow);
    // Writing the long chain succeeds, since the call stands outside `errorOf`. The depth limit is
    // met when the bytes are read back.
    const auto deep = BinarySerializer::serialize(chain(200));
    EXPECT_NE(errorOf([&] { (void)BinarySerializer::deserialize<Node>(deep); }).find("objects nested deeper than 64"),
              std::string::npos);
}

}  // namespace

namespace {

// The row class as another tool names it: another namespace and library.
struct ForeignRow {
    std::int32_t level = 0;
    std::optional<std::string> label;
};
LUM_RECORD(ForeignRow, "Other.Tool.Tables.NestedRow", "othertool, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null",
           level, label)

struct ForeignTip {
    // Shares namespace and library with ForeignRow, so a mismatch between the two comes from the
    // simple class name.
    std::int32_t id = 0;
};
LUM_RECORD(ForeignTip, "Other.Tool.Tables.TipRow", "othertool, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null",
           id)

TEST(BinarySerializerTest, TableRowsBindByTheirSimpleClassName) {
    // The rows are written under the foreign names and read as `NestedRow`, whose namespace and
    // library differ but whose simple name and members are the same.
    const auto bytes = BinarySerializer::serialize(std::vector<ForeignRow>{{1, "one"}, {2, std::nullopt}});
    const auto rows = BinarySerializer::deserializeList<NestedRow>(bytes);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows, (std::vector<NestedRow>{{1, "one"}, {2, std::nullopt}}));
    // Another simple name is another class.
    EXPECT_FALSE(BinarySerializer::deserializeList<TipRow>(bytes).has_value());
    // The throwing call reports the same kind of mismatch as an error, where `deserializeList`
    // gave an empty optional.
    EXPECT_NE(errorOf([&] { (void)BinarySerializer::deserialize<std::vector<ForeignTip>>(bytes); }).find("expected"),
              std::string::npos);
}

}  // namespace
