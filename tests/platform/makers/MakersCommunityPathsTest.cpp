/*
 * Posts JSON through a CurlTransport to a MakersStandIn and checks the status codes and bodies
 * that come back for referrals, code redemption and package creation. The small helpers build a
 * path and a body and hand them to post, which drives the transport until the reply is there. The
 * fixture is built anew for every test, so referrals, claims and added packages do not carry over.
 * The tests mix the /dev and /prod prefixes to show that both work on the same records.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/makers/MakersStandIn.h"
#include "platform/web/CurlTransport.h"
#include "platform/web/WebExchange.h"

namespace {

using Platform::Makers::MakersStandIn;
using Json = nlohmann::json;

constexpr const char* kToken = "game-token";
constexpr const char* kAdmin = "admin-token";

class MakersCommunityPathsTest : public ::testing::Test {
protected:
    struct Reply {
        int status = 0;
        std::string body;
    };
    // Blocks until the exchange is finished, pumping the transport from this thread with a 1 ms
    // pause between rounds. The loop has no limit of its own and relies on the exchange finishing,
    // for which the five second timeout is set. The token goes into the Authorization header as it
    // stands, with no scheme in front.
    Reply post(const std::string& path, const Json& body, const std::string& token = kToken) {
        auto exchange = std::make_shared<Platform::WebExchange>();
        exchange->method = "POST";
        exchange->url = makers.host() + path;
        exchange->headers = {{"Content-Type", "application/json"}, {"Authorization", token}};
        const std::string text = body.dump();
        exchange->body.assign(text.begin(), text.end());
        exchange->timeout = std::chrono::seconds(5);
        transport.start(exchange);
        while (!exchange->finished()) {
            transport.pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return {static_cast<int>(exchange->responseCode), std::string(exchange->data.begin(), exchange->data.end())};
    }
    Reply confirm(const std::string& sender, const std::string& receiver, const std::string& mode = "/dev") {
        return post(mode + MakersStandIn::kConfirmReferralPath, {{"senderId", sender}, {"receiverId", receiver}});
    }
    // A reply object without a count gives -1, which cannot be mistaken for a real total of 0.
    int totals(const std::string& sender, const std::string& mode = "/dev") {
        const Reply reply = post(mode + MakersStandIn::kReferralTotalsPath, {{"senderId", sender}});
        EXPECT_EQ(reply.status, 200) << reply.body;
        return Json::parse(reply.body, nullptr, false).value("count", -1);
    }
    Reply redeem(const std::string& code, const std::string& mode = "/dev") {
        return post(mode + MakersStandIn::kRedeemPackagePath,
                    {{"redeemCode", code}, {"userId", "0f8fad5b-d9cb-469f-a165-70867728950e"}});
    }

    // Declared before the transport, so it is destroyed after it. Its token is the one post sends
    // by default.
    MakersStandIn makers{kToken};
    Platform::CurlTransport transport;
};

TEST_F(MakersCommunityPathsTest, AReceiverCountsOnceForItsFirstSenderAndNeverForItself) {
    EXPECT_EQ(confirm("alice", "bob").status, 200);
    EXPECT_EQ(confirm("alice", "bob").status, 200);   // again: still one
    EXPECT_EQ(confirm("carol", "bob").status, 200);   // bob's inviter is alice
    EXPECT_EQ(confirm("alice", "dave", "/prod").status, 200);
    EXPECT_EQ(confirm("alice", "alice").status, 400);
    // bob and dave make 2: the repeated bob adds nothing and alice inviting herself was refused.
    // dave was confirmed under /prod, yet both prefixes give the same total.
    EXPECT_EQ(totals("alice"), 2);
    EXPECT_EQ(totals("alice", "/prod"), 2);
    // carol's confirmation was answered with 200 but bob stays with alice, so a 200 does not mean
    // that the total grew.
    EXPECT_EQ(totals("carol"), 0);
    EXPECT_EQ(totals("nobody"), 0);
    // The token is right here, so the 400 comes from the body being an array and not an object.
    EXPECT_EQ(post("/dev/referralService/getReferralTotals", Json::array()).status, 400);
    EXPECT_EQ(post("/dev/referralService/getReferralTotals", {{"senderId", "alice"}}, "wrong").status, 401);
}

TEST_F(MakersCommunityPathsTest, AOneTimeCodeIsClaimedOnceAReusableOneAgainAndAnUnknownOneNever) {
    const Reply sample = redeem(MakersStandIn::kSampleCode);
    ASSERT_EQ(sample.status, 200) << sample.body;
    EXPECT_EQ(Json::parse(sample.body)["rewards"], Json(MakersStandIn::samplePackage().rewards));
    // The first claim went through /dev, so this refusal shows that a claim holds across both
    // prefixes.
    const Reply again = redeem(MakersStandIn::kSampleCode, "/prod");
    EXPECT_EQ(again.status, 400);
    EXPECT_NE(again.body.find("Already claimed"), std::string::npos);

    makers.addPackage({"MANY-TIMES", true, {"hardcurrency(Hard, 1)"}});
    EXPECT_EQ(redeem("MANY-TIMES").status, 200);
    EXPECT_EQ(redeem("MANY-TIMES").status, 200);

    const Reply unknown = redeem("NO-SUCH-CODE");
    EXPECT_EQ(unknown.status, 400);
    EXPECT_NE(unknown.body.find("Invalid redeemCode"), std::string::npos);

    // The set answer replaces the normal handling of this path: MANY-TIMES would otherwise be
    // granted again.
    makers.setAnswer("/dev/redeemPackage", MakersStandIn::Answer{500, R"({"error":"Internal server error"})"});
    const Reply broken = redeem("MANY-TIMES");
    EXPECT_EQ(broken.status, 500);
    EXPECT_NE(broken.body.find("Internal server error"), std::string::npos);
}

TEST_F(MakersCommunityPathsTest, OnlyTheAdminTokenCreatesAPackage) {
    const Json package{{"redeemCode", "NEW-GIFT"}, {"reusable", false}, {"rewards", {"hardcurrency(Hard, 5)"}}};
    EXPECT_EQ(post("/dev/createPackage", package, kAdmin).status, 401);  // no admin token set: refused
    makers.setAdminToken(kAdmin);
    EXPECT_EQ(post("/dev/createPackage", package, kToken).status, 401);  // the game's token is not enough
    EXPECT_EQ(post("/dev/createPackage", package, "").status, 401);
    // The three refused calls left no package behind.
    EXPECT_FALSE(makers.package("NEW-GIFT"));

    const Reply made = post("/prod/createPackage", package, kAdmin);
    ASSERT_EQ(made.status, 200) << made.body;
    EXPECT_EQ(Json::parse(made.body), package);
    // Made under /prod and refused as a duplicate under /dev: the packages are shared too.
    EXPECT_EQ(post("/dev/createPackage", package, kAdmin).status, 409);
    // Admin token and unused code are both fine, which leaves the empty reward list as the reason
    // for the 400.
    EXPECT_EQ(post("/dev/createPackage", {{"redeemCode", "SHORT"}, {"reusable", false}, {"rewards", Json::array()}},
                   kAdmin)
                  .status,
              400);
    // The created package keeps its reusable flag of false, so the second claim is refused.
    EXPECT_EQ(redeem("NEW-GIFT").status, 200);
    EXPECT_EQ(redeem("NEW-GIFT").status, 400);
}

}  // namespace
