/*
 * Exercises JsonUtil end to end: C++ records, big integers, GUIDs, localization keys, dates,
 * enumerations and floats are turned into JSON text and back, with exact strings and error
 * messages expected. Two reflected records serve as the model; package() fills the larger one, and
 * kPackageJson is the text it must produce, which the read-back test then edits and parses.
 * Expected failures run through messageOf, so an error can be compared as a plain string. Dates
 * are read as local time, so the fixture fixes the process-wide time zone around each test. The
 * last test leaves records aside and queries a parsed token by path.
 */
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <any>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/host/json/BigIntegerConverter.h"
#include "framework/host/json/EnumConverter.h"
#include "framework/host/json/GuidConverter.h"
#include "framework/host/json/JsonUtil.h"
#include "platform/DateTime.h"
#include "platform/Guid.h"
#include "platform/LocalTimeZone.h"
#include "platform/reflection/FieldDescriptor.h"

namespace JsonUtilFixture {

// The numbers are part of the expected JSON: by default an enumeration is written as its value, so
// Epic shows up as 2 in kPackageJson.
LUM_ENUM(Rarity, std::int32_t, Common = 0, Rare = 1, Epic = 2)

struct Reward {
    std::string id;
    std::int32_t amount = 0;
    Rarity rarity = Rarity::Common;
};
// The quoted full name is what read errors print ("... when reading Game.Reward."), and the
// members are written to JSON in the order listed here.
LUM_RECORD(Reward, "Game.Reward", "Game", id, amount, rarity)

struct Package {
    Platform::Guid packageId;
    mpz_class price;
    LumEngine::datastructure::LocalizationKey title;
    Platform::DateTime created;
    std::optional<std::string> note;
    std::vector<Reward> rewards;
    std::map<std::string, std::int64_t> counts;
    std::shared_ptr<const Reward> bonus;
    float ratio = 0.0f;
    double weight = 0.0;
    bool active = false;
};
// A member added, removed or moved in this list changes the serialized text, so kPackageJson has
// to change with it.
LUM_RECORD(Package, "Game.Package", "Game", packageId, price, title, created, note, rewards, counts, bonus, ratio,
           weight, active)

}  // namespace JsonUtilFixture

namespace {

using namespace Brask::Quarvel::Serialization;
using namespace JsonUtilFixture;
using LumEngine::datastructure::LocalizationKey;
using Platform::DateTime;
using Platform::Guid;

constexpr const char* kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
// The odd 123 milliseconds make a round trip fail if the time is cut to whole seconds.
constexpr std::int64_t kMs = 1'700'000'000'123;

class JsonUtilTest : public ::testing::Test {
protected:
    // With an offset other than zero, confusing local time with UTC shifts an instant by five
    // hours and breaks the date checks.
    JsonUtilTest() { Platform::LocalTimeZone::setFixedOffset(std::chrono::hours(-5)); }
    // The offset is static state, so it is given up here to keep it from reaching tests that run
    // later in the same process.
    ~JsonUtilTest() override { Platform::LocalTimeZone::setFixedOffset(std::nullopt); }

    // note and bonus stay unset on purpose, to give the writer an empty optional and an empty
    // pointer. The price has 30 digits, far beyond 64 bits, so it survives only if it never passes
    // through a built-in integer or a double.
    static Package package() {
        Package p;
        p.packageId = *Guid::tryParse(kGuid);
        p.price = mpz_class("-123456789012345678901234567890");
        p.title = LocalizationKey("menu_title");
        p.created = DateTime::fromUnixTimeMilliseconds(kMs);
        p.rewards = {{"gem", 5, Rarity::Epic}};
        p.counts = {{"a", 1}, {"b", -2}};
        p.ratio = 0.1f;
        p.weight = 2.5;
        p.active = true;
        return p;
    }

    // Only JsonSerializationException is caught; another exception type escapes and fails the
    // test. Comparing the result with "(no error)" therefore checks the type of the error as well
    // as its presence.
    static std::string messageOf(const std::function<void()>& fn) {
        try {
            fn();
        } catch (const JsonSerializationException& e) {
            return e.message();
        }
        return "(no error)";
    }
};

// Shows the form of each kind of value: price is a quoted string, created is a bare count of Unix
// milliseconds, rarity is a number, and the unset note and bonus are written as null.
constexpr const char* kPackageJson =
    R"({"packageId":"0f8fad5b-d9cb-469f-a165-70867728950e","price":"-123456789012345678901234567890",)"
    R"("title":"menu_title","created":1700000000123,"note":null,"rewards":[{"id":"gem","amount":5,"rarity":2}],)"
    R"("counts":{"a":1,"b":-2},"bonus":null,"ratio":0.1,"weight":2.5,"active":true})";

TEST_F(JsonUtilTest, WritesARecordCompactlyInDeclarationOrderWithTheConvertersAndNullsForNone) {
    EXPECT_EQ(JsonUtil::Serialize(package()), kPackageJson);
    EXPECT_EQ(JsonUtil::serializer().serialize(package()), kPackageJson);
    // This serializer leaves out members without a value, here note and bonus. Searching the whole
    // text for "null" works because no other name or value in the sample contains those letters.
    const std::string withoutNone = JsonUtil::nullIgnoreSerializer().serialize(package());
    EXPECT_EQ(withoutNone.find("null"), std::string::npos);
    EXPECT_NE(withoutNone.find(R"("title":"menu_title")"), std::string::npos);
}

TEST_F(JsonUtilTest, ReadsItBackIgnoringMembersTheTypeLacksAndMatchingNamesInAnyCase) {
    std::string text = kPackageJson;
    // Position 1 is just behind the opening brace, so "PRICE" comes before "price" in the text. A
    // reader that kept the first match in any case would end up with a price of 1.
    text.insert(1, R"("unknown":{"deep":[1,2,{"x":null}]},"PRICE":"1",)");
    // 11 is the length of "note":null with its quotes. As the exact spelling is replaced, "Note"
    // can reach the field only through the match that ignores case.
    text.replace(text.find(R"("note":null)"), 11, R"("Note":"hi")");
    const auto read = JsonUtil::Deserialize<Package>(text);
    EXPECT_EQ(read.packageId.toString(), kGuid);
    EXPECT_EQ(read.price, mpz_class("-123456789012345678901234567890"));  // the exact name wins over "PRICE"
    EXPECT_EQ(read.title.key, "menu_title");
    EXPECT_EQ(read.note, "hi");
    // Asserted rather than expected, because the next check indexes the first element.
    ASSERT_EQ(read.rewards.size(), 1u);
    EXPECT_EQ(read.rewards[0].rarity, Rarity::Epic);
    EXPECT_EQ(read.counts.at("b"), -2);
    EXPECT_EQ(read.bonus, nullptr);
    EXPECT_EQ(read.ratio, 0.1f);
    // The date comes back as local time, at the same instant.
    EXPECT_EQ(read.created.kind(), Platform::DateTimeKind::Local);
    EXPECT_EQ(read.created.toUnixTimeMilliseconds(), kMs);
    // Writing a local date gives the original number again, so the five-hour offset is taken back
    // out on the way to Unix time.
    EXPECT_EQ(JsonUtil::Serialize(read.created), "1700000000123");
    const DateTime local = read.created;
    EXPECT_EQ(JsonUtil::Deserialize<DateTime>(JsonUtil::Serialize(local)), local);
}

TEST_F(JsonUtilTest, ConvertersReadAndWriteTheirTypesAsStringsAndRefuseOtherTokens) {
    EXPECT_EQ(JsonUtil::Serialize(mpz_class(-12)), R"("-12")");
    EXPECT_EQ(JsonUtil::Deserialize<mpz_class>(R"("-12")"), -12);
    EXPECT_EQ(JsonUtil::Deserialize<mpz_class>(R"("+7")"), 7);
    // An empty string and null both read as zero instead of failing; Guid below treats them alike
    // and gives its default value.
    EXPECT_EQ(JsonUtil::Deserialize<mpz_class>(R"("")"), 0);
    EXPECT_EQ(JsonUtil::Deserialize<mpz_class>("null"), 0);

    const Guid guid = *Guid::tryParse(kGuid);
    EXPECT_EQ(JsonUtil::Deserialize<Guid>(JsonUtil::Serialize(guid)), guid);
    EXPECT_EQ(JsonUtil::Deserialize<Guid>("null"), Guid());
    EXPECT_EQ(JsonUtil::Deserialize<Guid>(R"("")"), Guid());

    EXPECT_EQ(JsonUtil::Serialize(LocalizationKey("menu_title")), R"("menu_title")");
    EXPECT_EQ(JsonUtil::Deserialize<LocalizationKey>(R"("menu_title")").key, "menu_title");
    EXPECT_EQ(JsonUtil::Deserialize<LocalizationKey>("null").key, "");

    // A bare 12 is refused although it is a number, since big integers travel as strings. These
    // values are the root of their document, so the messages end without a path.
    EXPECT_EQ(messageOf([] { (void)JsonUtil::Deserialize<mpz_class>("12"); }),
              "Unexpected token Integer when reading System.Numerics.BigInteger.");
    EXPECT_EQ(messageOf([] { (void)JsonUtil::Deserialize<Guid>("12"); }),
              "Unexpected token Integer when reading System.Guid.");
    EXPECT_EQ(messageOf([] { (void)JsonUtil::Deserialize<LocalizationKey>("[]"); }),
              "Unexpected token StartArray when reading LumEngine.datastructure.LocalizationKey.");
    EXPECT_EQ(messageOf([] { (void)JsonUtil::Deserialize<DateTime>(R"("2023-01-01")"); }),
              "Unexpected token String when reading System.DateTime.");
    // Trailing letters, a sign without digits and a leading space are each refused. rfind with
    // position 0 can match only at the start of the message, so a result of 0 means that the
    // message begins with this text.
    for (const char* bad : {R"("1x")", R"("-")", R"(" 12")"})
        EXPECT_EQ(messageOf([bad] { (void)JsonUtil::Deserialize<mpz_class>(bad); }).rfind("The value could not be parsed", 0),
                  0u)
            << bad;
    EXPECT_EQ(messageOf([] { (void)JsonUtil::Deserialize<Guid>(R"("not-a-guid")"); }),
              "Unrecognized Guid format: 'not-a-guid'.");
    // The largest 64-bit number of milliseconds lies hundreds of millions of years ahead, out of
    // reach for a date. It has to surface as a JSON error and not as some other exception.
    EXPECT_NE(messageOf([] { (void)JsonUtil::Deserialize<DateTime>("9223372036854775807"); }), "(no error)");
}

TEST_F(JsonUtilTest, TheTypedBaseChecksUntypedValuesWithItsExactMessages) {
    const GuidConverter guids;
    const BigIntegerConverter integers;
    const JsonSerializer& serializer = JsonUtil::serializer();
    JsonToken out;
    // The any holds an int, not a Guid. The empty any in the next check gets the same message, so
    // no value counts as a wrong type here.
    EXPECT_EQ(messageOf([&] { guids.writeJson(out, std::any(42), serializer); }),
              "Converter cannot write specified value to JSON. System.Guid is required.");
    EXPECT_EQ(messageOf([&] { guids.writeJson(out, std::any(), serializer); }),
              "Converter cannot write specified value to JSON. System.Guid is required.");
    const std::any wrongExisting(std::string("x"));
    // The token itself is readable; the call fails only because the existing value is a string
    // instead of a big integer.
    EXPECT_EQ(messageOf([&] { (void)integers.readJson(JsonToken("5"), typeid(mpz_class), &wrongExisting, serializer); }),
              "Converter cannot read JSON with the specified existing value. System.Numerics.BigInteger is required.");
    const std::any existing(mpz_class(9));
    // An existing value of the right type is accepted but does not affect the result: the token
    // gives 5, not 9 or a sum.
    EXPECT_EQ(std::any_cast<mpz_class>(integers.readJson(JsonToken("5"), typeid(mpz_class), &existing, serializer)), 5);
    integers.writeJson(out, std::any(mpz_class(3)), serializer);
    EXPECT_EQ(out, JsonToken("3"));

    EXPECT_TRUE(guids.CanConvert(typeid(Guid)));
    // Only the exact type matches. An optional around it does not, even though IsNullable reports
    // optionals and shared pointers as nullable.
    EXPECT_FALSE(guids.CanConvert(typeid(std::optional<Guid>)));
    EXPECT_TRUE(GuidConverter::IsNullable<std::optional<int>>());
    EXPECT_TRUE(GuidConverter::IsNullable<std::shared_ptr<const Reward>>());
    EXPECT_FALSE(GuidConverter::IsNullable<Guid>());
}

TEST_F(JsonUtilTest, ReadErrorsNameThePathOfTheFailingValue) {
    struct Case {
        const char* text;
        std::string message;
    };
    // Paths count elements from zero, so a bad amount in the second reward is rewards[1].amount;
    // the first reward there lacks most members and still reads. 3000000000 is refused for being
    // above the 32-bit maximum of 2147483647. A failure at the root, as with [1,2], has no path to
    // name.
    for (const Case& c : {
             Case{R"({"rewards":[{"id":"a"},{"amount":"x"}]})",
                  "Unexpected token String when reading System.Int32. Path 'rewards[1].amount'."},
             Case{R"({"rewards":[{"amount":3000000000}]})",
                  "Value was either too large or too small for System.Int32. Path 'rewards[0].amount'."},
             Case{R"({"rewards":[{"amount":1.5}]})", "Input string '1.5' is not a valid integer. Path 'rewards[0].amount'."},
             Case{R"({"counts":{"a":true}})", "Unexpected token Boolean when reading System.Int64. Path 'counts.a'."},
             Case{R"({"active":null})", "Unexpected token Null when reading System.Boolean. Path 'active'."},
             Case{R"({"rewards":{}})", "Unexpected token StartObject when reading " +
                                           LumEngine::typeName<std::vector<Reward>>() + ". Path 'rewards'."},
             Case{R"({"rewards":[{"rarity":"Legendary"}]})",
                  "Requested value 'Legendary' was not found. Path 'rewards[0].rarity'."},
             Case{"[1,2]", "Unexpected token StartArray when reading Game.Reward."},
         }) {
        const std::string text = c.text;
        EXPECT_EQ(messageOf([&] {
                      // The one text that starts with a bracket is read as a Reward, to provoke a
                      // mismatch at the root; the others are read as a Package.
                      if (text.starts_with('[')) {
                          (void)JsonUtil::Deserialize<Reward>(text);
                      } else {
                          (void)JsonUtil::Deserialize<Package>(text);
                      }
                  }),
                  c.message)
            << text;
    }
    // Text that stops in the middle must also end in a JsonSerializationException, the only type
    // messageOf catches.
    EXPECT_NE(messageOf([] { (void)JsonUtil::Deserialize<Package>("{\"a\":"); }), "(no error)");
    // The 300 arrays are balanced and otherwise valid, so depth alone is the reason for the error.
    EXPECT_EQ(messageOf([] { (void)JsonUtil::Deserialize<JsonToken>(std::string(300, '[') + std::string(300, ']')); }),
              "JSON nests too deep.");
    EXPECT_EQ(JsonUtil::Deserialize<JsonToken>(R"(["[[[[","{{{{"])").size(), 2u);  // brackets in strings do not nest
}

TEST_F(JsonUtilTest, EnumerationsAreNumbersByDefaultAndNamesThroughTheEnumConverter) {
    EXPECT_EQ(JsonUtil::Serialize(Rarity::Rare), "1");
    EXPECT_EQ(JsonUtil::Deserialize<Rarity>("2"), Rarity::Epic);
    // Names are accepted on reading, in any case, even where numbers are what gets written.
    EXPECT_EQ(JsonUtil::Deserialize<Rarity>(R"("rARE")"), Rarity::Rare);

    // The converter is given to this serializer alone and also applies to enumeration members
    // inside records, as the Reward below shows.
    const JsonSerializer byName({std::make_shared<EnumConverter<Rarity>>()});
    EXPECT_EQ(byName.serialize(Reward{"x", 1, Rarity::Epic}), R"({"id":"x","amount":1,"rarity":"Epic"})");
    EXPECT_EQ(byName.deserialize<Reward>(R"({"rarity":"common"})").rarity, Rarity::Common);
    // With the converter in place numbers are no longer accepted, unlike with the default
    // serializer above.
    EXPECT_EQ(messageOf([&] { (void)byName.deserialize<Rarity>("1"); }),
              "Unexpected token Integer when reading " + LumEngine::typeName<Rarity>() + ".");
}

TEST_F(JsonUtilTest, FloatingPointKeepsItsShortestFormAndNonFiniteValuesAreStrings) {
    // Floats are written at their own precision; widened to double first, 0.1f would come out as
    // 0.10000000149011612. A whole number keeps its ".0", so 1.0f does not turn into an integer
    // token.
    EXPECT_EQ(JsonUtil::Serialize(std::vector<float>{0.1f, 1.0f, 3.4028235e38f}), "[0.1,1.0,3.4028235e+38]");
    // JSON has no number literal for these values, so they become strings, and "Infinity" as a
    // string is read back below.
    EXPECT_EQ(JsonUtil::Serialize(std::vector<double>{std::numeric_limits<double>::quiet_NaN(),
                                                      -std::numeric_limits<double>::infinity()}),
              R"(["NaN","-Infinity"])");
    EXPECT_TRUE(std::isinf(JsonUtil::Deserialize<double>(R"("Infinity")")));
    EXPECT_EQ(JsonUtil::Deserialize<float>("7"), 7.0f);
}

TEST_F(JsonUtilTest, PathGettersConvertTheSelectedTokenOrGiveTheEmptyValue) {
    const auto token = JsonUtil::Deserialize<JsonToken>(
        R"({"a":{"b":[1,2.5,"7",true,null,3.5]},"s":"x","odd key":{"n":9}})");
    EXPECT_EQ(JsonUtil::getInt(token, "a.b[0]"), 1);
    // 2.5 gives 2 while 3.5, two lines below the first, gives 4. Both are needed: rounding half up
    // would make the former 3, and cutting off the fraction would make the latter 3.
    EXPECT_EQ(JsonUtil::getInt(token, "$.a.b[1]"), 2);  // half to even
    EXPECT_EQ(JsonUtil::getInt(token, "a.b[5]"), 4);
    EXPECT_EQ(JsonUtil::getLong(token, "a.b[2]"), 7);
    EXPECT_EQ(JsonUtil::getInt(token, "a.b[3]"), 1);
    EXPECT_EQ(JsonUtil::getInt(token, "a.b[4]"), 0);
    // A path that leads nowhere gives the same zero as a null token, even when it goes on to index
    // into the missing member.
    EXPECT_EQ(JsonUtil::getInt(token, "a.missing[3]"), 0);
    EXPECT_EQ(JsonUtil::getInt(token, "['odd key'].n"), 9);
    EXPECT_EQ(JsonUtil::getDouble(token, "a.b[1]"), 2.5);
    EXPECT_EQ(JsonUtil::getFloat(token, "nothing"), 0.0f);
    EXPECT_EQ(JsonUtil::getString(token, "s"), "x");
    EXPECT_EQ(JsonUtil::getString(token, "a.b[0]"), "1");
    EXPECT_EQ(JsonUtil::getString(token, "a.b[3]"), "True");
    // For strings, null stays distinct from text: the result is an empty optional, not an empty
    // string.
    EXPECT_EQ(JsonUtil::getString(token, "a.b[4]"), std::nullopt);
    EXPECT_EQ(JsonUtil::getMap(token, "a")->size(), 1u);
    EXPECT_EQ(JsonUtil::getList(token, "a.b")->size(), 6u);
    EXPECT_EQ(JsonUtil::getMap(token, "missing"), std::nullopt);

    // A token that exists but cannot be converted raises an error; only null or missing ones give
    // the empty value.
    EXPECT_NE(messageOf([&] { (void)JsonUtil::getMap(token, "s"); }), "(no error)");
    EXPECT_NE(messageOf([&] { (void)JsonUtil::getList(token, "a"); }), "(no error)");
    EXPECT_NE(messageOf([&] { (void)JsonUtil::getInt(token, "s"); }), "(no error)");
    EXPECT_NE(messageOf([&] { (void)JsonUtil::getString(token, "a"); }), "(no error)");
    // Malformed paths must raise rather than pass for paths that find nothing. The cases cover an
    // empty name, an unclosed bracket, an index that is no number, a lone dot and a name straight
    // after a bracket.
    for (const char* bad : {"a..b", "a[", "a[x]", "a b.c[1", ".", "a.b[0]c"})
        EXPECT_NE(messageOf([&] { (void)JsonUtil::getInt(token, bad); }), "(no error)") << bad;
}

}  // namespace
