/*
 * Flies a gacha ticket from its pool to a point near the canvas's top left and back, on a
 * simulated clock. pool() must run first, since a flight takes its effect from CurrencyGainPool.
 * The first test starts tickets directly and checks their end points; the second starts one
 * through the GameForMine hook and follows its states until the pool holds it again. The pool is a
 * singleton, so one test can see what another left unless it resets it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "framework/foundation/ToText.h"
#include "game/mine/root/GameForMine.h"
#include "game/screens/gacha/GachaTicketFlyIn.h"
#include "game/screens/gacha/GachaTicketGainController.h"
#include "game/shell/currency/CurrencyGainPool.h"
#include "platform/SceneObject.h"
#include "tests/game/mine/MineFixture.h"

namespace ScreenTest {
namespace {

using namespace Brask::Quarvel;
using State = GachaTicketGainController::State;

// The sample ticket template pooled as the battle's set-up pools it, with
// its flight prepared; no mine, so flights start at the canvas centre.
class GachaTicketFlyInTest : public MineTest::MineFixture {
protected:
    // ASSERT_TRUE here leaves only this helper, not the calling test, so after a failed load the
    // test goes on without a pooled ticket and fails at its own checks.
    void pool() {
        prepareGachaTicketFlyIns();
        const auto effect = engine.resources().load<Platform::SceneObject>("UI/CurrencyGainAnimation/CurrencyGain_GachaTicket_0");
        ASSERT_TRUE(effect);
        CurrencyGainPool::instance().initialize(CurrencyType::GachaTicket, 0, effect, 1);
    }
    [[nodiscard]] static std::shared_ptr<LumHost::BehaviourPool<CurrencyGainController>> ticketPool() {
        return CurrencyGainPool::instance().pool(CurrencyType::GachaTicket, 0);
    }
};

// The end is 120 in from the left edge and 250 down from the top, measured from the centre: -540 +
// 120 = -420 and 960 - 250 = 710. With a bottom inset of 48 on 720x1280 the height drops by the
// inset too: 640 - 250 - 48 = 342.
TEST_F(GachaTicketFlyInTest, TheEndPointLiesNearTheTopLeftOfTheCanvas) {
    struct Case {
        int width;
        int height;
        float safeBottom;
        Platform::Vector2 end;
    };
    for (const Case& c : {Case{1080, 1920, 0.0f, {-420.0f, 710.0f}}, Case{720, 1280, 48.0f, {-240.0f, 342.0f}}}) {
        // Drops the previous case's pool, so that pool() sets up a new one under this case's
        // screen size.
        CurrencyGainPool::resetForTests();
        auto& screen = engine.device().screen();
        screen.setResolution(c.width, c.height);
        screen.setSafeArea({0.0f, c.safeBottom, static_cast<float>(c.width), static_cast<float>(c.height) - c.safeBottom});
        pool();
        const auto ticket = std::dynamic_pointer_cast<GachaTicketGainController>(
            CurrencyGainPool::instance().getControllerInstance(CurrencyType::GachaTicket, 0));
        ASSERT_TRUE(ticket) << c.width;
        ticket->startAnimation({0.0f, 0.0f, 0.0f});
        EXPECT_EQ(ticket->endPoint(), c.end) << c.width;
        EXPECT_EQ(ticket->startPoint(), Platform::Vector2::zero()) << c.width;
        ticket->recycle();
    }
}

TEST_F(GachaTicketFlyInTest, AFlightGrowsMovesShrinksAndGoesBackToItsPool) {
    pool();
    // Binds the hook by hand, so the flight starts along the path the mine uses.
    GameForMine::instance().startGachaTicketFlyIn = [](Platform::Vector3 at) { startGachaTicketFlyIn(at); };
    GameForMine::instance().startGachaTicketFlyIn({2.0f, 5.0f, 0.0f});
    // The pool was made with one ticket, so a count of 0 means that this ticket was taken and no
    // spare was added.
    ASSERT_EQ(ticketPool()->count(), 0);
    // A taken effect waits at the scene's root.
    std::shared_ptr<GachaTicketGainController> ticket;
    for (const auto& object : engine.scene().roots())
        if (const auto found = object->getComponent<GachaTicketGainController>()) ticket = found;
    ASSERT_TRUE(ticket);
    const auto& rect = *ticket->ticketRect();
    EXPECT_EQ(rect.transform()->localScale().x, 0.0f);
    EXPECT_EQ(ticket->currentState(), State::ScaleUp);
    // The way is about 824.9 units long, which at a speed of 1000 takes about 0.825 seconds.
    EXPECT_FLOAT_EQ(ticket->totalMoveTime(), std::hypot(420.0f, 710.0f) / 1000.0f);
    EXPECT_EQ(log.logs().back(), "Speed: 1000Move Time: " + LumEngine::toText(ticket->totalMoveTime()));

    engine.runFor(0.45f);
    EXPECT_EQ(rect.transform()->localScale().x, 1.0f);
    EXPECT_EQ(ticket->currentState(), State::Move);
    // A steady speed would have the ticket at about -210 now; the check below asks for more than
    // 60 percent of the way, beyond -252.
    engine.runFor(ticket->totalMoveTime() / 2.0f);
    // Past half the way in half the time: fast start, slow arrival.
    EXPECT_LT(rect.anchoredPosition().x, -420.0f * 0.6f);
    // The extra 0.05 seconds carries the run just past the arrival, into the shrinking but not
    // through it.
    engine.runFor(ticket->totalMoveTime() / 2.0f + 0.05f);
    EXPECT_EQ(ticket->currentState(), State::ScaleDown);
    EXPECT_NEAR(rect.anchoredPosition().x, -420.0f, 0.5f);
    EXPECT_NEAR(rect.anchoredPosition().y, 710.0f, 0.5f);
    EXPECT_FALSE(ticket->inPool());
    // Its flight, not a timer, brings it back once shrunk.
    engine.runFor(0.6f);
    EXPECT_TRUE(ticket->inPool());
    EXPECT_EQ(ticketPool()->count(), 1);
    EXPECT_EQ(rect.transform()->localScale().x, 0.0f);
    // The streamed front() is evaluated only when the check fails, that is when there is an error
    // to show, so an empty log is no problem.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

}  // namespace
}  // namespace ScreenTest
