/*
 * Loads the built tables once per test through the fixture and checks them as one consistent set
 * of game data. Some tests pin row counts and single values, while others follow references
 * between tables: text keys into the localization table, hire rewards into the manager table, draw
 * rewards into the tower levels. The last few compute from the data whether early progress keeps
 * its pace. A change to the sample data can therefore fail here although no code changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LumException.h"
#include "game/shell/data/GameTables.h"
#include "platform/serialization/BinarySerializer.h"
#include "platform/serialization/NrbfTypes.h"
#include "tests/game/shell/data/TablesFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Brask::Quarvel;
using Strings = std::vector<std::string>;

// Every localization key held anywhere in value.
template <class T>
void collectKeys(const T& value, Strings& keys) {
    // A localization key is matched first and taken as a leaf, vectors are walked item by item,
    // and described records field by field. Other types match no branch and add nothing, so a key
    // stored as a plain string is not found this way.
    if constexpr (std::is_same_v<T, LumEngine::datastructure::LocalizationKey>) {
        keys.push_back(value.key);
    } else if constexpr (Platform::Nrbf::isVector<T>) {
        for (const auto& item : value) collectKeys(item, keys);
    } else if constexpr (Platform::DescribedRecord<T>) {
        Platform::forEachField<T>([&](const auto& field) { collectKeys(value.*(field.member), keys); });
    }
}

// The sample data as a whole game: counts, keys and a few values.
using SampleTablesTest = GameShellTest::LoadedTablesFixture;

TEST_F(SampleTablesTest, EveryTableHoldsItsRows) {
    struct Count {
        std::string prefix;
        std::size_t rows;
    };
    std::vector<Count> counts;
    // The visitor is a template called once per table type, so the counts arrive in the order in
    // which the table list is walked. The expected numbers below rely on that order.
    GameTables::forEach([&]<class Table>() {
        counts.push_back({std::string(Table::prefix), Table::instance()->allValues().size()});
    });
    // The localization entry is taken from the table itself and so cannot fail; the lower bound of
    // 200 at the end is the real check for that table.
    const std::vector<std::size_t> expected{60, 6, 60, 6, 60, 30, 12, 6, 6, 5, 3, 1, 1, 28, 2,
                                            11, 6, 24, 6, LocalizationInfoManager::instance()->allValues().size(),
                                            4, 8, 4, 4, 6, 13, 3, 7, 6};
    // A fatal check, because the loop indexes the expected list by positions of the other one and
    // would run past its end if that were shorter.
    ASSERT_EQ(counts.size(), expected.size());
    for (std::size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(counts[i].rows, expected[i]) << counts[i].prefix;
    EXPECT_GT(LocalizationInfoManager::instance()->allValues().size(), 200u);
}

TEST_F(SampleTablesTest, RowsKeepTheirValues) {
    const auto world = WorldInfoManager::instance()->get("2");
    ASSERT_TRUE(world);
    EXPECT_EQ(world->currency, "Soft");
    // Rewards are big integers and are compared exactly, unlike the float multiplier after it.
    EXPECT_EQ(world->monsterRewardMultiplier, mpz_class(1000));
    EXPECT_FLOAT_EQ(world->rowHardCurrencyCostMultiplier, 1.5f);

    const auto lastRow = MonsterRowInfoManager::instance()->get(30);
    ASSERT_TRUE(lastRow);
    mpz_class health;
    // Row 30 has 20 * 5^29 health. 5^29 alone is about 1.86e20, beyond 64 bits, so the power is
    // built as a big integer to show that the stored value lost no digits.
    mpz_ui_pow_ui(health.get_mpz_t(), 5, 29);
    EXPECT_EQ(lastRow->monsterHealth, 20 * health);

    const auto rarity6 = TowerLevelInfoManager::instance()->get(6);
    ASSERT_TRUE(rarity6);
    ASSERT_EQ(rarity6->list.size(), 80u);
    // Levels count from 1 and list positions from 0, so level 80 sits at index 79.
    EXPECT_EQ(rarity6->list[79].level, 80);

    const auto token = IapInfoManager::instance()->get("it_tw11");
    ASSERT_TRUE(token);
    EXPECT_EQ(token->costType, IAPCostType::InvasionToken);
    EXPECT_EQ(token->rewardType, IAPRewardType::tower);
    EXPECT_EQ(token->displayNameKey.key, "IAP_it_tw11_Name");

    const auto bundle = BundleInfoManager::instance()->get("starterbundle");
    ASSERT_TRUE(bundle);
    // The text puts each reward on its own line with a leading newline and none at the end, in the
    // order stored in the bundle.
    EXPECT_EQ(bundle->toString(),
              "BundleInfo: bundleId: starterbundle\nitem id: Hard, count: 500, type: hardcurrency"
              "\nitem id: 2xboost2h, count: 2, type: boost\nitem id: RareChest, count: 1, type: chest"
              "\nitem id: forever2xincome, count: 1, type: nonconsumable");

    const auto tips = TipsInfoManager::instance()->get(TipSubclass::Shop);
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->msgList, (Strings{"Tips_Shop_1", "Tips_Shop_2"}));

    const auto room = SpaceshipInfoManager::instance()->get("1");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->effectBonusType, RoomBuffType::towerCoolDownReduction);
    EXPECT_EQ(room->list.size(), 5u);
}

TEST_F(SampleTablesTest, AMissingKeyIsLoggedWithTheTablesName) {
    // The capture has to exist before the lookup, which reports the missing key as one error and
    // returns an empty pointer instead of throwing.
    LumTest::LogCapture log;
    EXPECT_FALSE(TowerInfoManager::instance()->get("nope"));
    EXPECT_EQ(log.errors(), Strings{"Brask.Quarvel.TowerInfoManager Key: nope not found."});
}

TEST_F(SampleTablesTest, EachStationsTablesAreStoredUnderTheirOwnClassNames) {
    using Platform::BinarySerializer;
    EXPECT_TRUE(
        BinarySerializer::deserializeList<BankManagerPurchaseInfo>(storage.read("BankManagerPurchaseInfo.bytes")));
    // The bytes of one station are refused when read as the class of the other, so the two files
    // cannot be swapped unnoticed.
    EXPECT_FALSE(
        BinarySerializer::deserializeList<ElevatorManagerPurchaseInfo>(storage.read("BankManagerPurchaseInfo.bytes")));
    EXPECT_FALSE(BinarySerializer::deserializeList<BankManagerInfo>(storage.read("ElevatorManagerInfo.bytes")));
}

TEST_F(SampleTablesTest, TheGameFindsWhatItAsksFor) {
    // These four ids lie six apart in a table of 24 weapons, and each must name a tier 1 weapon.
    for (const char* id : {"1", "7", "13", "19"}) {
        const auto weapon = WeaponInfoManager::instance()->get(id);
        ASSERT_TRUE(weapon) << id;
        EXPECT_EQ(weapon->tier, 1) << id;
    }
    for (int room = 1; room <= 6; ++room) {
        EXPECT_TRUE(SpaceshipInfoManager::instance()->containsKey(std::to_string(room))) << room;
    }
    for (int row = 1; row <= 30; ++row) EXPECT_TRUE(MonsterRowInfoManager::instance()->containsKey(row)) << row;
    EXPECT_TRUE(PrestigeInfoManager::instance()->containsKey(0));
    // Walking the enumeration instead of a fixed list means that a new value without a table row
    // fails here. The two loops after it work the same way.
    for (const DailyLimitType type : LumEngine::enumValues<DailyLimitType>()) {
        EXPECT_TRUE(DailyLimitInfoManager::instance()->containsKey(type)) << LumEngine::enumName(type);
    }
    for (const TipSubclass group : LumEngine::enumValues<TipSubclass>()) {
        EXPECT_TRUE(TipsInfoManager::instance()->containsKey(group)) << LumEngine::enumName(group);
    }
    for (const AchievementType type : LumEngine::enumValues<AchievementType>()) {
        EXPECT_TRUE(AchievementInfoManager::instance()->containsKey(type)) << LumEngine::enumName(type);
    }
    // Draw counts of gachas and hires share one map in the profile.
    std::set<std::string> drawIds;
    // The insertion reports false for an id already present. One set is carried through the three
    // tables, so a clash between tables is caught as well as one within a table.
    for (const auto& row : GachaInfoManager::instance()->allValues()) EXPECT_TRUE(drawIds.insert(row->gachaID).second);
    for (const auto& row : BankManagerPurchaseInfoManager::instance()->allValues()) {
        EXPECT_TRUE(drawIds.insert(row->gachaID).second) << row->gachaID;
    }
    for (const auto& row : ElevatorManagerPurchaseInfoManager::instance()->allValues()) {
        EXPECT_TRUE(drawIds.insert(row->gachaID).second) << row->gachaID;
    }
    EXPECT_TRUE(drawIds.contains("bankTower1"));
    EXPECT_TRUE(drawIds.contains("elevatorTower1"));
    // Hires grant managers that exist.
    for (const auto& outcome : BankManagerPurchaseInfoManager::instance()->get("bankTower1")->rewards) {
        // The reward text of a hire is used directly as the key of a manager row.
        EXPECT_TRUE(BankManagerInfoManager::instance()->containsKey(outcome.reward)) << outcome.reward;
    }
}

TEST_F(SampleTablesTest, EveryTextKeyHasItsTextInEveryLanguage) {
    Strings keys;
    GameTables::forEach([&]<class Table>() {
        // Gathers the keys that the field walk can recognize by their type, from the rows of each
        // table.
        for (const auto& row : Table::instance()->allValues()) collectKeys(*row, keys);
    });
    for (const auto& tips : TipsInfoManager::instance()->allValues()) {
        // Tip messages are plain strings, which the walk passes over, so they are added by hand.
        keys.insert(keys.end(), tips->msgList.begin(), tips->msgList.end());
    }
    // Guards against an empty pass: if the walk found nothing, the loop over the keys would
    // succeed without checking anything.
    ASSERT_GT(keys.size(), 100u);
    const auto texts = LocalizationInfoManager::instance();
    for (const std::string& key : keys) EXPECT_TRUE(texts->containsKey(key)) << key;
    for (const auto& text : texts->allValues()) {
        // The languages are columns of the row, so walking its fields covers a newly added
        // language without a change here. The key column is checked along with them.
        Platform::forEachField<LocalizationInfo>([&](const auto& column) {
            EXPECT_FALSE((*text.*(column.member)).empty()) << text->key << " " << column.name;
        });
    }
}

TEST_F(SampleTablesTest, EveryTowerTheTicketDrawGivesTakesItsFirstUpgradeAtTheTutorialsPrice) {
    // The tutorial waits for the rarity-1 price, then sends the player to upgrade the drawn tower.
    const auto levels = TowerLevelInfoManager::instance();
    const auto common = levels->get(1);
    // Index 1 is the first upgrade, so the list needs at least two entries before its price can be
    // read.
    ASSERT_TRUE(common && common->list.size() > 1);
    const auto ticket = GachaInfoManager::instance()->get("tower1");
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->cost.key, "GachaTicket");
    for (const auto& outcome : ticket->rewards) {
        // Outcomes with no chance of being drawn do not have to meet the price.
        if (outcome.percentage <= 0.0f) continue;
        // The reward text is "rarity" followed by a number: dropping the first six characters of
        // "rarity3" leaves 3, the key of the level table.
        const int rarity = std::stoi(outcome.reward.substr(std::string("rarity").size()));
        const auto drawn = levels->get(rarity);
        ASSERT_TRUE(drawn && drawn->list.size() > 1) << outcome.reward;
        // A lower price is fine too, since the player already has the rarity 1 amount; a higher
        // one would leave the upgrade out of reach.
        EXPECT_LE(drawn->list[1].softCurrencyCost, common->list[1].softCurrencyCost) << outcome.reward;
    }
}

TEST_F(SampleTablesTest, TheStarterWeaponsDoNotCompleteAWeaponAchievement) {
    const auto weapons = AchievementInfoManager::instance()->get(AchievementType::UniqueWeapons);
    // The goal list must not be empty, because its first entry is read next.
    ASSERT_TRUE(weapons && !weapons->Progress.empty());
    // A new player holds one copy of each of the four starters.
    EXPECT_GT(weapons->Progress.front().value, 4);
}

TEST_F(SampleTablesTest, AFloorPaysForItsNextLevelWithinAMinuteEarlyOn) {
    const auto row = MonsterRowInfoManager::instance()->get(1);
    const auto level1 = MonsterLevelInfoManager::instance()->get(1);
    const auto level2 = MonsterLevelInfoManager::instance()->get(2);
    const auto starter = TowerInfoManager::instance()->get("tw01");
    ASSERT_TRUE(row && level1 && level2 && starter);
    // Rounds the division up, since a partly needed hit still costs a full one: 20 health against
    // 6 damage gives (20 + 5) / 6 = 4 hits.
    const mpz_class hits = (row->monsterHealth + starter->attackDamage - 1) / starter->attackDamage;
    // Attack speed acts as seconds per hit here. A kill counts for no less than the respawn time,
    // because a faster tower would still have to wait for the next monster.
    const double killSeconds = std::max(hits.get_d() * starter->attackSpeed, static_cast<double>(level1->respawnTime));
    const mpz_class perKill = level1->monsterReward * row->monsterRewardIncreaseMultiplier;
    // Price divided by income per second: a cost of 100 at 10 per kill and 2 seconds per kill
    // takes 20 seconds.
    const double secondsToPay = level2->softCurrencyCost.get_d() / (perKill.get_d() / killSeconds);
    EXPECT_LT(secondsToPay, 60.0);
    // The lower bound catches a price so small that the level would be paid for almost at once.
    EXPECT_GT(secondsToPay, 1.0);
}

}  // namespace
