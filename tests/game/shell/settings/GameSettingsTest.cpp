/*
 * Checks that settings JSON is read into GameSettings, that optional keys get their defaults, and
 * that bad input is refused with a message naming the file and, where one is at fault, the key.
 * Most tests hand text straight to parse() together with a file name used only for messages;
 * loadFile() is tried on the sample file and on a path that does not exist. Bad content raises
 * InvalidArgumentException, while an unreadable file raises InvalidOperationException.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/foundation/LumException.h"
#include "game/shell/settings/GameSettings.h"
#include "tests/support/FixtureDirectory.h"

namespace {

using Brask::Quarvel::GameSettings;
using Brask::Quarvel::ServiceMode;

// Has the 36 characters that web.authorization demands. The JSON literals below repeat this text,
// since a raw string cannot insert a constant, so change them together.
constexpr const char* kToken = "0f8fad5b-d9cb-469f-a165-70867728950e";

// Turns the outcome of a parse into text that the table can compare. Input that is accepted by
// mistake yields "no error" and so fails its row; an exception of another type is not caught and
// fails the whole test.
std::string messageOf(const std::string& json) {
    try {
        (void)GameSettings::parse(json, "test.json");
    } catch (const LumEngine::InvalidArgumentException& e) {
        return e.what();
    }
    return "no error";
}

TEST(GameSettingsTest, TheSampleFileReadsWithoutSecrets) {
    // Built from the source root, so the test does not depend on the directory it is started from.
    const auto sample = LumTest::sourceRoot() / "data/settings.json";
    const GameSettings settings = GameSettings::loadFile(sample);
    EXPECT_EQ(settings.serviceMode, ServiceMode::Development);
    EXPECT_EQ(settings.web.defaultAuthorization, "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(settings.sdk.attributionDevKey.empty());
    EXPECT_TRUE(settings.sdk.adAppKey.empty());
    // A new player meets the first-run tutorial.
    EXPECT_TRUE(settings.showTutorial);
    EXPECT_FALSE(settings.links.privacyPolicyLink.empty());
}

TEST(GameSettingsTest, ReadsEveryKeyAndDefaultsTheOptionalOnes) {
    // Where a default exists, the values here mostly differ from it: debug is true and not false,
    // showTutorial false and not true, the timeout 12.5 and not 30 seconds. A key that was skipped
    // would therefore show up below.
    const GameSettings full = GameSettings::parse(R"({
        "serviceMode": "Production", "debug": true, "showTutorial": false, "appVersion": "1.4.2",
        "web": {"authorization": "0f8fad5b-d9cb-469f-a165-70867728950e", "serviceHosts": ["api.example.com"],
                "allowPlainHttp": true, "timeoutSeconds": 12.5},
        "sdk": {"attributionDevKey": "k", "attributionInviteTemplateId": "t", "packageIdentifier": "p",
                "adAppKey": "a1b2c3d4"},
        "backend": {"host": "https://A1B2C.backend.example.com", "titleId": "A1B2C"},
        "makersService": {"development": "https://m.example.com/dev", "production": "https://m.example.com/prod",
                          "token": "mk-7"},
        "analytics": {"publisherId": "org/game", "publisherKey": "pk", "attributionAppToken": "abcdefghijkl",
                      "watchedAdToken": "w1w1w1", "fifthAdToken": "f5f5f5", "firstPurchaseToken": "p1p1p1",
                      "installToken": "i1i1i1", "saleToken": "s1s1s1", "sessionToken": "x1x1x1"},
        "links": {"reviewLink": "r", "facebookLink": "f", "instagramLink": "i", "discordLink": "d",
                  "emailLink": "e", "privacyPolicyLink": "pp", "termsOfUseLink": "tu"}})",
                                                  "full.json");
    EXPECT_EQ(full.serviceMode, ServiceMode::Production);
    EXPECT_TRUE(full.debug);
    EXPECT_FALSE(full.showTutorial);
    EXPECT_EQ(full.appVersion, "1.4.2");
    EXPECT_EQ(full.web.defaultAuthorization, kToken);
    EXPECT_EQ(full.web.serviceHosts, (std::vector<std::string>{"api.example.com"}));
    EXPECT_TRUE(full.web.allowPlainHttp);
    // Fractions of a second survive the conversion: 12.5 seconds times 1000 gives 12,500
    // milliseconds.
    EXPECT_EQ(full.web.timeout, std::chrono::milliseconds(12'500));
    EXPECT_EQ(full.sdk.adAppKey, "a1b2c3d4");
    EXPECT_EQ(full.sdk.packageIdentifier, "p");
    EXPECT_EQ(full.links.termsOfUseLink, "tu");
    EXPECT_EQ(full.links.discordLink, "d");
    EXPECT_EQ(full.backend.host, "https://A1B2C.backend.example.com");
    EXPECT_EQ(full.backend.titleId, "A1B2C");
    EXPECT_EQ(full.makersService.production, "https://m.example.com/prod");
    EXPECT_EQ(full.makersService.token, "mk-7");
    EXPECT_EQ(full.analytics.publisherId, "org/game");
    EXPECT_EQ(full.analytics.fifthAdToken, "f5f5f5");
    EXPECT_EQ(full.analytics.sessionToken, "x1x1x1");

    // The authorization is the one key that must be present. With nothing else given, the mode is
    // Development, the tutorial is on, plain HTTP is off, the host list is empty and the timeout
    // is 30 seconds.
    const GameSettings least =
        GameSettings::parse(R"({"web": {"authorization": "0f8fad5b-d9cb-469f-a165-70867728950e"}})", "least.json");
    EXPECT_EQ(least.serviceMode, ServiceMode::Development);
    EXPECT_FALSE(least.debug);
    EXPECT_TRUE(least.showTutorial);
    EXPECT_FALSE(least.web.allowPlainHttp);
    EXPECT_TRUE(least.web.serviceHosts.empty());
    EXPECT_EQ(least.web.timeout, std::chrono::milliseconds(30'000));
    EXPECT_TRUE(least.links.reviewLink.empty());
}

TEST(GameSettingsTest, MalformedSettingsNameTheFileAndKeyButNeverTheValue) {
    // A valid web section for the rows that test another key. Without it they would stop at the
    // missing "web" and never reach the key they are about.
    const std::string web = R"("web": {"authorization": "0f8fad5b-d9cb-469f-a165-70867728950e"})";
    // The rows go from text that is no JSON, through a wrong root and missing sections, to single
    // keys of the wrong type or range. The timeout range leaves out its lower end, so 0 is
    // refused, while 3600 would still be allowed. Nested keys are named by their dotted path, as
    // in "web.authorization".
    const struct {
        std::string json;
        std::string message;
    } cases[] = {
        {"{ \"web\": {\"authorization\": \"secret-0f8fad5b\" ", "Settings file test.json is not valid JSON"},
        {"[1, 2]", "Settings file test.json must hold a JSON object"},
        {"{}", "Settings file test.json: \"web\" is missing"},
        {R"({"web": 3})", "Settings file test.json: \"web\" must be an object"},
        {R"({"web": {}})", "Settings file test.json: \"web.authorization\" is missing"},
        {R"({"web": {"authorization": "secret-short"}})",
         "Settings file test.json: \"web.authorization\" must be a GUID text of 36 characters"},
        {R"({"web": {"authorization": 12}})", "Settings file test.json: \"web.authorization\" must be text"},
        {"{" + web + R"(, "serviceMode": "Staging"})",
         "Settings file test.json: \"serviceMode\" must be \"Development\" or \"Production\""},
        {"{" + web + R"(, "debug": "yes"})", "Settings file test.json: \"debug\" must be true or false"},
        {R"({"web": {"authorization": "0f8fad5b-d9cb-469f-a165-70867728950e", "serviceHosts": [1]}})",
         "Settings file test.json: \"web.serviceHosts\" must be a list of texts"},
        {R"({"web": {"authorization": "0f8fad5b-d9cb-469f-a165-70867728950e", "timeoutSeconds": 0}})",
         "Settings file test.json: \"web.timeoutSeconds\" must lie above 0 and at most 3600"},
        {"{" + web + R"(, "sdk": {"adAppKey": false}})", "Settings file test.json: \"sdk.adAppKey\" must be text"},
        {"{" + web + R"(, "links": []})", "Settings file test.json: \"links\" must be an object"},
    };
    for (const auto& c : cases) {
        const std::string message = messageOf(c.json);
        EXPECT_EQ(message, c.message) << c.json;
        // Two rows put "secret" into the authorization value, one of them in JSON that breaks off.
        // Neither the parser's own error text nor the offending value may reach the message,
        // because such messages can end up in logs.
        EXPECT_EQ(message.find("secret"), std::string::npos) << message;
    }
}

TEST(GameSettingsTest, AMissingFileIsAnErrorNamingIt) {
    // The parent folder does not exist either, so opening the file cannot succeed.
    const auto missing = std::filesystem::temp_directory_path() / "no-such-folder-w16" / "settings.json";
    try {
        (void)GameSettings::loadFile(missing);
        // Reached only when loadFile() returns normally; without it the test would pass although
        // nothing was thrown.
        FAIL() << "no error";
    } catch (const LumEngine::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), "Settings file " + missing.string() + " cannot be read");
    }
}

}  // namespace
