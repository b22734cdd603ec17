/*
 * Tests the left bar of the mine screen through its clicks, its buttons' visibility and its
 * countdown. The bar asks for TVs and daily rewards through replaceable functions, which a fake
 * with its own maps and events answers. A change in the fake, the world, the tutorial or the
 * camera is followed by a look at the buttons, while clicks are judged by the state the game flow
 * ends in. Singletons carry state between tests, so the fixture resets them before and after each
 * one.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/SmartEvent.h"
#include "framework/host/time/SynchronizedTime.h"
#include "game/mine/camera/CameraController.h"
#include "game/mine/camera/LeftBarArrows.h"
#include "game/mine/root/BattleStates.h"
#include "game/mine/root/StatesAbove.h"
#include "game/screens/GameForScreens.h"
#include "game/screens/bars/LeftBarUIPanel.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/flow/QuarvelUIPanelGameState.h"
#include "game/shell/flow/ShopStateParam.h"
#include "platform/TimeSpan.h"
#include "tests/game/mine/StationFixture.h"
#include "tests/game/screens/ScreenSingletons.h"
#include "tests/game/shell/IdleGame.h"
#include "tests/support/PanelKeys.h"

namespace ScreenTest {
namespace {

using namespace Brask::Quarvel;
using namespace PanelTest;

// The TV and daily-reward parts as the bar sees them through its seams.
struct FakeRewards {
    // Keyed by world id; a world without an entry has no TV.
    std::map<std::string, GameForScreens::TVShown> tvs;
    LumEngine::concurrent::SmartEvent<std::string> tvChanged;
    bool dailyAvailable = false;
    LumEngine::concurrent::SmartEvent<> dailyChanged;
    int resets = 0;

    // The installed functions hold `this`, so the fake must stay in place until they are replaced.
    // The fixture does that in its destructor, while its members are still alive.
    void install() {
        auto& seams = GameForScreens::instance();
        seams.tvRecord = [this](const std::string& mapID) -> std::optional<GameForScreens::TVShown> {
            const auto found = tvs.find(mapID);
            return found == tvs.end() ? std::nullopt : std::optional(found->second);
        };
        seams.watchTV = [this](std::function<void(const std::string&)> listener) {
            return tvChanged.register_([listener](const std::string& mapID) { listener(mapID); });
        };
        seams.resetTV = [this] {
            ++resets;
            // Empties the map without firing tvChanged, so the bar hears of the removal from
            // nobody but itself.
            tvs.clear();
        };
        seams.standardDailyRewardAvailable = [this] { return dailyAvailable; };
        seams.watchStandardDailyReward = [this](std::function<void()> listener) {
            return dailyChanged.register_([listener] { listener(); });
        };
    }
    void dropTV(const std::string& mapID, double minutes) {
        // Stored before the event fires, because a listener told of the change looks the TV up at
        // once.
        tvs[mapID] = {true, SynchronizedTime::now() + Platform::TimeSpan::fromMinutes(minutes)};
        tvChanged.fire(mapID);
    }
};

// Records the game events fired.
struct EventLog final : QelEventListener {
    std::vector<std::string> events;
    void onEventTriggered(const std::string& eventID, const QelEventParamPtr&) override { events.push_back(eventID); }
};

// The shop as the daily-reward button finds it: the scroll position it was opened at.
class ShopProbeState final : public QuarvelUIPanelGameState<ShopProbeState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_Shop; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override { return nullptr; }
    [[nodiscard]] bool enableMainCamera() const override { return false; }
    void showPanel(const ParamPtr& param, TzState /*prevState*/) override {
        const auto shop = std::dynamic_pointer_cast<ShopStateParam>(param);
        // A missing parameter or one of another type gives no position, and also wipes the one
        // from an earlier opening.
        yPos = shop ? std::optional(shop->yPos) : std::nullopt;
    }
    std::optional<float> yPos;
};

// The bar over a new player's profile in world "1", the game flow in the
// mine screen, the TV and daily-reward parts faked.
class LeftBarUIPanelTest : public MineTest::StationFixture {
protected:
    // The order matters. Resetting the singletons puts back idle answers, so the fake is installed
    // after it; the states are installed before the machine is set up, and the machine before the
    // first change of state.
    LeftBarUIPanelTest() {
        resetScreenSingletons();
        rewards.install();
        installBattleStates();
        installStatesAbove<ShopProbeState>();
        initMachine();
        goTo(TzState::Quarvel_Battle);
    }
    // Replaces the functions that point into this fixture, among them the tutorial answers some
    // tests set, before its members go.
    ~LeftBarUIPanelTest() override {
        resetScreenSingletons();
        ShellTest::idleGameForShell();
        QelEventManager::resetForTests();
    }

    static LeftBarUIPanel& bar() { return *LeftBarUIPanel::instance(); }
    static TzState current() { return DevStateMachine::instance().currentState(); }

    FakeRewards rewards;
};

TEST_F(LeftBarUIPanelTest, TheGachaDoorOpensUntilTheTutorialIsPastItsGachaStep) {
    const auto log = std::make_shared<EventLog>();
    QelEventManager::instance().registerEvent("Tutorial_onGachaSelected", log);
    struct Case {
        std::int32_t step;
        bool opens;
    } cases[] = {{-1, true}, {0, true}, {6, true}, {7, false}, {17, false}};
    // The cases sit on both sides of the limit: step 6 still opens the door and step 7 no longer
    // does. The value -1 is covered too.
    for (const auto& c : cases) {
        // A case that opened the door leaves the flow in the gacha state, so each round goes back
        // to the mine first.
        goTo(TzState::Quarvel_Battle);
        log->events.clear();
        GameForShell::instance().tutorialStepId = [step = c.step] { return step; };
        click(bar(), "gachaBtn");
        EXPECT_EQ(current(), c.opens ? TzState::Quarvel_Gacha : TzState::Quarvel_Battle) << "step " << c.step;
        EXPECT_EQ(log->events.size(), c.opens ? 1U : 0U) << "step " << c.step;
    }
}

TEST_F(LeftBarUIPanelTest, TheTVButtonFollowsTheCurrentWorldsTV) {
    EXPECT_FALSE(bar().tvBtn->enabled());
    // A TV in another world leaves the button alone; switching there shows it.
    rewards.dropTV("2", 90.0);
    EXPECT_FALSE(bar().tvBtn->enabled());
    profile().SetMapID("2");
    EXPECT_TRUE(bar().tvBtn->enabled());
    // 90 minutes are 5400 seconds. The TV arrived while another world was showing, so the
    // countdown had to be set by the change of world.
    EXPECT_DOUBLE_EQ(countdownOf(bar(), "tvBtn.tvTime"), 5400.0);
    profile().SetMapID("1");
    EXPECT_FALSE(bar().tvBtn->enabled());
    rewards.dropTV("1", 2.0);
    EXPECT_TRUE(bar().tvBtn->enabled());
    EXPECT_DOUBLE_EQ(countdownOf(bar(), "tvBtn.tvTime"), 120.0);
}

TEST_F(LeftBarUIPanelTest, TVNewsDuringTheStartUpLeavesTheButtonAlone) {
    // Fetches the bar while the flow still exists, so that it is there to hear the news sent after
    // the reset.
    static_cast<void>(bar());
    // A game flow not built yet reads as state 0, as during the start-up.
    DevStateMachine::resetForTests();
    rewards.dropTV("1", 10.0);
    profile().SetMapID("2");
    rewards.dropTV("2", 10.0);
    // World "2" is now current and has a TV, so the button would show if the flow were in the
    // mine.
    EXPECT_FALSE(bar().tvBtn->enabled());
}

TEST_F(LeftBarUIPanelTest, TheCountdownsEndResetsEveryWorldsTVOnce) {
    static_cast<void>(bar());
    // Put into the map without an event, so the bar is not told of it. It is there to show that
    // the reset reaches worlds other than the current one.
    rewards.tvs["2"] = {true, SynchronizedTime::now() + Platform::TimeSpan::fromMinutes(5)};
    rewards.dropTV("1", 1.0);
    // The text and any other view of the countdown each report the end.
    timeUp(bar(), "tvBtn.tvTime");
    // The second report must do nothing: the reset count stays at 1.
    timeUp(bar(), "tvBtn.tvTime");
    EXPECT_EQ(rewards.resets, 1);
    EXPECT_TRUE(rewards.tvs.empty());
}

TEST_F(LeftBarUIPanelTest, TheTutorialHidesTheRewardButtonsUntilItEnds) {
    static_cast<void>(bar());
    rewards.dropTV("1", 10.0);
    // Set before the panel is shown, so that showPanel already finds the tutorial running. A TV is
    // present at this point, which means the tutorial alone hides its button.
    GameForShell::instance().tutorialActive = [] { return true; };
    bar().showPanel();
    EXPECT_TRUE(bar().enabled());
    EXPECT_FALSE(bar().tvBtn->enabled());
    EXPECT_FALSE(bar().dailyRewardBtn->enabled());
    EXPECT_FALSE(bar().achievementBtn->enabled());

    GameForShell::instance().tutorialActive = [] { return false; };
    // The end of the tutorial brings back the achievement button by itself. The TV and
    // daily-reward buttons are seen again after their own news.
    bar().OnEndTutorial();
    EXPECT_TRUE(bar().achievementBtn->enabled());
    EXPECT_FALSE(bar().dailyRewardBtn->enabled());
    // Only news of the standard daily reward brings its button back.
    rewards.dailyAvailable = true;
    rewards.dailyChanged.fire();
    EXPECT_TRUE(bar().dailyRewardBtn->enabled());
    rewards.dropTV("1", 10.0);
    EXPECT_TRUE(bar().tvBtn->enabled());
}

TEST_F(LeftBarUIPanelTest, TheDailyRewardButtonOpensTheShopAtItsDailyOffers) {
    click(bar(), "dailyRewardBtn");
    ASSERT_EQ(current(), TzState::Quarvel_Shop);
    ASSERT_TRUE(ShopProbeState::instance());
    // Compared as an optional, so a shop opened without a position fails as well. The float is
    // handed on without arithmetic, hence the exact comparison.
    EXPECT_EQ(ShopProbeState::instance()->yPos, std::optional(0.45f));
}

TEST_F(LeftBarUIPanelTest, TheArrowsFollowTheCameraAndSendItToTheEnds) {
    buildMine(3);
    ASSERT_TRUE(CameraController::instance());
    CameraController::instance()->setEnabled(true);
    CameraController::instance()->SetUpCamera();
    static_cast<void>(bar());
    // Both arrows are hidden until a frame has run; the step below lets them take up the camera's
    // position.
    EXPECT_FALSE(bar().upArrow->enabled());
    EXPECT_FALSE(bar().downArrow->enabled());
    engine.step(1.0f / 60.0f);
    // At the top of a mine with floors below: only the way down is offered.
    EXPECT_FALSE(bar().upArrow->enabled());
    EXPECT_TRUE(bar().downArrow->enabled());

    click(bar(), "downArrow");
    EXPECT_TRUE(CameraController::instance()->arrowsMovingCamera());
    // Hidden as soon as the camera is on its way, before it has reached the bottom.
    EXPECT_FALSE(bar().downArrow->enabled());
    // 120 frames of a sixtieth of a second give the camera two seconds to arrive. At the bottom
    // the arrows have swapped.
    engine.runFrames(120, 1.0f / 60.0f);
    EXPECT_TRUE(bar().upArrow->enabled());
    EXPECT_FALSE(bar().downArrow->enabled());

    click(bar(), "upArrow");
    engine.runFrames(120, 1.0f / 60.0f);
    // The camera gets there over many small float steps, so a slight difference from the limit is
    // allowed.
    EXPECT_NEAR(CameraController::instance()->y(), CameraController::instance()->topLimit(), 1e-4f);
    EXPECT_FALSE(bar().upArrow->enabled());
    EXPECT_TRUE(bar().downArrow->enabled());
}

}  // namespace
}  // namespace ScreenTest
