/*
 * Checks how tableJson renders a decoded stream as compact JSON and how roundTripText writes
 * floating-point numbers. Fixture streams are parsed into a record graph, rendered, and compared
 * with the JSON stored beside them, in full or by the parts that the JSON keeps. Smaller cases
 * serialise C++ values first and send the result down the same path, to pin escaping, nested lists
 * and a root that is not a list.
 */
#include "platform/serialization/TableJson.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "platform/serialization/BinarySerializer.h"
#include "platform/serialization/NrbfReader.h"
#include "tests/platform/serialization/FixtureRows.h"

namespace {

using Platform::Nrbf::readRecordGraph;
using Platform::Nrbf::roundTripText;
using Platform::Nrbf::tableJson;

// The fixture's JSON without the line breaks it puts between rows (there is
// no white space inside its strings that matters: only breaks outside them go).
std::string withoutBreaks(std::string text) {
    std::string out;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out += c;
            if (c == '\\') {
                // Copies the escaped character together with its backslash, so an escaped quote is
                // not mistaken for the end of the string.
                out += text[++i];
            } else if (c == '"') {
                inString = false;
            }
        } else if (c != '\n' && c != '\r' && c != ' ') {
            out += c;
            inString = c == '"';
        }
    }
    return out;
}

std::string tableJsonOf(std::string_view fixture) {
    return tableJson(readRecordGraph(Fixture::fixtureBytes(fixture)));
}

TEST(TableJsonTest, FixturesRenderAsTheirJsonByteForByte) {
    for (const char* name : {"basic_rows", "empty_rows", "not_a_list", "value_rows"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(tableJsonOf(name), withoutBreaks(Fixture::fixtureJson(name)));
    }
}

TEST(TableJsonTest, OnlyTheFirstSizeRowsOfTheArrayAreRows) {
    const std::string expected = Fixture::fixtureJson("capacity_rows");  // {"_size":5,"capacity":8,"rows":[...]}
    // The 7 is the length of the searched text, quotes and colon included. The cut runs from there
    // to the outer object's closing brace, which leaves the bare array of five rows, although the
    // stored array has room for eight.
    const std::size_t rows = expected.find("\"rows\":") + 7;
    EXPECT_EQ(tableJsonOf("capacity_rows"), expected.substr(rows, expected.rfind('}') - rows));
}

TEST(TableJsonTest, ManyRowsHaveTheCountFirstAndLastRowOfTheirJson) {
    const std::string expected = Fixture::fixtureJson("many_rows");  // {"count":N,"first":{...},"last":{...}}
    const std::size_t first = expected.find("\"first\":") + 8;
    const std::size_t last = expected.find(",\"last\":");
    const std::string firstRow = expected.substr(first, last - first);
    // The marker ,"last": is 8 characters long with its comma, so the last row starts at last + 8
    // and the length is reduced by the same amount.
    const std::string lastRow = expected.substr(last + 8, expected.rfind('}') - last - 8);

    const std::string rows = tableJsonOf("many_rows");
    EXPECT_TRUE(rows.starts_with("[" + firstRow + ",{\"id\":1,"));
    EXPECT_TRUE(rows.ends_with("," + lastRow + "]"));
    std::size_t count = 0;
    // Counts rows by their opening text, which relies on id being the first field of a row. Moving
    // on by one character is enough to avoid finding the same row twice.
    for (std::size_t at = rows.find("{\"id\":"); at != std::string::npos; at = rows.find("{\"id\":", at + 1)) ++count;
    EXPECT_EQ(count, 20000u);
}

TEST(TableJsonTest, FloatsTakeTheShortGeneralFormWhenItReadsBack) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {1.5f, "1.5"},
        {-0.25f, "-0.25"},
        {0.0f, "0"},
        {9999.5f, "9999.5"},
        {77.1604156f, "77.1604156"},
        {FLT_MAX, "3.40282347E+38"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {1e7f, "1E+07"},
        {16777216.0f, "16777216"},
        {0.1f, "0.1"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::nanf(""), "NaN"},
    };
    // The cases fit a first try with 7 significant digits and a second with 9 if the text does not
    // read back. 1e7 passes at 7 digits, where its exponent of 7 calls for the E form. 16777216
    // has 8 digits, needs the second try, and there stays plain.
    for (const auto& c : cases) EXPECT_EQ(roundTripText(c.value), c.text) << c.text;
    EXPECT_EQ(roundTripText(0.1), "0.1");
    EXPECT_EQ(roundTripText(1e300), "1E+300");
    // A double gets more digits: at 15 this would print as 0.3, which reads back as a different
    // number, so 17 are needed.
    EXPECT_EQ(roundTripText(0.30000000000000004), "0.30000000000000004");
}

TEST(TableJsonTest, TextIsEscapedAsciiOnly) {
    const std::vector<Fixture::NestedRow> rows = {{1, "quote \" back \\ tab \t nl \n bell \x07 del \x7f"},
                                                  {2, "\xF0\x9F\x98\x80 \xC3\xA9"}};
    const auto bytes = Platform::BinarySerializer::serialize(rows);
    EXPECT_EQ(tableJson(readRecordGraph(bytes)),
              R"([{"level":1,"label":"quote \" back \\ tab \t nl \n bell \u0007 del )"
              "\x7f"
              R"("},{"level":2,"label":"\ud83d\ude00 \u00e9"}])");
}

TEST(TableJsonTest, PrimitiveListsAndOtherRootsRender) {
    const std::vector<std::int32_t> numbers = {3, -1};
    EXPECT_EQ(tableJson(readRecordGraph(Platform::BinarySerializer::serialize(numbers))), "[3,-1]");
    const std::vector<std::vector<std::string>> nested = {{"a"}, {}};
    EXPECT_EQ(tableJson(readRecordGraph(Platform::BinarySerializer::serialize(nested))), R"([["a"],[]])");
    // A root record that is not a list has no rows to show and renders as null.
    EXPECT_EQ(tableJson(readRecordGraph(Platform::BinarySerializer::serialize(Fixture::Lonely{7}))), "null");
}

}  // namespace
