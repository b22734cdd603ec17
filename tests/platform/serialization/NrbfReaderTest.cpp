/*
 * Feeds the record reader cut, malformed, unusual and cyclic binary streams, most of them
 * assembled record by record with a stream builder. A stream is first read into a graph of
 * records, which is then bound to row types or rendered as JSON, and the tests check at which of
 * these stages a fault is reported. References may point forward or back, so cycles and shared
 * objects are legal in the graph and are caught when it is walked. Limits on nesting and expansion
 * keep the work in proportion to the size of the input.
 */
#include "platform/serialization/NrbfReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/BinarySerializer.h"
#include "platform/serialization/TableJson.h"
#include "tests/platform/serialization/FixtureRows.h"
#include "tests/support/NrbfStream.h"

namespace {

using Platform::SerializationError;
using Platform::Nrbf::readRecordGraph;
using Platform::Nrbf::RecordType;

constexpr std::string_view kGen = Fixture::kLibrary;
// The full name of the generic list includes the row's class and library, since the stream
// identifies a list by its item type.
constexpr std::string_view kNestedList =
    "System.Collections.Generic.List`1[[Fixture.NestedRow, gen, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null]]";

using Stream = LumTest::NrbfStream;

// Stops at the graph stage without binding anything, so a message returned here comes from reading
// the records.
std::string readError(const std::vector<std::uint8_t>& bytes) {
    try {
        (void)readRecordGraph(bytes);
    } catch (const SerializationError& e) {
        return e.what();
    }
    return "no error";
}

TEST(NrbfReaderTest, EveryTruncatedFixtureFailsWithoutReadingPastTheEnd) {
    for (const char* name : {"basic_rows", "value_rows", "capacity_rows", "not_a_list"}) {
        const auto whole = Fixture::fixtureBytes(name);
        // An unreadable fixture would be empty, and the loop below would then pass without testing
        // a single cut.
        ASSERT_FALSE(whole.empty()) << name;
        // Runs from the empty stream to one that lacks just its last byte, so losing the end
        // marker alone must also be reported.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            // An exact-size copy, so a read past the end is caught by the sanitizer.
            const std::vector<std::uint8_t> part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_THAT(readError(part), testing::StartsWith("binary stream: offset ")) << name << " cut at " << length;
        }
    }
}

Stream nested(int depth) {
    // A struct whose one member is the same struct, `depth` times over.
    Stream s;
    s.header().library(2, kGen);
    for (int i = 0; i < depth; ++i) {
        // The outermost box has id 1, the root id of the default header. The inner ones get
        // distinct negative ids, -11, -12 and so on, because an id defined twice is an error.
        s.record(RecordType::ClassWithMembersAndTypes).i32(i == 0 ? 1 : -(i + 10)).text("Fixture.Box").i32(1).text("inner");
        // The first 2 completes the member's type, naming the library of the nested box, and the
        // second is the library of the class itself. The value of `inner` follows directly, which
        // is why the next turn of the loop simply continues with another record.
        s.u8(4).text("Fixture.Box").i32(2).i32(2);
    }
    // Ends the innermost box, whose member would otherwise have no value.
    s.null();
    return s;
}

TEST(NrbfReaderTest, MalformedStreamsFailWithAClearMessage) {
    // The offsets follow from the record sizes. The header takes 17 bytes, so an unknown record
    // after it is at offset 17. A string record "a" adds a type byte, a four-byte id, a length
    // byte and one character: 17 + 7 = 24. For the oversized primitive array the length field is
    // at 18 + 4 = 22, and the 5 bytes left are the one integer and the end marker.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* message;
    } cases[] = {
        {"empty", {}, "offset 0: the stream ends early"},
        {"no header", Stream().end().bytes, "offset 0: no serialization header"},
        {"version", Stream().header(1, 2).end().bytes, "unsupported format version 2.0"},
        {"unknown record", Stream().header().u8(99).bytes, "offset 17: record type 99 cannot stand at the top level"},
        {"no message end", Stream().header().string(1, "a").bytes, "offset 24: the stream ends early"},
        {"duplicate id", Stream().header().string(1, "a").string(1, "b").end().bytes, "object id 1 defined twice"},
        {"missing root", Stream().header(5).string(1, "a").end().bytes, "the root object 5 is missing"},
        {"dangling reference",
         Stream().header().untypedClass(1, "Fixture.Lonely", {"id"}).reference(9).end().bytes,
         "reference to missing object 9"},
        {"string past the end", Stream().header().record(RecordType::BinaryObjectString).i32(1).u8(100).u8('a').bytes,
         "offset 23: the stream ends early (100 bytes needed, 1 left)"},
        {"string length of six bytes",
         Stream().header().record(RecordType::BinaryObjectString).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x7F).bytes,
         "invalid string length"},
        {"primitive array past the end",
         Stream().header().record(RecordType::ArraySinglePrimitive).i32(1).i32(1000000).u8(8).i32(1).end().bytes,
         "offset 22: array length 1000000 exceeds the 5 bytes left"},
        {"negative array length",
         Stream().header().record(RecordType::ArraySingleObject).i32(1).i32(-1).end().bytes,
         "negative array length -1"},
        {"member count", Stream().header().record(RecordType::SystemClassWithMembers).i32(1).text("X").i32(0x7FFFFFFF).bytes,
         "member count 2147483647 does not fit"},
        {"undefined library", Stream().header().untypedClass(1, "Fixture.Lonely", {}, 7).end().bytes,
         "undefined library id 7"},
        {"unknown class metadata", Stream().header().record(RecordType::ClassWithId).i32(1).i32(42).end().bytes,
         "unknown class metadata 42"},
        {"null run past the end",
         Stream().header().record(RecordType::ArraySingleObject).i32(1).i32(2).record(RecordType::ObjectNullMultiple256).u8(5).end().bytes,
         "a run of 5 nulls does not fit the array"},
        {"null run as a member",
         Stream().header().untypedClass(1, "X", {"a"}).record(RecordType::ObjectNullMultiple256).u8(2).end().bytes,
         "a run of nulls outside an array"},
        {"invalid primitive", Stream().header().untypedClass(1, "X", {"a"}).record(RecordType::MemberPrimitiveTyped).u8(4).bytes,
         "invalid primitive type 4"},
        {"rank 2", Stream().header().record(RecordType::BinaryArray).i32(1).u8(2).i32(2).i32(1).i32(1).u8(0).u8(8).bytes,
         "arrays of rank 2 are not supported"},
        {"lower bound", Stream().header().record(RecordType::BinaryArray).i32(1).u8(3).i32(1).i32(1).i32(1).u8(0).u8(8).bytes,
         "lower bound other than 0"},
        {"deep nesting", nested(80).end().bytes, "records nested deeper than 64"},
    };
    // The expected messages are fragments, because the reader puts its own prefix and offset in
    // front.
    for (const auto& c : cases) EXPECT_THAT(readError(c.bytes), testing::HasSubstr(c.message)) << c.name;
    // The same shape with 60 levels is accepted, so the case with 80 fails for its depth and not
    // for the way it is built.
    EXPECT_EQ(readError(nested(60).end().bytes), "no error");
}

TEST(NrbfReaderTest, RecordsWithoutMemberTypesCarryTypedPrimitives) {
    // List<NestedRow> written without member types; one row is a class
    // record of its own library, the second reuses its layout.
    const auto bytes = Stream()
                           .header()
                           .library(2, kGen)
                           .untypedClass(1, kNestedList, {"_items", "_size", "_version"})
                           .reference(3)
                           .primitiveInt(2)
                           .primitiveInt(0)
                           .record(RecordType::ArraySingleObject)
                           .i32(3)
                           .i32(2)
                           .untypedClass(4, "Fixture.NestedRow", {"level", "label"}, 2)
                           .primitiveInt(7)
                           .string(5, "seven")
                           .record(RecordType::ClassWithId)
                           .i32(6)
                           .i32(4)
                           .primitiveInt(8)
                           .reference(5)
                           .end()
                           .u8(0xEE)  // bytes after the end are not read
                           .bytes;
    // The list refers to array 3 before that record appears, so references can be resolved only
    // after reading on. The second row takes its member names from record 4 and its label from
    // string 5, which is how both rows end up with "seven".
    const auto rows = Platform::BinarySerializer::deserializeList<Fixture::NestedRow>(bytes);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows, (std::vector<Fixture::NestedRow>{{7, "seven"}, {8, "seven"}}));
    // The table view shows the rows themselves and leaves out the list's own members such as
    // `_size`.
    EXPECT_EQ(Platform::Nrbf::tableJson(readRecordGraph(bytes)),
              R"([{"level":7,"label":"seven"},{"level":8,"label":"seven"}])");
}

// Boxed primitives in an object array, a primitive BinaryArray, a char,
// a decimal and a text with a broken UTF-8 sequence.
std::vector<std::uint8_t> otherPrimitives() {
    // The root array has six items: a char, a decimal, a double, a reference to the array that
    // follows, a text and a null. The decimal travels as text. The 16-bit items are stored low
    // byte first, so FF FF is -1, 02 00 is 2 and 00 80 is -32768. The literal is split after \xFF
    // because the letter b is a hex digit and would otherwise be taken into the escape.
    return Stream()
                           .header()
                           .record(RecordType::ArraySingleObject)
                           .i32(1)
                           .i32(6)
                           .record(RecordType::MemberPrimitiveTyped)
                           .u8(3)
                           .u8(0xC3)
                           .u8(0xA9)  // 'é'
                           .record(RecordType::MemberPrimitiveTyped)
                           .u8(5)
                           .text("-1.25")
                           .record(RecordType::MemberPrimitiveTyped)
                           .u8(6)
                           .i32(0)
                           .i32(0x3FF80000)  // 1.5
                           .reference(2)
                           .string(3, "a\xFF" "b")
                           .record(RecordType::ObjectNull)
                           .record(RecordType::BinaryArray)
                           .i32(2)
                           .u8(0)
                           .i32(1)
                           .i32(3)
                           .u8(0)
                           .u8(7)  // Int16
                           .u8(0xFF)
                           .u8(0xFF)
                           .u8(2)
                           .u8(0)
                           .u8(0)
                           .u8(0x80)
                           .end()
                           .bytes;
}

constexpr std::string_view kOtherPrimitivesJson = R"(["\u00e9","-1.25",1.5,[-1,2,-32768],"a\ufffdb",null])";

// Renders the root as a plain value, since the root here is an object array and not a list of
// rows.
std::string rootJson(const Platform::Nrbf::RecordGraph& graph) {
    return Platform::Nrbf::valueJson(graph, Platform::Nrbf::Value::record(graph.rootIndex()));
}

TEST(NrbfReaderTest, OtherPrimitivesAndArrayShapesAreKept) {
    EXPECT_EQ(rootJson(readRecordGraph(otherPrimitives())), kOtherPrimitivesJson);
}

TEST(NrbfReaderTest, AGraphReadsItsOwnCopyOfTheStreamOrTheBorrowedBytes) {
    std::vector<std::uint8_t> bytes = otherPrimitives();
    // This graph reads from the caller's bytes, so it is checked while they are still intact and
    // not used after they are overwritten.
    const auto borrowed = Platform::Nrbf::readBorrowedRecordGraph(bytes);
    EXPECT_EQ(rootJson(borrowed), kOtherPrimitivesJson);
    auto owned = readRecordGraph(bytes);
    // Taken before the source bytes are changed, so the copy and the graph it came from must both
    // be independent of them.
    const auto copy = owned;
    // Overwriting comes before the release, so a graph still tied to this storage would see zeros
    // and give a different text instead of passing by luck.
    std::ranges::fill(bytes, std::uint8_t{0});
    bytes = {};  // the copies must not read the caller's bytes
    EXPECT_EQ(rootJson(owned), kOtherPrimitivesJson);
    EXPECT_EQ(rootJson(copy), kOtherPrimitivesJson);
    // `owned` is not used after the move. `copy` has its own data and serves as the source for the
    // assignment below.
    const auto moved = std::move(owned);
    EXPECT_EQ(rootJson(moved), kOtherPrimitivesJson);
    // Assigning to a default graph checks that its empty state is fully replaced.
    Platform::Nrbf::RecordGraph assigned;
    assigned = copy;
    EXPECT_EQ(rootJson(assigned), kOtherPrimitivesJson);
}

constexpr std::string_view kTests = "tests, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

struct Link {
    std::int32_t id = 0;
    // The list of its own type is what lets a stream describe both a cycle and a link shared by
    // several parents.
    std::vector<Link> next;
};
LUM_RECORD(Link, "Tests.Link", kTests, id, next)

TEST(NrbfReaderTest, CyclesFailToBindAndToRender) {
    // The root list's only item is the list itself.
    const auto selfList = Stream()
                              .header()
                              .library(2, kGen)
                              .untypedClass(1, kNestedList, {"_items", "_size"})
                              .reference(3)
                              .primitiveInt(1)
                              .record(RecordType::ArraySingleObject)
                              .i32(3)
                              .i32(1)
                              .reference(1)
                              .end()
                              .bytes;
    // The object is named by its id in the stream, here the root list with id 1, which was still
    // being rendered when the reference came back to it.
    EXPECT_THAT(Fixture::errorOf([&] { (void)Platform::Nrbf::tableJson(readRecordGraph(selfList)); }),
                testing::HasSubstr("cyclic reference to object 1"));

    // A record whose nested list holds the record again.
    const auto selfLink = Stream()
                              .header()
                              .library(2, kTests)
                              .untypedClass(1, "Tests.Link", {"id", "next"}, 2)
                              .primitiveInt(1)
                              .reference(4)
                              .untypedClass(4, "System.Collections.Generic.List`1[[Tests.Link, tests]]", {"_items", "_size"})
                              .reference(5)
                              .primitiveInt(1)
                              .record(RecordType::ArraySingleObject)
                              .i32(5)
                              .i32(1)
                              .reference(1)
                              .end()
                              .bytes;
    // The path shows how far binding got: into `next`, then to item 0, which is the link already
    // being read. Getting there also means that the list name with the short library "tests" was
    // accepted for a type registered with the full one.
    EXPECT_EQ(Fixture::errorOf([&] { (void)Platform::BinarySerializer::deserialize<Link>(selfLink); }),
              "cannot read Tests.Link at next[0]: cyclic reference to object 1");
    // With another target type the class of the root is compared first, so the mismatch is
    // reported and the cycle is not reached.
    EXPECT_THAT(Fixture::errorOf([&] { (void)Platform::BinarySerializer::deserialize<Fixture::NestedRow>(selfLink); }),
                testing::HasSubstr("expected Fixture.NestedRow, found Tests.Link"));
}

TEST(NrbfReaderTest, SharedObjectsCannotMultiplyTheWorkWithoutBound) {
    // Each link's list holds the next link twice: 2^20 paths through 61 records.
    constexpr std::string_view kLinkList = "System.Collections.Generic.List`1[[Tests.Link, tests]]";
    // Each level adds three records, a list, its array and a link, so 20 levels and the root make
    // 3 * 20 + 1 = 61.
    constexpr int kLevels = 20;
    Stream s;
    s.header().library(2, kTests).untypedClass(1, "Tests.Link", {"id", "next"}, 2).primitiveInt(0).reference(100);
    for (int k = 0; k < kLevels; ++k) {
        // Level k uses the ids 100 + 3k for the list and the next two for its array and link.
        // Level 0 has 100, 101 and 102, and its link then refers to 103, the list of level 1.
        const int list = 100 + 3 * k;
        s.untypedClass(list, kLinkList, {"_items", "_size"}).reference(list + 1).primitiveInt(2);
        // Both items refer to the same link. This doubles the number of paths at each level while
        // the stream grows by a fixed amount.
        s.record(RecordType::ArraySingleObject).i32(list + 1).i32(2).reference(list + 2).reference(list + 2);
        // Reuses the layout of the root link, so the member names are not repeated.
        s.record(RecordType::ClassWithId).i32(list + 2).i32(1).primitiveInt(k + 1);
        // The last link has no further list, which keeps the graph free of cycles: the cycle check
        // cannot stop this input, and the expansion limit has to.
        if (k + 1 < kLevels) {
            s.reference(list + 3);
        } else {
            s.null();
        }
    }
    const auto bytes = s.end().bytes;
    // Reading succeeds because each record is stored once, however many references lead to it. The
    // cost would arise when the paths are followed.
    const auto graph = readRecordGraph(bytes);
    const std::string expands = "shared objects expand beyond the size of the stream";
    // Binding makes a separate C++ object for each path, so without a limit the last level alone
    // would produce 2^20 = 1048576 links.
    EXPECT_THAT(Fixture::errorOf([&] { (void)Platform::BinarySerializer::deserialize<Link>(bytes); }),
                testing::HasSubstr(expands));
    // Rendering repeats a shared object wherever it is referenced, so the JSON text needs a limit
    // of its own.
    EXPECT_THAT(Fixture::errorOf([&] { (void)Platform::Nrbf::valueJson(graph, Platform::Nrbf::Value::record(graph.rootIndex())); }),
                testing::HasSubstr("the JSON view would grow far beyond the size of the stream"));

    // A list of two billion nulls takes a dozen bytes.
    const auto nulls = Stream()
                           .header()
                           .library(2, kGen)
                           .untypedClass(1, kNestedList, {"_items", "_size"})
                           .reference(3)
                           .primitiveInt(0x7FFFFFFF)
                           .record(RecordType::ArraySingleObject)
                           .i32(3)
                           .i32(0x7FFFFFFF)
                           .record(RecordType::ObjectNullMultiple)
                           .i32(0x7FFFFFFF)
                           .end()
                           .bytes;
    // 0x7FFFFFFF is 2147483647, the count quoted in the message. The size is weighed against the
    // stream, since a vector of that many rows would need far more memory than the input
    // justifies.
    EXPECT_THAT(Fixture::errorOf([&] { (void)Platform::BinarySerializer::deserialize<std::vector<Fixture::NestedRow>>(nulls); }),
                testing::HasSubstr("a list of 2147483647 items is more than the stream holds"));
    // The graph can hold the run of nulls in compact form, but the JSON would have to spell out
    // each one.
    EXPECT_THAT(Fixture::errorOf([&] { (void)Platform::Nrbf::tableJson(readRecordGraph(nulls)); }),
                testing::HasSubstr("the JSON view would grow far beyond"));
}

}  // namespace
