#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/profile/UserProfileController.h"
#include "game/services/community/RedeemCouponPopupUIPanel.h"
#include "game/services/community/RedeemPackageController.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "tests/game/services/community/CommunityFixture.h"

namespace {

using namespace Brask::Quarvel;

class CouponTest : public ServicesTest::CommunityFixture {
protected:
    static const std::shared_ptr<RedeemCouponPopupUIPanel>& popup() { return RedeemCouponPopupUIPanel::instance(); }

    // The code typed and claimed, and the answer awaited.
    void claim(const std::string& code) {
        popup()->showPanel();
        popup()->inputField()->setCurrentValue(code);
        // Counted before the tap, since a test may have sent redemptions already.
        const std::size_t before = sentTo(Makers::kRedeemPackagePath);
        tap(popup(), "claimButton");
        // A code refused by the popup itself sends no request and raises no loading popup, so
        // there is no answer to wait for.
        if (sentTo(Makers::kRedeemPackagePath) == before && !LoadingPopupUIPanel::instance()->enabled()) return;
        ASSERT_TRUE(runUntil([] { return !LoadingPopupUIPanel::instance()->enabled(); })) << code;
    }
    void failFor(const std::optional<Makers::Answer>& answer) {
        for (const char* mode : {"/dev", "/prod"})
            makers->setAnswer(std::string(mode) + Makers::kRedeemPackagePath, answer);
    }
    // The received items shown one after another.
    std::vector<std::pair<std::string, std::int32_t>> receivedItems() {
        std::vector<std::pair<std::string, std::int32_t>> items;
        while (const auto& shown = received()->shown()) {
            // Copied out before displayNext moves on to the next item; the loop ends when nothing
            // is shown, which also leaves the queue empty.
            items.emplace_back(shown->itemName, shown->count);
            received()->displayNext();
        }
        return items;
    }
    static std::string messageOf(const std::string& key) { return LocalizationInfoManager::getString(key); }
};

TEST_F(CouponTest, APackageOfThreeRewardsIsGivenInOrderAndShownOneAfterAnother) {
    makers->addPackage({"GIFT-3000", true, {"hardcurrency(Hard, 100)", "currency(GachaTicket, 2)", "hardcurrency(Hard, 5)"}});
    claim("GIFT-3000");
    // The two Hard rewards add up to 100 + 5, while the received items below keep them apart.
    EXPECT_EQ(balance(CurrencyType::Hard), 105);
    EXPECT_EQ(balance(CurrencyType::GachaTicket), 2);
    EXPECT_FALSE(popup()->enabled());
    EXPECT_EQ(popup()->inputField()->currentValue(), "");
    const auto items = receivedItems();
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0].second, 100);
    EXPECT_EQ(items[1].second, 2);
    EXPECT_EQ(items[2].second, 5);

    const auto request = nlohmann::json::parse(makers->sent().back().body);
    EXPECT_EQ(request["redeemCode"], "GIFT-3000");
    // The player's GUID, nothing of the login.
    EXPECT_EQ(request["userId"], UserProfileController::instance().statistics->content()->userId().toString());
    // Exactly the two fields above: a further one in the request fails here.
    EXPECT_EQ(request.size(), 2U);
}

TEST_F(CouponTest, ACodeShorterThanSixWithoutItsBlanksIsRefusedHereAndBlanksAreSentAsTyped) {
    // Nine characters typed but five without the blanks, one short of the six needed.
    claim("  abcde  ");
    EXPECT_EQ(sentTo(Makers::kRedeemPackagePath), 0U);
    ASSERT_TRUE(confirmation()->pending());
    EXPECT_EQ(shownMessage(), messageOf("Message_ErrorRedeemCodeInvalid"));
    answerMessage();

    // Six letters pass the length check. The code is unknown to the server, so the same message
    // now follows a request, and the blank at the end has travelled with it.
    claim("abcdef ");
    ASSERT_EQ(sentTo(Makers::kRedeemPackagePath), 1U);
    EXPECT_EQ(nlohmann::json::parse(makers->sent().back().body)["redeemCode"], "abcdef ");
    EXPECT_EQ(shownMessage(), messageOf("Message_ErrorRedeemCodeInvalid"));
    EXPECT_EQ(popup()->inputField()->currentValue(), "");
}

TEST_F(CouponTest, AReplayedOneTimeCodeShowsUsedAndGrantsNothing) {
    claim(Makers::kSampleCode);
    const mpz_class hard = balance(CurrencyType::Hard);
    EXPECT_GT(hard, 0);
    (void)receivedItems();
    // The first claim's items are cleared above, so an item shown or queued from here on could
    // come from the replay alone.
    claim(Makers::kSampleCode);
    EXPECT_EQ(shownMessage(), messageOf("Message_ErrorRedeemCodeUsed"));
    EXPECT_EQ(balance(CurrencyType::Hard), hard);
    EXPECT_FALSE(received()->shown());
    EXPECT_EQ(received()->queued(), 0U);
}

TEST_F(CouponTest, TheErrorTextPicksItsMessageInOrder) {
    // The first two texts hold several known phrases, so the order decides: an internal error wins
    // over a claimed code, a claimed code over an invalid one, and a text with none of them ends
    // as unknown.
    const struct {
        std::string text, key;
    } cases[] = {
        {"HTTP/1.1 500 {\"error\":\"Already claimed\"} Internal server error", "Message_ServerErrorInternalError"},
        {"HTTP/1.1 400 {\"error\":\"Already claimed\"} Invalid redeemCode", "Message_ErrorRedeemCodeUsed"},
        {"HTTP/1.1 400 {\"error\":\"Invalid redeemCode\"}", "Message_ErrorRedeemCodeInvalid"},
        {"Request timeout", "Message_ServerErrorUnknown"},
    };
    for (const auto& each : cases) EXPECT_EQ(RedeemCouponPopupUIPanel::errorKey(each.text), each.key) << each.text;
}

TEST_F(CouponTest, ABadPackageGarbageOrATimeOutGrantsNothingAndTellsWhy) {
    // The three packages begin with a good reward of 100 Hard, so a balance of 0 shows that
    // nothing is paid out before the whole package has passed.
    makers->addPackage({"HALF-GOOD", true, {"hardcurrency(Hard, 100)", "hardcurrency(Hard, 2000000)"}});
    makers->addPackage({"UNKNOWN-ID", true, {"hardcurrency(Hard, 100)", "currency(Diamonds, 1)"}});
    makers->addPackage({"NOT-GRANTED", true, {"hardcurrency(Hard, 100)", "bundle(starter, 1)"}});
    // TIMED-OUT carries a good reward of 1 Hard, held back for 2.5 seconds: a late answer that
    // still counted would show in the balance.
    const struct {
        std::string code;
        std::optional<Makers::Answer> answer;
        std::string key;
    } cases[] = {
        {"HALF-GOOD", std::nullopt, "Message_ServerErrorUnknown"},
        {"UNKNOWN-ID", std::nullopt, "Message_ServerErrorUnknown"},
        {"NOT-GRANTED", std::nullopt, "Message_ServerErrorUnknown"},
        {"GARBAGE-1", Makers::Answer{200, "<html>"}, "Message_ServerErrorUnknown"},
        {"WRONG-SHAPE", Makers::Answer{200, R"({"rewards":[1,2]})"}, "Message_ServerErrorUnknown"},
        {"TIMED-OUT", Makers::Answer{200, R"j({"rewards":["hardcurrency(Hard, 1)"]})j", std::chrono::milliseconds(2500)},
         "Message_ServerErrorUnknown"},
        {"BROKEN-1", Makers::Answer{500, R"({"status":500,"error":"Internal server error"})"},
         "Message_ServerErrorInternalError"},
    };
    for (const auto& each : cases) {
        failFor(each.answer);
        claim(each.code);
        ASSERT_TRUE(confirmation()->pending()) << each.code;
        EXPECT_EQ(shownMessage(), messageOf(each.key)) << each.code;
        answerMessage();
        EXPECT_EQ(balance(CurrencyType::Hard), 0) << each.code;
        EXPECT_EQ(received()->queued(), 0U) << each.code;
        EXPECT_FALSE(received()->shown()) << each.code;
    }
}

TEST_F(CouponTest, OneRedemptionAtATime) {
    // The delay of 300 ms keeps the first request open while the second tap arrives. The taps are
    // made by hand because claim() would wait for the answer in between.
    failFor(Makers::Answer{200, R"j({"rewards":["hardcurrency(Hard, 10)"]})j", std::chrono::milliseconds(300)});
    popup()->showPanel();
    popup()->inputField()->setCurrentValue("REUSE-ME");
    tap(popup(), "claimButton");
    tap(popup(), "claimButton");
    ASSERT_TRUE(runUntil([] { return !LoadingPopupUIPanel::instance()->enabled(); }));
    EXPECT_EQ(sentTo(Makers::kRedeemPackagePath), 1U);
    EXPECT_EQ(balance(CurrencyType::Hard), 10);
}

}  // namespace
