/*
 * Feeds several spellings of one value and a set of malformed texts to Guid::tryParse. Accepted
 * texts must all print in the same canonical form, and refused ones must give an empty optional
 * instead of an exception.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/Guid.h"

namespace {

using Platform::Guid;

TEST(GuidTest, ReadsEveryFormOfTheSameDigitsAndWritesTheHyphenatedLowerCaseForm) {
    const std::string canonical = "0f8fad5b-d9cb-469f-a165-70867728950e";
    // The last text has spaces before and a newline after it: outer white space is ignored.
    for (const std::string text : {"0f8fad5b-d9cb-469f-a165-70867728950e", "0F8FAD5B-D9CB-469F-A165-70867728950E",
                                   "0f8fad5bd9cb469fa16570867728950e", "{0f8fad5b-d9cb-469f-a165-70867728950e}",
                                   "(0f8fad5b-d9cb-469f-a165-70867728950e)", "  0f8fad5b-d9cb-469f-a165-70867728950e\n"}) {
        const auto guid = Guid::tryParse(text);
        ASSERT_TRUE(guid.has_value()) << text;
        EXPECT_EQ(guid->toString(), canonical) << text;
    }
    EXPECT_EQ(Guid().toString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(Guid().isEmpty());
    EXPECT_FALSE(Guid::tryParse(canonical)->isEmpty());
}

TEST(GuidTest, RefusesTextsThatAreNotThirtyTwoDigitsInAKnownForm) {
    // In order: empty, 31 digits, 33 digits, the first hyphen moved to the end, a non-hex g,
    // brackets that don't match, braces around the form without hyphens, and underscores for
    // hyphens. The fourth still has 32 digits and 36 characters, so counting alone would not
    // refuse it.
    for (const std::string text : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165-70867728950e0",
                                   "0f8fad5bd9cb-469f-a165-70867728950e-", "0f8fad5g-d9cb-469f-a165-70867728950e",
                                   "{0f8fad5b-d9cb-469f-a165-70867728950e)", "{0f8fad5bd9cb469fa16570867728950e}",
                                   "0f8fad5b_d9cb_469f_a165_70867728950e"}) {
        EXPECT_EQ(Guid::tryParse(text), std::nullopt) << text;
    }
}

}  // namespace
