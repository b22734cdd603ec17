/*
 * Checks what the top bar shows and where its buttons lead. A test changes the profile, the idle
 * income or the boost list and reads the panel back by key; clicks use the same keys and are
 * judged by the machine's state or by popup hooks. The bar is one shared instance, so several
 * tests ask for it before the change and see it follow the change rather than start out with it.
 * The fixture resets the screen singletons around each test, which keeps one test's bar from
 * reaching the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/host/time/SynchronizedTime.h"
#include "game/mine/idle/IdleCashController.h"
#include "game/mine/root/BattleStates.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/profile/boost/BoostMultiplierRecord.h"
#include "game/screens/bars/TopBarPopups.h"
#include "game/screens/bars/TopBarUIPanel.h"
#include "game/shell/data/rows/IapInfo.h"
#include "platform/TimeSpan.h"
#include "tests/game/mine/MineFixture.h"
#include "tests/game/screens/ScreenSingletons.h"
#include "tests/support/PanelKeys.h"

namespace ScreenTest {
namespace {

using namespace Brask::Quarvel;
using namespace PanelTest;

// The bar over a new player's profile, the game flow in the mine screen.
class TopBarUIPanelTest : public MineTest::MineFixture {
protected:
    // The reset comes first so that the table, the states and the machine are set up on fresh
    // singletons. The states are installed before the machine is initialised and sent to the
    // battle state.
    TopBarUIPanelTest() {
        resetScreenSingletons();
        MineTest::loadSampleTable<IapInfoManager>();
        installBattleStates();
        initMachine();
        goTo(TzState::Quarvel_Battle);
    }
    ~TopBarUIPanelTest() override { resetScreenSingletons(); }

    static const TopBarUIPanel& bar() { return *TopBarUIPanel::instance(); }
    static void addBoost(std::int32_t multiplier, std::int32_t minutes) {
        BoostMultiplierRecord record;
        record.multiplier = multiplier;
        record.startTime = SynchronizedTime::now();
        record.durationInMinutes = minutes;
        profile().boostMultiplierSeq->add(std::make_shared<const BoostMultiplierRecord>(record));
    }
    // A purchase record change, as a purchase makes one.
    static void touchPurchases() {
        // Asking for the bar first makes sure that it exists when the purchase record changes.
        static_cast<void>(bar());
        profile().ClearPurchaseRecord();
    }
    static bool shown(const LumHost::UI::UIElement& element) { return element.enabled(); }
};

TEST_F(TopBarUIPanelTest, TheCountersFollowTheThreeSpendableBalances) {
    static_cast<void>(bar());
    struct Case {
        CurrencyType type;
        long amount;
        const char* key;
        const char* shows;
    } cases[] = {
        {CurrencyType::Soft, 1234, "currency_1.money", "1.23k"},
        {CurrencyType::Hard, 75, "currency_2.money", "75"},
        {CurrencyType::GachaTicket, 3, "currency_3.money", "3"},
    };
    // The three balances are raised one after another. 1234 shows as "1.23k", while 75 and 3 stay
    // plain numbers without a suffix.
    for (const auto& c : cases) {
        profile().addMoney(c.type, mpz_class(c.amount));
        EXPECT_EQ(text(bar(), c.key), c.shows) << c.key;
    }
    // InvasionToken has no counter: nothing changes.
    profile().addMoney(CurrencyType::InvasionToken, mpz_class(9));
    for (const auto& c : cases) EXPECT_EQ(text(bar(), c.key), c.shows) << c.key;
}

TEST_F(TopBarUIPanelTest, IdleMoneyFollowsTheGameWideIdleIncome) {
    EXPECT_EQ(text(bar(), "idleMoney"), "0");
    IdleCashController::instance().gameTotalIdleCash->setContent(BigIntFloat(mpz_class(4567)));
    // Digits past the second decimal are cut, not rounded: 4.567k shows as "4.56k", where rounding
    // would give "4.57k".
    EXPECT_EQ(text(bar(), "idleMoney"), "4.56k");
    IdleCashController::instance().gameTotalIdleCash->setContent(BigIntFloat(2.5));
    // A fractional amount keeps two decimals, unlike the plain "0" above.
    EXPECT_EQ(text(bar(), "idleMoney"), "2.50");
}

TEST_F(TopBarUIPanelTest, ABoostShowsBothBadgesCountingDownToTheLatestEnd) {
    // The change makes the hidden badges below the result of an update without boosts, not just
    // the bar's first state.
    touchPurchases();
    EXPECT_FALSE(shown(*bar().overViewBtn_Idle));
    EXPECT_FALSE(shown(*bar().overViewBtn_Active));
    EXPECT_FALSE(shown(*bar().idleMTime));
    EXPECT_FALSE(shown(*bar().activeMTime));
    EXPECT_EQ(text(bar(), "idleMultiplier"), "");
    EXPECT_EQ(text(bar(), "activeMultiplier"), "");

    addBoost(2, 10);
    EXPECT_TRUE(shown(*bar().overViewBtn_Idle));
    EXPECT_EQ(text(bar(), "idleMultiplier"), "x2");
    EXPECT_EQ(text(bar(), "activeMultiplier"), "x2");
    EXPECT_TRUE(shown(*bar().idleMTime));
    // 10 minutes are 600 seconds. The comparison is exact, so it relies on no synchronized time
    // passing between the record's start and this reading.
    EXPECT_DOUBLE_EQ(countdownOf(bar(), "idleMTime"), 600.0);

    addBoost(3, 30);
    // Multipliers of boosts that run together add up: 2 + 3 gives "x5", not the product 6.
    EXPECT_EQ(text(bar(), "activeMultiplier"), "x5");
    // The countdown follows the later end, 30 * 60 = 1800 seconds, and not the 600 of the first
    // boost.
    EXPECT_DOUBLE_EQ(countdownOf(bar(), "idleMTime"), 1800.0);
    EXPECT_DOUBLE_EQ(countdownOf(bar(), "activeMTime"), 1800.0);

    // The end hides the countdown, however many views report it; the badge stays.
    timeUp(bar(), "idleMTime");
    timeUp(bar(), "idleMTime");
    EXPECT_FALSE(shown(*bar().idleMTime));
    EXPECT_TRUE(shown(*bar().overViewBtn_Idle));
}

TEST_F(TopBarUIPanelTest, TheBadgesIgnoreTheBoostListBeforeTheBattleInitialisation) {
    touchPurchases();
    // A game flow not built yet reads as state 0, as during the start-up.
    DevStateMachine::resetForTests();
    // The same boost as in the test above, so the missing machine state is what keeps the badge
    // hidden and its text empty.
    addBoost(2, 10);
    EXPECT_FALSE(shown(*bar().overViewBtn_Idle));
    EXPECT_EQ(text(bar(), "idleMultiplier"), "");
}

TEST_F(TopBarUIPanelTest, APurchasedIdleMultiplierShowsItsBadgeWithoutACountdown) {
    static_cast<void>(bar());
    // This multiplier has no end time, hence no countdown, and it touches the idle side only: the
    // active badge stays hidden.
    profile().IncreasePlayerMultiplier(2, true);
    EXPECT_TRUE(shown(*bar().overViewBtn_Idle));
    EXPECT_EQ(text(bar(), "idleMultiplier"), "x2");
    EXPECT_FALSE(shown(*bar().idleMTime));
    EXPECT_FALSE(shown(*bar().overViewBtn_Active));
    EXPECT_FALSE(shown(*bar().activeMTime));
}

TEST_F(TopBarUIPanelTest, TheSubscriptionBadgeShowsTheOneThatEndsFirst) {
    touchPurchases();
    EXPECT_FALSE(shown(*bar().overViewBtn_Subscription));
    EXPECT_EQ(text(bar(), "expireDay"), "");

    const auto now = SynchronizedTime::now();
    profile().UpdateSubscriptionEndTime("DailyDelivery30DayNew", now + Platform::TimeSpan::fromDays(5));
    EXPECT_TRUE(shown(*bar().overViewBtn_Subscription));
    EXPECT_EQ(text(bar(), "expireDay"), "5d");
    // The name is kept for comparison, so the test depends on the two subscriptions being named
    // differently and not on their wording.
    const std::string fiveDays = text(bar(), "subscriptionName");
    EXPECT_FALSE(fiveDays.empty());

    // One that ends later today: "0d", its own name.
    const auto lateToday = SynchronizedTime::startOfDay() + Platform::TimeSpan::fromHours(23.5);
    // The second end lies at 23:30 of the current day. If the clock already stood there or later,
    // the subscription would be over and the checks below would mean nothing, so the test stops
    // here.
    ASSERT_GT(lateToday, now);
    profile().UpdateSubscriptionEndTime("SmallDailyDelivery30DayNew", lateToday);
    EXPECT_EQ(text(bar(), "expireDay"), "0d");
    EXPECT_NE(text(bar(), "subscriptionName"), fiveDays);
}

TEST_F(TopBarUIPanelTest, TheTutorialHoldsBackOptionsAndFriendsButNotTheShop) {
    // The popup hooks below write into this local list by reference, so they must not be called
    // once the test has returned.
    std::vector<std::string> shownPopups;
    TopBarPopups::instance().showReferralPopup = [&shownPopups] { shownPopups.emplace_back("referral"); };
    TopBarPopups::instance().showSubscriptionOverview = [&shownPopups] { shownPopups.emplace_back("subscriptions"); };
    shellGame().tutorialActive = [] { return true; };
    click(bar(), "optionsBtn");
    click(bar(), "friendsBtn");
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    EXPECT_TRUE(shownPopups.empty());
    // The plus button of the hard currency still leads to the shop during the tutorial.
    click(bar(), "currency_2.plus");
    EXPECT_EQ(current(), TzState::Quarvel_Shop);

    shellGame().tutorialActive = [] { return false; };
    // The shop click left the battle state, so the flow is taken back before the buttons are tried
    // again.
    goTo(TzState::Quarvel_Battle);
    click(bar(), "friendsBtn");
    click(bar(), "overViewBtn_Subscription");
    // The exact list proves the order as well as one popup for each click, with nothing left over
    // from the clicks made during the tutorial.
    EXPECT_EQ(shownPopups, (std::vector<std::string>{"referral", "subscriptions"}));
    // Comes last because it leaves the battle state.
    click(bar(), "optionsBtn");
    EXPECT_EQ(current(), TzState::Quarvel_Options);
}

}  // namespace
}  // namespace ScreenTest
