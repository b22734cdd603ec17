/*
 * Exercises a key that turns into display text through one replaceable look-up function. The
 * function is static, so installing it affects keys that already exist, and with none installed a
 * key shows itself.
 */
#include "framework/foundation/datastructure/LocalizationKey.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

namespace {

using LumEngine::datastructure::LocalizationKey;

class LocalizationKeyTest : public ::testing::Test {
protected:
    // The look-up outlives a single test, so it is cleared after each one. One test installs a
    // lambda that captures a local counter by reference, which must not be called once that test
    // has returned.
    void TearDown() override { LocalizationKey::setGetFunction(nullptr); }
};

TEST_F(LocalizationKeyTest, ShowsItsKeyUntilALookUpIsInstalled) {
    const LocalizationKey title("menu_title");
    EXPECT_EQ(title.localized(), "menu_title");

    LocalizationKey::setGetFunction([](std::string key) { return "ERROR: " + key; });
    LocalizationKey::setGetFunction([](std::string key) { return key == "menu_title" ? "Main menu" : "ERROR: " + key; });
    EXPECT_EQ(title.localized(), "Main menu");  // the last call wins, for every key
    EXPECT_EQ(LocalizationKey("nope").localized(), "ERROR: nope");

    LocalizationKey::setGetFunction(nullptr);
    EXPECT_EQ(title.localized(), "menu_title");
}

TEST_F(LocalizationKeyTest, EmptyKeyIsNotLookedUp) {
    int calls = 0;
    LocalizationKey::setGetFunction([&](std::string key) {
        ++calls;
        return "[" + key + "]";
    });
    EXPECT_EQ(LocalizationKey().localized(), "");
    EXPECT_EQ(LocalizationKey("").localized(), "");
    // Had the look-up run, the count would be 2 and both texts would be in brackets.
    EXPECT_EQ(calls, 0);
}

TEST_F(LocalizationKeyTest, EqualityAndHashFollowTheKey) {
    LocalizationKey a;
    a.key = "gem";
    EXPECT_EQ(a, LocalizationKey("gem"));
    EXPECT_NE(a, LocalizationKey("coin"));
    // The set holds 2 of the 3 keys only if equal keys also hash alike.
    const std::unordered_set<LocalizationKey> keys{a, LocalizationKey("gem"), LocalizationKey("coin")};
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_EQ(LocalizationKey::fullName, "LumEngine.datastructure.LocalizationKey");
}

}  // namespace
