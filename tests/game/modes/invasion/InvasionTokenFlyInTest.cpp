#include <gtest/gtest.h>

#include <memory>

#include "game/modes/invasion/InvasionTokenGainBinder.h"
#include "game/modes/invasion/InvasionTokenGainController.h"
#include "game/shell/currency/CurrencyGainPool.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/mine/MineFixture.h"

namespace InvasionTest {
namespace {

using namespace Brask::Quarvel;

// The sample token template pooled as the battle's set-up pools it, with its
// flight prepared, and a region item's binder on a rectangle of the screen.
class InvasionTokenFlyInTest : public MineTest::MineFixture {
protected:
    InvasionTokenFlyInTest() {
        auto& screen = engine.device().screen();
        screen.setResolution(1080, 1920);
        screen.setSafeArea({0.0f, 60.0f, 1080.0f, 1860.0f});
        item = Platform::SceneObject::create("invasion_region_item");
        (void)item->addComponent<Platform::RectTransform>();
        item->transform()->setPosition({640.0f, 1160.0f, 0.0f});
        binder = item->addComponent<InvasionTokenGainBinder>();
        frame();
        // Outside a list the binder has no scope to watch; that line is not the flight's.
        startErrors = log.errors().size();
    }
    void pool() {
        prepareInvasionTokenFlyIns();
        const auto effect =
            engine.resources().load<Platform::SceneObject>("UI/CurrencyGainAnimation/CurrencyGain_InvasionToken_0");
        ASSERT_TRUE(effect);
        CurrencyGainPool::instance().initialize(CurrencyType::InvasionToken, 0, effect, 1);
    }
    [[nodiscard]] std::shared_ptr<InvasionTokenGainController> flying() {
        for (const auto& object : engine.scene().roots())
            if (const auto found = object->getComponent<InvasionTokenGainController>(); found && !found->inPool())
                return found;
        return nullptr;
    }

    std::shared_ptr<Platform::SceneObject> item;
    std::shared_ptr<InvasionTokenGainBinder> binder;
    std::size_t startErrors = 0;
};

TEST_F(InvasionTokenFlyInTest, BeforeTheMineMadeThePoolNothingFlies) {
    binder->SetUpTokenAnimation();
    EXPECT_FALSE(flying());
    EXPECT_EQ(log.errors().size(), startErrors);
}

TEST_F(InvasionTokenFlyInTest, ATokenFliesFromTheItemToTheCounterAndGoesBack) {
    pool();
    binder->SetUpTokenAnimation();
    const auto token = flying();
    ASSERT_TRUE(token);
    // From the item's place about the canvas centre to the counter above the safe area's bottom.
    EXPECT_EQ(token->startPoint(), (Platform::Vector2{100.0f, 200.0f}));
    EXPECT_EQ(token->endPoint(), (Platform::Vector2{120.0f, 250.0f + (960.0f - 60.0f)}));
    EXPECT_EQ(token->ticketRect()->anchoredPosition(), token->startPoint());
    engine.runFor(0.45f + token->totalMoveTime() + 0.6f);
    EXPECT_TRUE(token->inPool());
    EXPECT_EQ(log.errors().size(), startErrors);
}

}  // namespace
}  // namespace InvasionTest
