/*
 * Checks the pools that hand out currency gain effects, and the counter that shows an amount of
 * money. A pool is set up by initialize for a currency type and an index, getControllerInstance
 * takes an effect from it, and the effect returns by itself after two seconds or earlier through
 * recycle. Tests move the engine's clock with runFor and compare how many effects were made with
 * how many are waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/foundation/LumException.h"
#include "game/shell/currency/CurrencyGainPool.h"
#include "game/shell/currency/CurrencyUI.h"
#include "platform/SceneObject.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using namespace Brask::Quarvel;

class CurrencyGainTest : public ShellTest::ShellFixture {
protected:
    CurrencyGainTest() {
        initMachine();
        // The pool hands out controllers, so the effect it copies must carry one before initialize
        // gets it.
        effect->addComponent<CurrencyGainController>();
        // The pools sit in a singleton, so they are cleared before and after each test to keep
        // counts from carrying over.
        CurrencyGainPool::resetForTests();
    }
    ~CurrencyGainTest() override { CurrencyGainPool::resetForTests(); }

    static CurrencyGainPool& pools() { return CurrencyGainPool::instance(); }

    std::shared_ptr<Platform::SceneObject> effect = Platform::SceneObject::create("SoftGain");
};

TEST_F(CurrencyGainTest, ASecondInitializePreloadsTheSamePool) {
    EXPECT_FALSE(pools().isAssetLoaded(CurrencyType::Soft, 0));
    pools().initialize(CurrencyType::Soft, 0, effect, 3);
    // The number is a total to reach and not an amount to add: 3 and then 5 leaves five effects,
    // not eight.
    pools().initialize(CurrencyType::Soft, 0, effect, 5);
    EXPECT_TRUE(pools().isAssetLoaded(CurrencyType::Soft, 0));
    EXPECT_FALSE(pools().isAssetLoaded(CurrencyType::Hard, 0));
    EXPECT_EQ(pools().pool(CurrencyType::Soft, 0)->generatedNum(), 5);
    EXPECT_EQ(pools().pool(CurrencyType::Soft, 0)->count(), 5);
    EXPECT_EQ(pools().pool(CurrencyType::Soft, 0)->root()->name(), "SoftGainPool");
    EXPECT_EQ(CurrencyGainPool::poolKey(CurrencyType::InvasionToken, 0), "InvasionToken_0");
    // Taking from a pool that was never initialized throws; no pool is made on demand.
    EXPECT_THROW((void)pools().getControllerInstance(CurrencyType::Hard, 0), LumEngine::KeyNotFoundException);
}

TEST_F(CurrencyGainTest, EffectsPlayForTwoSecondsEachThenWaitInThePool) {
    pools().initialize(CurrencyType::Soft, 0, effect, 3);
    const auto pool = pools().pool(CurrencyType::Soft, 0);
    std::vector<std::shared_ptr<CurrencyGainController>> taken;
    // The effects are taken at 0, 0.5, 1.0 and 1.5 seconds. Three were preloaded, so the fourth
    // take makes a new one and leaves none waiting.
    for (int i = 0; i < 4; ++i) {
        if (i > 0) engine.runFor(0.5);
        taken.push_back(pools().getControllerInstance(CurrencyType::Soft, 0));
        EXPECT_FALSE(taken.back()->inPool());
        EXPECT_TRUE(taken.back()->enabled());
        EXPECT_TRUE(taken.back()->sceneObject()->activeInHierarchy());
    }
    EXPECT_EQ(pool->generatedNum(), 4);
    EXPECT_EQ(pool->count(), 0);
    // The clock is now at 2.05 seconds. The first effect ended at 2.0, while the second runs until
    // 2.5.
    engine.runFor(0.55);
    EXPECT_TRUE(taken[0]->inPool());
    EXPECT_FALSE(taken[1]->inPool());
    // At 3.55 seconds even the last effect, due at 3.5, is back.
    engine.runFor(1.5);
    EXPECT_EQ(pool->count(), 4);
    for (const auto& played : taken) {
        EXPECT_TRUE(played->inPool());
        EXPECT_FALSE(played->sceneObject()->activeSelf());
        EXPECT_EQ(played->transform()->parent(), pool->root()->transform());
    }
}

TEST_F(CurrencyGainTest, AnEffectRecycledEarlyComesBackOnce) {
    // Nothing is preloaded, so the take below has to make the effect itself.
    pools().initialize(CurrencyType::Hard, 0, effect, 0);
    const auto played = pools().getControllerInstance(CurrencyType::Hard, 0);
    played->recycle();
    EXPECT_TRUE(played->inPool());
    // Runs past the moment when the effect would have returned by itself. A second return would
    // make the count 2 or leave a log entry.
    engine.runFor(2.5);
    EXPECT_EQ(pools().pool(CurrencyType::Hard, 0)->count(), 1);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    EXPECT_TRUE(lumLog.entries().empty());
}

TEST_F(CurrencyGainTest, TheCounterShowsMoneyText) {
    std::vector<int> clicks;
    const auto counter = CurrencyUI::create(true, [&] { clicks.push_back(1); });
    EXPECT_EQ(counter->get("money").as<std::string>(), "0");
    // The amount is a big integer, and the counter publishes it as shortened text: 1234 becomes
    // 1.23k, with the last digit dropped.
    counter->setCurrentMoney(mpz_class(1234));
    EXPECT_EQ(counter->get("money").as<std::string>(), "1.23k");
    EXPECT_TRUE(counter->get("plus.enable").as<bool>());
    EXPECT_FALSE(CurrencyUI::create(false)->plus()->enabled());
    const BuffUI buff;
    EXPECT_EQ(buff.get("state").as<std::string>(), "buff_off");
}

}  // namespace
