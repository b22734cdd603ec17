/*
 * Checks the small display line for a single reward, built from a kind, an amount and an id or
 * from one text holding the three. Creating a line fills the keys under "rewardController", and
 * the tests read them back. An instant cash line also listens for income changes and works out its
 * amount again, so its hooks must be in place before it is created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Registration.h"
#include "game/profile/received/ReceivedItemsNeighbours.h"
#include "game/profile/received/RewardItemUI.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "tests/game/profile/ProfileFixture.h"

namespace Brask::Quarvel {
namespace {

class RewardItemUITest : public ProfileTest::ProfileFixture {
protected:
    static std::string text(const RewardItemUI& line, const std::string& key) {
        return line.get("rewardController." + key).as<std::string>();
    }
};

TEST_F(RewardItemUITest, EachKindFillsItsKeys) {
    const auto cash = RewardItemUI::create(IAPRewardType::hardcurrency, 200, "Hard");
    EXPECT_EQ(text(*cash, "state"), "hardcurrency");
    EXPECT_EQ(cash->get("rewardController.hc_amount").as<std::int32_t>(), 200);  // a number, not text

    // A two-digit multiplier shows that the number is read up to the "x" and not as one character.
    const auto boost = RewardItemUI::create(IAPRewardType::boost, 1, "10xboost2h");
    EXPECT_EQ(text(*boost, "boostMultiplier"), "x10");
    EXPECT_EQ(text(*boost, "boostDuration"), "2h");
    EXPECT_EQ(text(*boost, "boostIcon.spriteName"), "buff_5");

    const auto chest = RewardItemUI::create(IAPRewardType::chest, 3, "LegendaryChest");
    EXPECT_EQ(text(*chest, "chestIcon.spriteName"), "LegendaryChest");
    EXPECT_EQ(text(*chest, "chest_amount"), "x3");

    const auto tickets = RewardItemUI::create(IAPRewardType::currency, 7, "GachaTicket");
    EXPECT_EQ(text(*tickets, "ticketAmount"), "x7");

    // The text form is the kind followed by id and amount in brackets, so this gives 50 of "Hard".
    const auto bounty = RewardItemUI::create("hardcurrency(Hard, 50)");
    EXPECT_EQ(bounty->get("rewardController.hc_amount").as<std::int32_t>(), 50);
    EXPECT_EQ(bounty->rewardId(), "Hard");

    // Empties the log so that the tower's error is the one line compared below.
    log.clear();
    // The state is still set to "tower" although the error is logged, so an unhandled kind yields
    // a line and not an exception.
    const auto tower = RewardItemUI::create(IAPRewardType::tower, 1, "T1");
    EXPECT_EQ(text(*tower, "state"), "tower");
    EXPECT_EQ(log.errors(), std::vector<std::string>{"This type is not handled yet"});
    EXPECT_EQ(text(*RewardItemUI::create(), "state"), "none");
}

TEST_F(RewardItemUITest, AnInstantCashLineFollowsTheIdleIncome) {
    // The hook below holds this by reference, so changing it later changes the income the line
    // sees.
    std::int64_t rate = 2;  // per second
    ReceivedItemsNeighbours::instance().calculateInstantCash = [&rate](std::int32_t minutes) {
        // The cast is needed because mpz_class has no constructor for long long, which
        // std::int64_t is on some platforms.
        return mpz_class(static_cast<long>(rate * minutes * 60));
    };
    GameForShell::TextListener changed;
    shellGame().watchTotalIdleCash = [&changed](GameForShell::TextListener listener) {
        // Keeps the listener so the test can fire the change itself. The registration handed back
        // is null, as there is nothing to unsubscribe.
        changed = std::move(listener);
        return LumEngine::concurrent::RegistrationPtr{};
    };
    const auto line = RewardItemUI::create(IAPRewardType::instantcash, 1, "InstantCash30m");
    EXPECT_EQ(text(*line, "instantCashDuration"), "30m");
    // 2 per second over 30 minutes is 2 * 30 * 60 = 3600.
    EXPECT_EQ(text(*line, "instantCashAmount"), BigIntHelper::toDisplayString(mpz_class(3600)));
    ASSERT_TRUE(changed);
    rate = 1000;
    // The text passed is not what gets shown: the line asks the hook again and gets 1000 * 30 * 60
    // = 1,800,000.
    changed("1000");
    EXPECT_EQ(text(*line, "instantCashAmount"), BigIntHelper::toDisplayString(mpz_class(1'800'000)));
}

}  // namespace
}  // namespace Brask::Quarvel
