/*
 * Exercises a list of key:value text lines with typed getters. The lines are parsed into a
 * dictionary that is kept once built; the getters read the dictionary, while count reports the
 * lines. A key that occurs twice makes the whole dictionary unavailable. Getters without a default
 * log a value they cannot parse and return zero, and those with a default return it without that
 * message.
 */
#include "framework/foundation/datastructure/PropertyList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "tests/support/LogCapture.h"

namespace {

using LumEngine::datastructure::PropertyList;
using Lines = PropertyList::Lines;

std::shared_ptr<PropertyList> listOf(Lines lines) { return PropertyList::create(std::make_shared<Lines>(std::move(lines))); }

TEST(PropertyListTest, KeyIsBeforeTheFirstColonValueUpToTheSecond) {
    // Seven lines give six entries, because comment has no colon. The third part of a:b:c is
    // dropped, an empty key or value is allowed, and the spaces around hp and 10 are kept.
    const auto list = listOf({"speed:5", "name:Rex", "comment", "a:b:c", ":v", "k:", "hp : 10"});
    const PropertyList::Dictionary* dict = list->asDictionary();
    ASSERT_NE(dict, nullptr);
    using Entries = std::vector<std::pair<std::string, std::string>>;
    const Entries expected{
        {"speed", "5"}, {"name", "Rex"}, {"a", "b"}, {"", "v"}, {"k", ""}, {"hp ", " 10"}};
    EXPECT_EQ(Entries(dict->begin(), dict->end()), expected);
    EXPECT_EQ(list->count(), 7);
    EXPECT_EQ(list->asDictionary(), dict);  // built once

    LumTest::LogCapture log;
    // Number parsing ignores the leading space that getString returns unchanged.
    EXPECT_EQ(list->getInt("hp "), 10);
    EXPECT_EQ(list->getString("hp "), " 10");
    EXPECT_EQ(list->getInt("hp"), 0);  // missing: no log
    EXPECT_EQ(list->getString("a"), "b");
    EXPECT_TRUE(list->containsKey(""));
    EXPECT_FALSE(list->containsKey("comment"));
    EXPECT_TRUE(log.entries().empty());
}

TEST(PropertyListTest, AbsentLinesMakeAnEmptyList) {
    const auto list = PropertyList::create(nullptr);
    ASSERT_NE(list->properties(), nullptr);
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(list->containsKey("x"));
}

TEST(PropertyListTest, TypedGettersParseOrFail) {
    // 2147483648 is one above the 32-bit maximum and fails, while -2147483648 just fits. As a
    // float 1e40 is too large and fails, but 1e-50 shrinks to 0 and counts as parsed. A comma is
    // not a decimal sign.
    const auto list = listOf({"n: -42 ", "plus:+7", "big:2147483648", "min:-2147483648", "word:abc", "f:2.5",
                              "comma:2,5", "exp:1e3", "neg:-.5", "huge:1e40", "tiny:1e-50", "blank:"});
    const struct {
        const char* key;
        bool isFloat;
        // A double holds the int and the float results exactly, so one table serves both getters.
        double value;  // the result without a default
        bool logs;     // whether that read logs
    } cases[] = {
        {"n", false, -42, false},        {"plus", false, 7, false},   {"big", false, 0, true},
        {"min", false, -2147483648.0, false}, {"word", false, 0, true}, {"f", false, 0, true},
        {"missing", false, 0, false},    {"blank", false, 0, true},   {"f", true, 2.5, false},
        {"comma", true, 0, true},        {"exp", true, 1000, false},  {"neg", true, -0.5, false},
        {"huge", true, 0, true},         {"tiny", true, 0, false},    {"word", true, 0, true},
        {"missing", true, 0, false},
    };
    for (const auto& c : cases) {
        LumTest::LogCapture log;
        const double got = c.isFloat ? list->getFloat(c.key) : list->getInt(c.key);
        EXPECT_EQ(got, c.value) << c.key;
        if (c.logs) {
            // A key that is present but does not parse logs this text; a key that is missing logs
            // nothing.
            EXPECT_EQ(log.errors(), std::vector<std::string>{std::string("property key not found: ") + c.key}) << c.key;
        } else {
            EXPECT_TRUE(log.entries().empty()) << c.key;
        }
        // With a default: the default on every failure, silently.
        LumTest::LogCapture quiet;
        const double fallback = c.isFloat ? list->getFloat(c.key, 7.5f) : list->getInt(c.key, 7);
        // The default is expected for missing and unparsable keys alike. tiny parsed to a real 0,
        // so it keeps that 0.
        const double expectedFallback = (c.logs || std::string(c.key) == "missing") ? (c.isFloat ? 7.5 : 7) : c.value;
        EXPECT_EQ(fallback, expectedFallback) << c.key;
        EXPECT_TRUE(quiet.entries().empty()) << c.key;
    }
    EXPECT_EQ(list->getString("missing", "dflt"), "dflt");
    EXPECT_EQ(list->getString("word", "dflt"), "abc");
}

TEST(PropertyListTest, DuplicateKeySpoilsTheWholeDictionary) {
    const auto list = listOf({"a:1", "b:2", "a:3"});
    LumTest::LogCapture log;
    EXPECT_EQ(list->asDictionary(), nullptr);
    // The log shows all the lines, joined by tabs.
    EXPECT_EQ(log.errors(), std::vector<std::string>{"a:1\tb:2\ta:3"});
    log.clear();

    EXPECT_EQ(list->getInt("b"), 0);
    // The failed build is not remembered, so this read tries again and logs the lines a second
    // time before its own message. Even b, which occurs once, cannot be read.
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"a:1\tb:2\ta:3", "property key not found: b"}));
    log.clear();

    EXPECT_EQ(list->getString("b", "d"), "d");
    EXPECT_EQ(list->getFloat("b", 1.5f), 1.5f);
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"a:1\tb:2\ta:3", "a:1\tb:2\ta:3"}));  // no line of their own

    // With no dictionary to work on, containsKey and addProperties throw instead of falling back,
    // whichever of the two lists is the spoiled one.
    EXPECT_THROW((void)list->containsKey("b"), LumEngine::InvalidOperationException);
    const auto good = listOf({"x:1"});
    EXPECT_THROW(good->addProperties(*list), LumEngine::InvalidOperationException);
    EXPECT_THROW(list->addProperties(*good), LumEngine::InvalidOperationException);
}

TEST(PropertyListTest, AddedPropertiesAreFoundButNotCounted) {
    auto lines = std::make_shared<Lines>(Lines{"a:1", "b:2"});
    const auto list = PropertyList::create(lines);
    const auto extra = listOf({"b:20", "c:30"});
    list->addProperties(*extra);
    // Merging changes the dictionary, where b goes from 2 to 20 and c is new, but leaves the two
    // lines as they were.
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->getInt("a"), 1);
    EXPECT_EQ(list->getInt("b"), 20);
    EXPECT_EQ(list->getInt("c"), 30);

    // The caller's list is shared: later lines are counted but never read.
    lines->push_back("d:4");
    EXPECT_EQ(list->count(), 3);
    // The dictionary was built before d:4 was appended and is not rebuilt.
    EXPECT_FALSE(list->containsKey("d"));
    EXPECT_EQ(list->getInt("d", -1), -1);
}

}  // namespace
