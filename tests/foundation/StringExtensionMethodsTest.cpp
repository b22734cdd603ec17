/*
 * Checks the text helpers: concatenation, joining, replacing, counting and tests for empty text.
 * Their treatment of absent values differs, and the tests fix it for each one. Concatenation and
 * join read an absent part as empty text, joinString and joinIList throw on an absent element, and
 * ReplaceFirst and ContainsCount throw on an absent search text.
 */
#include "framework/foundation/StringExtensionMethods.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/foundation/LogValue.h"
#include "framework/foundation/LumException.h"

namespace {

using LumEngine::StringExtensionMethods;
using LumEngine::TextOrNull;
using S = StringExtensionMethods;

TEST(StringExtensionMethodsTest, ConcatStringBuilderTreatsAbsentPartsAsEmpty) {
    const struct {
        TextOrNull a;
        TextOrNull b;
        const char* expected;
    } cases[] = {
        {"ab", "cd", "abcd"}, {"ab", std::nullopt, "ab"}, {std::nullopt, "cd", "cd"},
        {std::nullopt, std::nullopt, ""}, {"", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(S::concatStringBuilder(c.a, c.b), c.expected);
}

TEST(StringExtensionMethodsTest, ConcatStringBuilderIsSafeFromManyThreads) {
    std::vector<std::thread> threads;
    // One slot per thread, so the threads count their mismatches without a lock. The main thread
    // reads the slots only after joining them all.
    std::vector<int> wrong(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &wrong] {
            // The prefix differs per thread, so text that leaked in from another thread would not
            // match the expected string.
            const std::string prefix = "prefix" + std::to_string(t) + ".";
            for (int i = 0; i < 500; ++i) {
                const std::string key = std::to_string(i);
                if (S::concatStringBuilder(prefix, key) != prefix + key) ++wrong[static_cast<std::size_t>(t)];
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong, std::vector<int>(8, 0));
}

TEST(StringExtensionMethodsTest, JoinPutsTheSeparatorOnlyBetweenNeighbours) {
    const std::vector<std::string> abc{"a", "b", "c"};
    const std::vector<std::optional<std::string>> withNull{"a", std::nullopt, "c"};
    const std::vector<const char*> cStrings{"x", nullptr};
    const std::vector<std::string> none;
    const std::vector<std::string> one{"solo"};

    EXPECT_EQ(S::join(abc, ", "), "a, b, c");
    // Three letters plus two separators of two characters each.
    EXPECT_EQ(S::join(abc, ", ").size(), 7u);
    EXPECT_EQ(S::join(abc, std::nullopt), "abc");
    // The absent element still keeps its place, so the separators on both sides of it meet.
    EXPECT_EQ(S::join(withNull, "-"), "a--c");
    EXPECT_EQ(S::join(cStrings, ";"), "x;");
    EXPECT_EQ(S::join(none, ", "), "");
    EXPECT_EQ(S::join(one, ", "), "solo");
    EXPECT_EQ(S::join(";", abc), "a;b;c");  // separator first
}

TEST(StringExtensionMethodsTest, JoinStringUsesTheElementsText) {
    const std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(S::joinString(numbers, ", "), "1, 2, 3");
    EXPECT_EQ(S::joinString(numbers, [](int n) { return std::to_string(n * 10); }, "+"), "10+20+30");
    EXPECT_EQ(S::joinString(std::vector<std::string>{"a", "b", "c"}, ", "), "a, b, c");
    // std::vector<bool> yields proxy objects instead of real bool references, so this row makes
    // sure that they still print as True and False.
    EXPECT_EQ(S::joinString(std::vector<bool>{true, false}, "|"), "True|False");
    EXPECT_EQ(S::joinString(std::vector<int>{}, ", "), "");

    const std::vector<std::shared_ptr<int>> withNull{std::make_shared<int>(1), nullptr};
    // A null pointer has no text here and is refused, whereas join accepts absent strings.
    EXPECT_THROW((void)S::joinString(withNull, ","), LumEngine::ArgumentNullException);
    // An exception from the caller's mapper passes through joinString unchanged.
    EXPECT_THROW((void)S::joinString(numbers, [](int) -> std::string { throw LumEngine::InvalidOperationException("f"); },
                                     ","),
                 LumEngine::InvalidOperationException);
}

TEST(StringExtensionMethodsTest, JoinIListTakesMixedObjects) {
    const std::vector<LumEngine::LogValue> list{1, "two", 2.5, true};
    EXPECT_EQ(S::joinIList(list, ";"), "1;two;2.5;True");
    const std::vector<std::optional<int>> withNull{1, std::nullopt};
    EXPECT_THROW((void)S::joinIList(withNull, ";"), LumEngine::ArgumentNullException);
}

TEST(StringExtensionMethodsTest, ReplaceFirst) {
    const struct {
        TextOrNull text;
        TextOrNull search;
        TextOrNull replacement;
        // An empty search text matches at position 0, so the replacement is put in front: "abc"
        // becomes "pre.abc". An absent replacement deletes the match just as an empty one does,
        // and with "scope." occurring twice only the first occurrence goes.
        const char* expected;
    } cases[] = {
        {"a.b.c", ".", "", "ab.c"},
        {"a.b.c", ".", std::nullopt, "ab.c"},
        {"a.b.c", "b", "XY", "a.XY.c"},
        {"a.b.c", "z", "q", "a.b.c"},
        {"abc", "", "pre.", "pre.abc"},
        {"", "x", "y", ""},
        {"", "", "y", "y"},
        {"scope.scope.key", "scope.", "", "scope.key"},
    };
    for (const auto& c : cases) {
        // The message dereferences text and search, so every row must supply both. Absent values
        // for them are tested separately below.
        EXPECT_EQ(S::ReplaceFirst(c.text, c.search, c.replacement), c.expected) << *c.text << " / " << *c.search;
    }
    EXPECT_THROW((void)S::ReplaceFirst("abc", std::nullopt, "x"), LumEngine::ArgumentNullException);
    EXPECT_THROW((void)S::ReplaceFirst(std::nullopt, "a", "x"), LumEngine::ArgumentNullException);
}

TEST(StringExtensionMethodsTest, ContainsCountCountsNonOverlappingFromTheLeft) {
    const struct {
        const char* text;
        const char* search;
        // After a match the count resumes behind it: "aaaa" matches at 0 and 2, while "aaa"
        // matches at 0 and leaves a single letter.
        std::int32_t count;
    } cases[] = {
        {"aaaa", "aa", 2}, {"aaa", "aa", 1}, {"abc", "x", 0}, {"", "x", 0}, {"a.b.c", ".", 2}, {"abab", "abab", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(S::ContainsCount(c.text, c.search), c.count) << c.text << " / " << c.search;
    // An empty search text is an error here, although ReplaceFirst accepts it.
    EXPECT_THROW((void)S::ContainsCount("abc", ""), LumEngine::InvalidArgumentException);
    EXPECT_THROW((void)S::ContainsCount("abc", std::nullopt), LumEngine::ArgumentNullException);
}

TEST(StringExtensionMethodsTest, NullOrEmptyTests) {
    const std::string empty;
    const std::string text = "x";
    const std::string* absent = nullptr;
    const std::optional<std::string> none;

    EXPECT_TRUE(S::isNullOrEmpty(nullptr));
    // The cast picks the C string form, since a bare nullptr has a type of its own.
    EXPECT_TRUE(S::isNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(S::isNullOrEmpty(absent));
    EXPECT_TRUE(S::isNullOrEmpty(none));
    EXPECT_TRUE(S::isNullOrEmpty(std::nullopt));
    EXPECT_TRUE(S::isNullOrEmpty(empty));
    EXPECT_TRUE(S::isNullOrEmpty(""));
    EXPECT_FALSE(S::isNullOrEmpty(text));
    EXPECT_FALSE(S::isNullOrEmpty(&text));
    // Whitespace counts as content; only a length of zero is empty.
    EXPECT_FALSE(S::isNullOrEmpty(" "));

    EXPECT_FALSE(S::notNullOrEmpty(nullptr));
    EXPECT_FALSE(S::notNullOrEmpty(empty));
    EXPECT_TRUE(S::notNullOrEmpty(text));
    EXPECT_TRUE(S::notNullOrEmpty("y"));
}

}  // namespace
