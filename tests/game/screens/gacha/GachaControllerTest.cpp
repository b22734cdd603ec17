/*
 * Checks draws and hires below the screen level, first the price rule and the rarity walk on their
 * own, then the controller with the sample tables. The controller tests follow money, draw counts
 * and inventory together, because a draw or hire that grants nothing must leave all three as they
 * were. The fixture adds rows that fail on purpose to reach those cases. A lack of money is
 * handled in two ways: a draw just returns nothing, while a hire opens a dialog that can lead to
 * the shop.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/mine/MineRandom.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/screens/gacha/GachaController.h"
#include "game/screens/gacha/GachaCost.h"
#include "game/screens/gacha/RarityWalk.h"
#include "game/shell/data/rows/BankManagerPurchaseInfo.h"
#include "game/shell/data/rows/ElevatorManagerPurchaseInfo.h"
#include "game/shell/data/rows/GachaInfo.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "platform/EngineLogCapture.h"
#include "tests/game/mine/MineFixture.h"
#include "tests/support/PanelKeys.h"

namespace {

using namespace Brask::Quarvel;

// The price is base x factor^count, so count 0 gives the base itself and a factor of 1 never
// raises it. For example, 100 x 3^4 = 100 x 81 = 8100.
TEST(GachaPriceTest, GrowsByTheFactorPerDrawExactly) {
    struct Case {
        int base;
        int factor;
        int count;
        mpz_class price;
    };
    for (const Case& c : {Case{10, 1, 0, 10}, Case{10, 1, 7, 10}, Case{10, 2, 0, 10}, Case{10, 2, 1, 20},
                          Case{10, 2, 2, 40}, Case{10, 2, 3, 80}, Case{100, 3, 4, 8100}}) {
        EXPECT_EQ(gachaPrice(c.base, c.factor, c.count), c.price) << c.base << " x " << c.factor << "^" << c.count;
    }
    // Far past where a double power turns infinite (2^1024).
    EXPECT_EQ(gachaPrice(100, 2, 1100), mpz_class(100) << 1100);
}

struct Share {
    // The one member here, so the walk can ask nothing else of a row.
    float percentage;
};

TEST(RarityWalkTest, TheFirstShareThatReachesWhatIsLeftWins) {
    // The walk returns a pointer into this vector, so the checks compare addresses and the rows
    // must outlive the result.
    const std::vector<Share> rows{{0.5F}, {0.3F}, {0.2F}};
    EXPECT_EQ(walkRarity(rows, 0.5F), &rows[0]);  // equality counts
    EXPECT_EQ(walkRarity(rows, 0.0F), &rows[0]);
    // 0.6 exceeds the first share of 0.5; about 0.1 is left, which the second share of 0.3 covers.
    EXPECT_EQ(walkRarity(rows, 0.6F), &rows[1]);
    // 0.95 less 0.5 leaves 0.45, less 0.3 leaves 0.15, and the last share of 0.2 covers that.
    EXPECT_EQ(walkRarity(rows, 0.95F), &rows[2]);
    const std::vector<Share> short_{{0.0F}, {0.5F}};
    EXPECT_EQ(walkRarity(short_, 0.0F), &short_[0]);  // a share of 0 only on exactly nothing left
    EXPECT_EQ(walkRarity(short_, 0.25F), &short_[1]);
    // The shares add up to 0.5 only, so 0.25 is still left after the last row and there is no
    // winner.
    EXPECT_EQ(walkRarity(short_, 0.75F), nullptr);
}

// The sample draw and hire tables, counts at 0, a seeded generator and the
// game-flow machine (for the shop).
class GachaControllerTest : public MineTest::MineFixture {
protected:
    GachaControllerTest() {
        MineTest::loadSampleTable<GachaInfoManager>();
        MineTest::loadSampleTable<BankManagerPurchaseInfoManager>();
        MineTest::loadSampleTable<ElevatorManagerPurchaseInfoManager>();
        TowerInfoManager::instance()->onLoadComplete();
        // All of the share lies on rarity6, so the walk always lands there, and no gacha tower of
        // that rarity exists to be granted.
        addGacha("onlyInvasion", {{"rarity6", 1.0F}});
        // A share of 0 matches only a draw of exactly 0; anything above it walks past the end.
        addGacha("nothing", {{"rarity1", 0.0F}});
        auto& p = profile();
        // Runs after addGacha so that the two added rows get a count as well.
        for (const auto& row : GachaInfoManager::instance()->allValues()) p.gachaMap->add(row->gachaID, 0);
        // Hires are counted in the same map as draws, so their ids are seeded here too.
        for (const char* id : {"bankTower1", "elevatorTower1", "bankBroken"}) p.gachaMap->add(id, 0);
        ManagerPurchaseInfo<ManagerStation::Bank> broken;
        broken.gachaID = "bankBroken";
        // The reward names a manager that does not exist, so the hire fails only once the row has
        // been found and drawn from.
        broken.rewards.push_back({1, "manager", "NoSuchManager", 1.0F});
        BankManagerPurchaseInfoManager::instance()->add(std::make_shared<const BankManagerPurchaseInfo>(broken));
        // A fixed seed makes the draws repeat from run to run.
        MineRandom::instance().reseed(7);
        initMachine();
    }
    ~GachaControllerTest() override { ConfirmationPopupUIPanel::resetForTests(); }

    // Rewards keep the order of the given pairs, and that order matters to the rarity walk.
    static void addGacha(const std::string& id, const std::vector<std::pair<std::string, float>>& rows) {
        GachaInfo gacha;
        gacha.gachaID = id;
        for (const auto& [rarity, share] : rows) gacha.rewards.push_back({1, "tower", rarity, share});
        GachaInfoManager::instance()->add(std::make_shared<const GachaInfo>(gacha));
    }
    static void give(CurrencyType type, std::int64_t amount) { profile().addMoney(type, mpz_class(amount)); }
    static mpz_class balance(CurrencyType type) { return profile().getCurrencyMoney(type); }
    static std::int32_t count(const std::string& id) { return profile().getGachaCount(id); }
    static std::int32_t towersOwned() { return InventoryController::instance().towerSeq->count(); }
    static std::int32_t bankManagersOwned() {
        return InventoryController::instance().bankManagerSeq->count();
    }
    static GachaController& gacha() { return GachaController::instance(); }
    static ConfirmationPopupUIPanel& dialog() { return *ConfirmationPopupUIPanel::instance(); }
};

TEST_F(GachaControllerTest, ADrawChargesCountsAndGrantsAGachaTowerOfTheDrawnRarity) {
    give(CurrencyType::GachaTicket, 3);
    const auto tower = gacha().StartGacha("tower1", 1, CurrencyType::GachaTicket);
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->category, TowerCategory::Gacha);
    // Checks only the range the table allows, so another seed would not break the test.
    EXPECT_LE(tower->rarity, 4);  // tower1 gives no rarity 5 or 6
    EXPECT_EQ(balance(CurrencyType::GachaTicket), 2);
    EXPECT_EQ(count("tower1"), 1);
    ASSERT_EQ(towersOwned(), 1);
    EXPECT_EQ(InventoryController::instance().towerSeq->get(0)->id, tower->towerId);
}

TEST_F(GachaControllerTest, TheSameDrawTwiceGivesTwoSeparateItemsOfOneTower) {
    give(CurrencyType::Hard, 1000);
    // Seeding with the same number before each draw repeats the same chance, so both draws land on
    // one tower.
    MineRandom::instance().reseed(11);
    const auto first = gacha().StartGacha("tower3", 300, CurrencyType::Hard);
    MineRandom::instance().reseed(11);
    const auto second = gacha().StartGacha("tower3", 300, CurrencyType::Hard);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->towerId, second->towerId);
    const auto& towers = *InventoryController::instance().towerSeq;
    ASSERT_EQ(towers.count(), 2);
    EXPECT_EQ(towers.get(0)->id, towers.get(1)->id);
    // The inventory does not merge equal towers: the tower id matches while each item has its own
    // itemID.
    EXPECT_NE(towers.get(0)->itemID, towers.get(1)->itemID);
    // Two draws at 300 take 600 of the 1000.
    EXPECT_EQ(balance(CurrencyType::Hard), 400);
    EXPECT_EQ(count("tower3"), 2);
}

TEST_F(GachaControllerTest, ADrawThatGrantsNothingChargesAndCountsNothing) {
    // 250 is below the 300 asked for tower3 but covers the other costs, so those cases fail for
    // their own reasons and not for lack of money.
    give(CurrencyType::Hard, 250);
    Platform::EngineLogCapture log{engine.log()};
    struct Case {
        const char* gachaID;
        int cost;
    };
    // Too little money; a rarity without gacha towers; a walk past every row; no such gacha.
    for (const Case& c : {Case{"tower3", 300}, Case{"onlyInvasion", 100}, Case{"nothing", 100}, Case{"nope", 1}}) {
        EXPECT_FALSE(gacha().StartGacha(c.gachaID, c.cost, CurrencyType::Hard)) << c.gachaID;
        EXPECT_EQ(balance(CurrencyType::Hard), 250) << c.gachaID;
        // The unknown gacha was never seeded, so there is no count to ask for.
        if (profile().gachaMap->containsKey(c.gachaID)) {
            EXPECT_EQ(count(c.gachaID), 0) << c.gachaID;
        }
    }
    EXPECT_EQ(towersOwned(), 0);
    // The short balance is silent (the unknown id is the table's own error).
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"Gacha onlyInvasion has no tower of rarity6",
                                                      "Gacha nothing drew beyond its rows"}));
    // Unlike a hire, a draw that cannot be paid opens no dialog.
    EXPECT_FALSE(dialog().pending());
}

TEST_F(GachaControllerTest, AHireChargesTheGivenPriceAndTheNextPriceDoubles) {
    give(CurrencyType::Hard, 1000);
    // Reads the row and the count afresh on every call, so the result follows each hire.
    const auto price = [] {
        const auto row = BankManagerPurchaseInfoManager::instance()->get("bankTower1");
        return gachaPrice(row->cost.value, row->increasePerGacha, count("bankTower1"));
    };
    EXPECT_EQ(price(), 100);
    // The controller charges the price it is handed; working it out is left to the caller.
    gacha().HireBankManager("bankTower1", price(), CurrencyType::Hard);
    EXPECT_EQ(bankManagersOwned(), 1);
    EXPECT_EQ(balance(CurrencyType::Hard), 900);
    // One hire is counted now, so the price is 100 x 2^1 = 200.
    EXPECT_EQ(price(), 200);
    gacha().HireElevatorManager("elevatorTower1", 100, CurrencyType::Hard);
    EXPECT_EQ(InventoryController::instance().elevatorManagerSeq->count(), 1);
    EXPECT_EQ(count("elevatorTower1"), 1);
    EXPECT_EQ(balance(CurrencyType::Hard), 800);
    // A row naming no manager: nothing taken.
    Platform::EngineLogCapture log{engine.log()};
    // The remaining 800 would pay for this, so the unknown manager alone stops the hire, before
    // money or count change.
    gacha().HireBankManager("bankBroken", 100, CurrencyType::Hard);
    EXPECT_EQ(balance(CurrencyType::Hard), 800);
    EXPECT_EQ(count("bankBroken"), 0);
    EXPECT_EQ(bankManagersOwned(), 1);
    EXPECT_EQ(log.errors().size(), 1U);
}

TEST_F(GachaControllerTest, AHireShortOfMoneyAsksAndLeadsToTheShopOnlyOnConfirm) {
    give(CurrencyType::Hard, 50);
    const TzState before = current();
    gacha().HireBankManager("bankTower1", 100, CurrencyType::Hard);
    ASSERT_TRUE(dialog().pending());
    EXPECT_EQ(dialog().avatar()->currentState(), ConfirmationAvatar::NotEnough);
    // The dialog offers no ad to watch as a way out of the shortage.
    EXPECT_FALSE(dialog().get("watchButton.enable").as<bool>());
    PanelTest::click(dialog(), "cancelButton");
    // Cancelling closes the question and leaves the player in the state they were in.
    EXPECT_EQ(current(), before);

    // Uses the other kind of hire, so both are shown to ask in the same way.
    gacha().HireElevatorManager("elevatorTower1", 100, CurrencyType::Hard);
    PanelTest::click(dialog(), "confirmButton");
    EXPECT_EQ(current(), TzState::Quarvel_Shop);
    // Confirming only opens the shop; the refused hire is neither charged nor made up for later.
    EXPECT_EQ(balance(CurrencyType::Hard), 50);
    EXPECT_EQ(count("bankTower1") + count("elevatorTower1"), 0);
    EXPECT_EQ(bankManagersOwned(), 0);
}

}  // namespace
