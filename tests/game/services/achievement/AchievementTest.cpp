/*
 * Checks the achievement system from live player data to paid reward. Each test sets tiers in the
 * achievement table, creates the records and binds them to the profile, inventory and weapons;
 * changes there raise the progress, and the popup's rows show it and claim tiers. Records hold the
 * index of the last claimed tier, starting at -1, and only that survives a save, while progress is
 * computed again from live data. Table, controller and popup are singletons shared by all tests,
 * so the fixture resets them, and the tiers are set before the records are created.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/observable/BulkChangeExtension.h"
#include "game/mine/weapons/WeaponsController.h"
#include "game/profile/inventory/ItemIdGenerator.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/services/achievement/AchievementController.h"
#include "game/services/achievement/AchievementUIPanel.h"
#include "tests/game/services/SaveFolder.h"
#include "tests/game/services/shop/ShopFixture.h"

namespace {

using namespace Brask::Quarvel;

// A tier given by its threshold alone pays 10 hard currency. The totals below count on this
// default, for example 40 for four claimed tiers.
struct Tier {
    std::int64_t threshold;
    IAPRewardType reward = IAPRewardType::hardcurrency;
    std::int32_t amount = 10;
    std::string id = "Hard";
};

// A new player's profile (worlds "1" and "10"), no weapons, and an
// achievement table of the test's own: every type one unreachable tier
// unless a test gives it others.
class AchievementTest : public ServicesTest::ShopFixture {
protected:
    // A threshold of 1,000,000 is reached by no test here, so a type that a test does not set
    // stays unclaimable and its row stays listed.
    AchievementTest() {
        WeaponsController::resetForTests();
        for (const AchievementType type : LumEngine::enumValues<AchievementType>()) tiers(type, {{1'000'000}});
    }
    // The popup lists the controller's records and the controller works from the table, so they
    // are reset in that order, the user before what it uses.
    ~AchievementTest() override {
        AchievementUIPanel::resetForTests();
        AchievementController::resetForTests();
        AchievementInfoManager::resetForTests();
        WeaponsController::resetForTests();
    }

    // Keeps the tiers of all types, because changing one type discards the whole table and the
    // others have to be filled in again.
    std::map<AchievementType, std::vector<Tier>> table_;

    // The type's tiers from now on; the table is made again from all types'.
    void tiers(AchievementType type, std::vector<Tier> list) {
        table_[type] = std::move(list);
        AchievementInfoManager::resetForTests();
        // Fetched after the reset, so the rows go into the new table and not into the discarded
        // one.
        auto table = AchievementInfoManager::instance();
        for (const auto& [each, ofType] : table_) {
            AchievementTypeInfo row;
            row.Type = each;
            row.Description = LumEngine::datastructure::LocalizationKey("Achievement_" + LumEngine::enumName(each) +
                                                                         "_Description");
            for (const Tier& tier : ofType) {
                AchievementInfo info;
                // Passed through a string because mpz_class takes a long, which is narrower than
                // 64 bits on some platforms.
                info.value = mpz_class(std::to_string(tier.threshold));
                info.rewardType = tier.reward;
                info.amount = tier.amount;
                info.rewardID = tier.id;
                info.display = LumEngine::datastructure::LocalizationKey(LumEngine::enumName(each));
                row.Progress.push_back(info);
            }
            table->add(std::make_shared<const AchievementTypeInfo>(row));
        }
    }

    static AchievementController& controller() { return AchievementController::instance(); }
    static const std::shared_ptr<AchievementUIPanel>& popup() { return AchievementUIPanel::instance(); }
    // A fresh player's records, bound to the live data.
    static void start() {
        // Records first, binding second: the binding raises the progress of records that must
        // already exist.
        controller().CreateInitialSaveData();
        controller().registerProgressChanges();
    }
    static BigIntFloat progress(AchievementType type) { return controller().record(type)->progressValue; }
    static std::int32_t claimed(AchievementType type) { return controller().record(type)->lastClaimedIndex; }
    static std::vector<AchievementType> listed() {
        std::vector<AchievementType> types;
        popup()->achievementList()->forEach(
            [&types](const std::shared_ptr<AchievementItemUI>& row) { types.push_back(row->type()); });
        return types;
    }
    // Gives null when the type has no row, which is how a test sees that its last tier was
    // claimed. Rows are snapshots, so tests fetch them again after a change.
    static std::shared_ptr<AchievementItemUI> rowOf(AchievementType type) {
        std::shared_ptr<AchievementItemUI> found;
        popup()->achievementList()->forEach([&](const std::shared_ptr<AchievementItemUI>& row) {
            if (row->type() == type) found = row;
        });
        return found;
    }
    static std::string text(const LumHost::UI::UIElement& element, const std::string& key) {
        return element.get(key).as<std::string>();
    }
    // The set holds const records, so a change is made on a copy that then replaces the old
    // record; the update is what listeners see.
    static void setWorldRecord(const std::string& world, const std::function<void(WorldRecord&)>& change) {
        WorldRecord copy = *profile().worldRecordSet->get(world);
        change(copy);
        profile().worldRecordSet->update(std::make_shared<const WorldRecord>(copy));
    }
    // An upsert, so calling it again with the same id replaces the weapon instead of adding a
    // second one. Zero copies stands for a weapon that is still locked.
    static void addWeapon(const std::string& id, std::int32_t copies) {
        auto weapon = std::make_shared<MineWeaponItem>();
        weapon->id = id;
        weapon->currentAmount = copies;
        WeaponsController::instance().weaponSet->upsert(weapon);
    }
    // Each tower gets an item ID of its own but the same "tw01", so several towers raise the level
    // achievement yet count as one unique tower.
    static void addTower(std::int32_t level) {
        auto tower = std::make_shared<TowerItem>(ItemIdGenerator::newItemID(), "tw01");
        tower->level = level;
        InventoryController::instance().itemSet->add(tower);
    }
};

TEST_F(AchievementTest, AFreshProfileListsThirteenRowsFromZToAWithNothingClaimable) {
    // Without a save to read, loading creates a record for each type. Nothing is bound yet, so
    // progress is zero even for the bank, which a binding would bring to 1.
    controller().loadAchievementDataFromLocal();
    EXPECT_EQ(controller().achievementMap()->count(), 13);
    for (const AchievementType type : LumEngine::enumValues<AchievementType>()) {
        EXPECT_EQ(claimed(type), -1) << LumEngine::enumName(type);
        EXPECT_TRUE(progress(type).IsZero());
    }
    using T = AchievementType;
    const std::vector<AchievementType> zToA{
        T::World5FarmProgress, T::World4FarmProgress, T::World3FarmProgress, T::World2FarmProgress,
        T::World1FarmProgress, T::UnlockedWorld,      T::UniqueWeapons,      T::UniqueTowers,
        T::TowerLevel,         T::LoginDay,           T::ElevatorLevel,      T::CurrentSoftCurrency,
        T::BankLevel};
    // With nothing claimable the order is by type name, descending. A claimable row would come
    // before the others.
    EXPECT_EQ(listed(), zToA);
    popup()->showPanel();
    EXPECT_FALSE(popup()->claimAllAchievementBtn()->interactable());
    const auto bank = rowOf(T::BankLevel);
    EXPECT_EQ(text(*bank, "progress"), "0/1.00m");
    EXPECT_EQ(text(*bank, "achievement_description"), "Raise a bank to level 1.00m");
    EXPECT_FALSE(bank->claimBtn()->interactable());
}

TEST_F(AchievementTest, EachTypeFollowsItsOwnSourceAndOnlyRises) {
    start();
    using T = AchievementType;
    // The steps run in order on one profile and build on each other, so they cannot be reordered.
    // Progress keeps the highest value seen: after bank 1 reaches 7, bank 10 at 3 leaves it at 7,
    // and spending 1,000 of 1,500 soft leaves it at 1,500.
    const struct {
        const char* what;
        std::function<void()> act;
        AchievementType type;
        std::int32_t expected;
    } steps[] = {
        {"bank 1 to 7", [] { profile().updateBankRecord("1", [](BankRecord& b) { b.level = 7; }); }, T::BankLevel, 7},
        {"bank 10 to 3", [] { profile().updateBankRecord("10", [](BankRecord& b) { b.level = 3; }); }, T::BankLevel, 7},
        {"elevator 10 to 5", [] { profile().updateElevatorRecord("10", [](ElevatorRecord& e) { e.level = 5; }); },
         T::ElevatorLevel, 5},
        {"login days",
         [] {
             // The statistics are replaced as a whole, so the copy keeps the other fields and
             // changes only the login days.
             auto next = std::make_shared<StatisticsRecord>(*profile().statistics->content());
             next->totalLoginDay = 4;
             profile().statistics->setContent(next);
         },
         T::LoginDay, 4},
        {"towers", [] {
             // The highest level is neither first nor last, so 12 can come only from taking the
             // maximum; the last tower would give 5 and the sum 20.
             addTower(3);
             addTower(12);
             addTower(5);
         }, T::TowerLevel, 12},
        {"their id collected", [] {}, T::UniqueTowers, 1},
        {"soft", [] { give(CurrencyType::Soft, 1500); }, T::CurrentSoftCurrency, 1500},
        {"hard is not soft", [] { give(CurrencyType::Hard, 9000); }, T::CurrentSoftCurrency, 1500},
        {"spending lowers nothing", [] { profile().reduceMoney(CurrencyType::Soft, 1000); }, T::CurrentSoftCurrency,
         1500},
        {"collection", [] { InventoryController::instance().collectionSet->add("tw09", true); }, T::UniqueTowers, 2},
        {"a locked weapon", [] { addWeapon("w1", 0); }, T::UniqueWeapons, 0},
        {"the weapon unlocked", [] { addWeapon("w1", 1); }, T::UniqueWeapons, 1},
        {"the weapon again", [] { addWeapon("w1", 2); }, T::UniqueWeapons, 1},
        {"an unlocked weapon", [] { addWeapon("w2", 1); }, T::UniqueWeapons, 2},
        {"world 10 unlocked beside world 1", [] { setWorldRecord("10", [](WorldRecord& w) { w.unlocked = true; }); },
         T::UnlockedWorld, 2},
        {"world 10 again", [] { setWorldRecord("10", [](WorldRecord& w) { w.level = 2; }); }, T::UnlockedWorld, 2},
        {"floors of world 1", [] {
             profile().unlockFloor("1", 1);
             profile().unlockFloor("1", 2);
         },
         T::World1FarmProgress, 2},
        {"world 10 is not world 1", [] { profile().unlockFloor("10", 1); }, T::World1FarmProgress, 2},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(progress(step.type), BigIntFloat(step.expected)) << step.what << ": " << progress(step.type).toString();
    }
    // A second binding would count every addition twice.
    controller().registerProgressChanges();
    // The count stood at 2, from "tw01" and "tw09". Bound twice, this one addition would bring it
    // to 4 instead of 3.
    InventoryController::instance().collectionSet->add("tw02", true);
    EXPECT_EQ(progress(T::UniqueTowers), BigIntFloat(3));
}

TEST_F(AchievementTest, TheBindingStartsFromTheDataThereIsNow) {
    // All of this happens before start(), so no change arrives after the binding; the values have
    // to be read from the data as it stands.
    give(CurrencyType::Soft, 2500);
    addTower(8);
    profile().unlockFloor("1", 1);
    start();
    EXPECT_EQ(progress(AchievementType::CurrentSoftCurrency), BigIntFloat(2500));
    EXPECT_EQ(progress(AchievementType::TowerLevel), BigIntFloat(8));
    EXPECT_EQ(progress(AchievementType::World1FarmProgress), BigIntFloat(1));
    // Nothing raised a bank here: a new player's bank is already at level 1. The claim-all tests
    // use tiers at 1 for that reason.
    EXPECT_EQ(progress(AchievementType::BankLevel), BigIntFloat(1));
}

TEST_F(AchievementTest, AClaimGrantsTheTierQueuesItAndShowsTheNextOne) {
    tiers(AchievementType::CurrentSoftCurrency, {{1000, IAPRewardType::hardcurrency, 120}, {5000}});
    start();
    // One short of 1,000, so the claim is refused and the index stays at -1.
    give(CurrencyType::Soft, 999);
    auto row = rowOf(AchievementType::CurrentSoftCurrency);
    row->claimReward();
    EXPECT_EQ(claimed(AchievementType::CurrentSoftCurrency), -1);

    give(CurrencyType::Soft, 1);
    // Fetched again, since the row from before the last coin still shows the old progress. The
    // claimable row has also moved to the front of the list.
    row = rowOf(AchievementType::CurrentSoftCurrency);
    EXPECT_EQ(listed().front(), AchievementType::CurrentSoftCurrency);
    EXPECT_EQ(text(*row, "progress"), "Completed!");
    EXPECT_FLOAT_EQ(row->currentProgressPercentage(), 1.0F);
    EXPECT_TRUE(row->claimBtn()->interactable());
    row->claimReward();
    EXPECT_EQ(claimed(AchievementType::CurrentSoftCurrency), 0);
    EXPECT_EQ(balance(CurrencyType::Hard), 120);
    ASSERT_TRUE(received()->shown());
    // The single reward is already on display, so nothing waits behind it. The queue counts only
    // the rewards still to be shown.
    EXPECT_EQ(received()->queued(), 0U);
    row = rowOf(AchievementType::CurrentSoftCurrency);
    EXPECT_EQ(text(*row, "progress"), "1.00k/5.00k");
    // The next tier is measured from zero and not from the tier before it: 1,000 of 5,000 is 0.2.
    EXPECT_NEAR(row->currentProgressPercentage(), 0.2F, 1e-6F);

    // The last tier claimed, the row leaves the list.
    give(CurrencyType::Soft, 4000);
    // 999 + 1 + 4,000 makes exactly 5,000, which reaches the second and last tier.
    rowOf(AchievementType::CurrentSoftCurrency)->claimReward();
    EXPECT_EQ(rowOf(AchievementType::CurrentSoftCurrency), nullptr);
    EXPECT_EQ(listed().size(), 12U);
}

TEST_F(AchievementTest, ASecondTapOnAClaimedRowPaysNoTierNotYetReached) {
    tiers(AchievementType::CurrentSoftCurrency, {{1000, IAPRewardType::hardcurrency, 120},
                                                 {5000, IAPRewardType::hardcurrency, 300}});
    start();
    give(CurrencyType::Soft, 1000);
    // The row tapped twice before the list swaps it: its snapshot still says claimable.
    const auto stale = rowOf(AchievementType::CurrentSoftCurrency);
    stale->claimReward();
    // The first claim moved the record on to the 5,000 tier while progress is 1,000. The claim
    // must go by the live record; trusting the row's snapshot would pay the 300 too early.
    stale->claimReward();
    EXPECT_EQ(claimed(AchievementType::CurrentSoftCurrency), 0);
    EXPECT_EQ(balance(CurrencyType::Hard), 120);
    // The same refusal without a row in between: the controller checks the progress itself.
    controller().processClaimReward(AchievementType::CurrentSoftCurrency);
    EXPECT_EQ(claimed(AchievementType::CurrentSoftCurrency), 0);

    give(CurrencyType::Soft, 4000);
    // The old row is not dead, only out of date. With progress at 5,000 its claim is valid and the
    // balance becomes 120 + 300 = 420.
    stale->claimReward();
    EXPECT_EQ(claimed(AchievementType::CurrentSoftCurrency), 1);
    EXPECT_EQ(balance(CurrencyType::Hard), 420);
}

TEST_F(AchievementTest, ClaimAllTakesFourTiersOfThreeRowsAndShowsOneQueue) {
    // A new bank is at level 1, so the first two tiers are both reached and the one at 50 is not.
    // One claim-all therefore has to take two tiers from the same row.
    tiers(AchievementType::BankLevel, {{1}, {1}, {50}});
    tiers(AchievementType::ElevatorLevel, {{1}});
    tiers(AchievementType::UnlockedWorld, {{1}});
    start();
    popup()->showPanel();
    EXPECT_TRUE(popup()->claimAllAchievementBtn()->interactable());
    popup()->claimAllButtonClicked();
    EXPECT_EQ(claimed(AchievementType::BankLevel), 1);
    EXPECT_EQ(claimed(AchievementType::ElevatorLevel), 0);
    EXPECT_EQ(claimed(AchievementType::UnlockedWorld), 0);
    // Two bank tiers, one elevator tier and one world tier at 10 each. One of the four rewards is
    // on display, which leaves 3 queued.
    EXPECT_EQ(balance(CurrencyType::Hard), 40);
    ASSERT_TRUE(received()->shown());
    EXPECT_EQ(received()->queued(), 3U);
    EXPECT_FALSE(popup()->collecting());
    EXPECT_FALSE(popup()->claimAllAchievementBtn()->interactable());
    // The elevator and world rows have no tier left and drop out of the 13; the bank row stays for
    // its tier at 50.
    EXPECT_EQ(listed().size(), 11U);
}

TEST_F(AchievementTest, ATierAtZeroOrBelowIsReachedWithoutProgress) {
    // A threshold of zero cannot be divided by and a negative one would turn the ratio negative,
    // so such tiers have to count as full, even with progress at zero.
    tiers(AchievementType::UniqueWeapons, {{0}});
    tiers(AchievementType::UniqueTowers, {{-5}});
    start();
    for (const AchievementType type : {AchievementType::UniqueWeapons, AchievementType::UniqueTowers}) {
        const auto row = rowOf(type);
        EXPECT_FLOAT_EQ(row->currentProgressPercentage(), 1.0F) << LumEngine::enumName(type);
        EXPECT_EQ(text(*row, "progress"), "Completed!");
    }
    // Progress is now 1 against -5. A plain division would give -0.2, yet the row must still read
    // 1.0.
    InventoryController::instance().collectionSet->add("tw01", true);
    EXPECT_FLOAT_EQ(rowOf(AchievementType::UniqueTowers)->currentProgressPercentage(), 1.0F);
    popup()->claimAllButtonClicked();
    EXPECT_EQ(claimed(AchievementType::UniqueWeapons), 0);
    EXPECT_EQ(claimed(AchievementType::UniqueTowers), 0);
}

TEST_F(AchievementTest, ClaimAllEndsWhenAClaimDoesNotMoveItsRowOn) {
    tiers(AchievementType::BankLevel, {{1}, {1}});
    start();
    // Another writer puts the claim back each time (as a load of older records would).
    const auto undo = LumEngine::observable::BulkChangeExtension::registerUpdateOnly(
        *controller().achievementMap(),
        LumEngine::observable::UpdatedProcedure<AchievementType, AchievementRecord>(
            [](AchievementType type, const AchievementRecord& now, const AchievementRecord&) {
                // The undo is itself an update and calls this listener again. By then the index is
                // -1, so the condition stops the recursion after one step.
                if (type == AchievementType::BankLevel && now.lastClaimedIndex >= 0) {
                    controller().updateAchievementRecord(type, [](AchievementRecord& r) { r.lastClaimedIndex = -1; });
                }
            }));
    // Each round pays the bank's first tier and is then undone, so the row never runs out. Only a
    // limit fixed at the start ends the loop: 2 bank tiers and 12 others give 14 rounds of 10, or
    // 140.
    popup()->claimAllButtonClicked();
    // Ended after the 14 tiers unclaimed at the start (the two of the bank, one of each other type).
    EXPECT_EQ(balance(CurrencyType::Hard), 140);
    // The flag has to be cleared on this early end too, as it is after an ordinary claim-all.
    EXPECT_FALSE(popup()->collecting());
}

TEST_F(AchievementTest, RewardPicturesByKind) {
    // For hard currency the amount picks the sprite. A chest shows its own id as the sprite. A
    // boost shows a duration and a multiplier, "2h" and "x2" for "2xboost2h", in place of its
    // amount of 1.
    const struct {
        Tier tier;
        std::string sprite, amount, multiplier;
    } cases[] = {
        {{1, IAPRewardType::hardcurrency, 120}, "super_cash_2", "x120", ""},
        {{1, IAPRewardType::hardcurrency, 400}, "super_cash_5", "x400", ""},
        {{1, IAPRewardType::hardcurrency, 30}, "super_cash_0", "x30", ""},
        {{1, IAPRewardType::chest, 2, "RareChest"}, "RareChest", "x2", ""},
        {{1, IAPRewardType::boost, 1, "2xboost2h"}, "buff_8", "2h", "x2"},
    };
    for (const auto& each : cases) {
        // The tier must be in the table before the row is created, since the row takes its reward
        // from there. No records or binding are needed: the row is built from a record made by
        // hand.
        tiers(AchievementType::LoginDay, {each.tier});
        AchievementRecord record;
        record.type = AchievementType::LoginDay;
        const auto row = AchievementItemUI::create(record, {});
        EXPECT_EQ(row->rewardSprite()->get("spriteName").as<std::string>(), each.sprite) << each.sprite;
        EXPECT_EQ(text(*row, "rewardAmount"), each.amount);
        EXPECT_EQ(text(*row->rewardSprite(), "multiplier"), each.multiplier);
    }
}

TEST_F(AchievementTest, AnUngivenRewardStillCountsAsClaimed) {
    tiers(AchievementType::LoginDay, {{1, IAPRewardType::bundle, 1, "nothing"}});
    start();
    rowOf(AchievementType::LoginDay)->claimReward();
    // The index moves on although nothing was paid and no reward is displayed, so a reward that
    // cannot be given does not block the tiers after it.
    EXPECT_EQ(claimed(AchievementType::LoginDay), 0);
    EXPECT_FALSE(received()->shown());
}

TEST_F(AchievementTest, TheClaimIsSavedTheProgressIsNot) {
    // Declared before anything is registered: the folder configures the handler with no owner, so
    // registering first would lose the registration. It is removed when the test ends.
    const ServicesTest::SaveFolder folder;
    AchievementController::registerSaveOwner();
    tiers(AchievementType::CurrentSoftCurrency, {{100}, {1'000'000}});
    controller().loadAchievementDataFromLocal();
    controller().registerProgressChanges();
    give(CurrencyType::Soft, 200);
    controller().processClaimReward(AchievementType::CurrentSoftCurrency);
    ServicesTest::SaveFolder::saveNow();

    // Drops the records held in memory, so what is read afterwards can come only from the saved
    // data.
    AchievementUIPanel::resetForTests();
    AchievementController::resetForTests();
    SaveLoadHandler::LoadFromLocalData();
    EXPECT_EQ(controller().achievementMap()->count(), 13);
    EXPECT_EQ(claimed(AchievementType::CurrentSoftCurrency), 0);
    // The claimed index is back but the progress is not. It returns once the binding below reads
    // the soft balance of 200, which is still in the profile.
    EXPECT_TRUE(progress(AchievementType::CurrentSoftCurrency).IsZero());
    controller().registerProgressChanges();
    EXPECT_EQ(progress(AchievementType::CurrentSoftCurrency), BigIntFloat(200));
}

TEST_F(AchievementTest, AResetEndsTheBindingAndEmptiesTheList) {
    start();
    controller().resetAchievementData();
    EXPECT_FALSE(controller().progressBound());
    EXPECT_EQ(controller().achievementMap()->count(), 0);
    EXPECT_TRUE(listed().empty());
    // Money given while unbound has no record to update. It is not lost, though: the second
    // start() reads the balance and finds the 500.
    give(CurrencyType::Soft, 500);

    start();
    EXPECT_EQ(listed().size(), 13U);
    EXPECT_EQ(progress(AchievementType::CurrentSoftCurrency), BigIntFloat(500));
}

}  // namespace
