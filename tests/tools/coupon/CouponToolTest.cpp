#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "framework/foundation/LumException.h"
#include "platform/Guid.h"
#include "platform/makers/MakersStandIn.h"
#include "tools/coupon/CouponRules.h"

namespace {

using namespace Brask::Quarvel::Coupon;
using ::testing::HasSubstr;
using ::testing::Not;
using Json = nlohmann::json;

const CouponSettings kSettings{"http://dev.example/dev", "http://prod.example/prod", "admin-secret"};

TEST(CouponToolTest, TheCodeNeedsSixCharactersAndEveryLineAnIntegerAmount) {
    const struct {
        std::string code, rewards, refused;
        // The number of rewards expected from an accepted order; an empty refused text marks such
        // a case.
        std::size_t lines;
    } cases[] = {
        {"abcde", "hardcurrency(Hard, 5)", "Coupon needs to be at least 6 characters long", 0},
        {"abcdef", "hardcurrency(Hard, 5)\nchest(NormalChest, 1)\n", "", 2},
        {"abcdef", "hardcurrency(Hard, 5)\nhardcurrency(Hard, lots)", "FAILED: hardcurrency(Hard, lots) has wrong format", 0},
        {"abcdef", "just words", "FAILED: just words has wrong format", 0},
        {"abcdef", "nosuchkind(Hard, 5)", "FAILED: nosuchkind(Hard, 5) has wrong format", 0},
        {"abcdef", "hardcurrency(Hard)", "FAILED: hardcurrency(Hard) has wrong format", 0},
    };
    // One bad line refuses the whole order: in the third case the first line is valid, yet no
    // reward is returned and the text quotes the second. A newline at the end adds no line, so the
    // second case gives two rewards.
    for (const auto& each : cases) {
        const CheckedOrder checked = checkOrder({each.code, true, true, each.rewards});
        if (each.refused.empty()) {
            EXPECT_FALSE(checked.refused) << each.rewards;
            EXPECT_EQ(checked.rewards.size(), each.lines) << each.rewards;
        } else {
            // Must be an ASSERT, as the next lines dereference the refusal.
            ASSERT_TRUE(checked.refused) << each.rewards;
            EXPECT_FALSE(checked.refused->success);
            EXPECT_EQ(checked.refused->text, each.refused);
            EXPECT_TRUE(checked.rewards.empty());
        }
    }
}

// Covers the three ways an order can end: posted, failed while posting, and refused before
// posting.
TEST(CouponToolTest, TheOrderGoesToItsModesAddressWithTheAdminCredential) {
    std::string url;
    std::string body;
    std::string authorization;
    const Post fake = [&](const std::string& u, const std::string& b, const std::string& a) {
        url = u;
        body = b;
        authorization = a;
        return std::string("{}");
    };
    // The first flag makes the code single-use, so true is sent as "reusable": false; the HTTP
    // test below passes false and gets a reusable package.
    const CouponStatus done = GenerateCodeClicked({"GIFT-0001", true, true, "hardcurrency(Hard, 5)"}, kSettings, fake);
    EXPECT_TRUE(done.success);
    EXPECT_EQ(done.text, "SUCCESS\nEnd point mode: Development");
    EXPECT_EQ(url, "http://dev.example/dev/createPackage");
    EXPECT_EQ(authorization, "admin-secret");
    // Comparing parsed JSON leaves key order and spacing free. The inner braces around the one
    // reward make an array of one string.
    EXPECT_EQ(Json::parse(body),
              (Json{{"redeemCode", "GIFT-0001"}, {"reusable", false}, {"rewards", {"hardcurrency(Hard, 5)"}}}));

    // The return type has to be spelled out: a body that only throws would be deduced as void and
    // not fit Post. The exception must not escape; its message becomes the text of the failed
    // status, followed by the mode.
    const Post failing = [](const std::string&, const std::string&, const std::string&) -> std::string {
        throw std::runtime_error("HTTP/1.1 401 Unauthorized");
    };
    const CouponStatus refused = GenerateCodeClicked({"GIFT-0002", false, false, "hardcurrency(Hard, 5)"}, kSettings,
                                                     failing);
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.text, "FAILED: HTTP/1.1 401 Unauthorized\nEnd point mode: Production");

    bool posted = false;
    // Would record any call, which shows that a malformed line stops the order before the network
    // is touched.
    const Post never = [&posted](const std::string&, const std::string&, const std::string&) {
        posted = true;
        return std::string();
    };
    EXPECT_FALSE(GenerateCodeClicked({"GIFT-0003", true, true, "bad line"}, kSettings, never).success);
    EXPECT_FALSE(posted);
}

TEST(CouponToolTest, AGeneratedCodeIsANewGuid) {
    std::set<std::string> codes;
    for (int i = 0; i < 20; ++i) {
        const std::string code = GeneratioUUID();
        const auto guid = Platform::Guid::tryParse(code);
        ASSERT_TRUE(guid) << code;
        // Parsing alone would also accept other spellings of a guid; the round trip shows that the
        // code is already in the form toString gives.
        EXPECT_EQ(guid->toString(), code);
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), 20U);
}

// Owns one settings file per test, which each write replaces and the destructor removes.
class CouponSettingsFile : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is handed to the reader.
        std::ofstream(file_) << text;
        return file_;
    }
    ~CouponSettingsFile() override { std::filesystem::remove(file_); }

    // The process id keeps test processes running side by side from sharing a file.
    std::filesystem::path file_ = std::filesystem::temp_directory_path() / ("coupon-settings-" + std::to_string(::getpid()));
};

TEST_F(CouponSettingsFile, TheSettingsNeedBothAddressesAndTheCredentialWhichNoErrorShows) {
    const CouponSettings read =
        readSettings(write(R"({"development":"http://a/dev","production":"http://a/prod","adminToken":"s3cret"})"));
    EXPECT_EQ(read.development, "http://a/dev");
    EXPECT_EQ(read.adminToken, "s3cret");
    // In turn: no credential, an array in place of an object, and broken JSON. Each must raise
    // InvalidArgumentException; another type would escape the handler and fail the test.
    for (const std::string text : {R"({"development":"http://a/dev","production":"http://a/prod"})", "[1]", "{"}) {
        try {
            (void)readSettings(write(text));
            ADD_FAILURE() << text;
        } catch (const LumEngine::InvalidArgumentException& error) {
            EXPECT_THAT(error.what(), Not(HasSubstr("s3cret")));
        }
    }
    EXPECT_THROW((void)readSettings(file_.string() + "-missing"), LumEngine::InvalidArgumentException);
}

// The refused order goes first, so that the missing package shows the 401 created nothing; the
// same order then succeeds with only the credential changed.
TEST(CouponToolTest, OverHttpOnlyTheAdminCredentialCreatesAPackage) {
    Platform::Makers::MakersStandIn makers("game-token");
    makers.setAdminToken("admin-secret");
    const CouponOrder order{"HTTP-GIFT", false, true, "hardcurrency(Hard, 50)"};
    const CouponStatus refused =
        GenerateCodeClicked(order, {makers.development(), makers.production(), "game-token"});
    EXPECT_FALSE(refused.success);
    EXPECT_THAT(refused.text, HasSubstr("401"));
    EXPECT_FALSE(makers.package("HTTP-GIFT"));

    const CouponStatus made =
        GenerateCodeClicked(order, {makers.development(), makers.production(), "admin-secret"});
    EXPECT_TRUE(made.success) << made.text;
    ASSERT_TRUE(makers.package("HTTP-GIFT"));
    EXPECT_TRUE(makers.package("HTTP-GIFT")->reusable);
}

}  // namespace
