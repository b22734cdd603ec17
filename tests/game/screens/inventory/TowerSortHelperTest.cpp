/*
 * Pins the orders sortList gives for towers and bank managers, and which names RarityParser
 * accepts. The fixture adds rows to the shared TowerInfoManager, and tower() then builds items
 * straight from an id and a level, without going through an inventory. Tests about id order
 * compare lists of ids, while tests about stability compare the item pointers, because two items
 * there may share an id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "game/profile/inventory/ItemIdGenerator.h"
#include "game/screens/inventory/RarityHelper.h"
#include "game/screens/inventory/TowerSortHelper.h"
#include "platform/EngineLogCapture.h"
#include "tests/game/mine/MineFixture.h"

namespace {

using namespace Brask::Quarvel;

// The sample tower table plus rows named like the real ones (a word and a
// number) so that text order and number order differ.
class TowerSortHelperTest : public MineTest::MineFixture {
protected:
    TowerSortHelperTest() {
        // tower1 and tower4 share rarity 3, which is what makes the star orders fall back on the
        // id.
        for (const auto& [id, rarity] : std::vector<std::pair<std::string, int>>{
                 {"tower1", 3}, {"tower2", 1}, {"tower4", 3}, {"tower9", 5}, {"tower10", 1}}) {
            TowerInfo row;
            row.towerId = id;
            row.category = TowerCategory::Gacha;
            row.rarity = rarity;
            row.attackDamage = 10;
            TowerInfoManager::instance()->add(std::make_shared<const TowerInfo>(row));
        }
    }

    // Each call makes a separate item with a new item id, so two towers of the same id still
    // compare unequal as pointers.
    static TowerItemPtr tower(const std::string& id, std::int32_t level = 1) {
        auto item = std::make_shared<TowerItem>(ItemIdGenerator::newItemID(), id);
        item->level = level;
        return item;
    }
    static std::vector<std::string> ids(const std::vector<TowerItemPtr>& items) {
        std::vector<std::string> out;
        for (const auto& item : items) out.push_back(item->id);
        return out;
    }
    using Ids = std::vector<std::string>;
};

TEST_F(TowerSortHelperTest, IdAndRarityOrdersCompareIdsAsTextAndBreakRarityTiesByIdAscending) {
    const std::vector<TowerItemPtr> byNumber{tower("tower1"), tower("tower2"), tower("tower10")};
    // IDUP yields descending ids and IDDOWN ascending ones. As text tower10 sits between tower1
    // and tower2: tower1 is its prefix, and its '1' is less than the '2' of tower2.
    EXPECT_EQ(ids(TowerSortHelper::sortList(byNumber, Sorting::IDUP)), (Ids{"tower2", "tower10", "tower1"}));
    EXPECT_EQ(ids(TowerSortHelper::sortList(byNumber, Sorting::IDDOWN)), (Ids{"tower1", "tower10", "tower2"}));

    const std::vector<TowerItemPtr> rarities{tower("tower4"), tower("tower9"), tower("tower1")};
    EXPECT_EQ(ids(TowerSortHelper::sortList(rarities, Sorting::STARDOWN)), (Ids{"tower9", "tower1", "tower4"}));
    // The tie at rarity 3 is broken by ascending id in both directions, so STARUP is not STARDOWN
    // reversed; that would put tower4 before tower1.
    EXPECT_EQ(ids(TowerSortHelper::sortList(rarities, Sorting::STARUP)), (Ids{"tower1", "tower4", "tower9"}));
}

TEST_F(TowerSortHelperTest, LevelAndDpsOrdersAreStableOnEqualKeys) {
    const auto a = tower("tw01", 3);
    const auto b = tower("tw02", 3);  // same row values as tw01: same DPS at the same level
    const auto c = tower("tw05", 1);
    const auto d = tower("tw01", 1);
    const std::vector<TowerItemPtr> items{a, b, c, d};
    // Levels are 3, 3, 1, 1 for a, b, c, d. Equal levels keep their input order, so c stays before
    // d here, and a before b in both directions.
    EXPECT_EQ(TowerSortHelper::sortList(items, Sorting::LVUP), (std::vector{c, d, a, b}));
    EXPECT_EQ(TowerSortHelper::sortList(items, Sorting::LVDOWN), (std::vector{a, b, c, d}));

    const auto e = tower("tw02", 1);
    // b and a are at level 3, d and e at level 1. With b given before a, the result shows that the
    // input order settles a tie, not the id: tw02 stays ahead of tw01.
    const std::vector<TowerItemPtr> equalDps{b, d, a, e};
    EXPECT_EQ(TowerSortHelper::sortList(equalDps, Sorting::DPSUP), (std::vector{d, e, b, a}));
    EXPECT_EQ(TowerSortHelper::sortList(equalDps, Sorting::DPSDOWN), (std::vector{b, a, d, e}));
    // tw05 hits four times as hard as tw01 and barely slower.
    EXPECT_EQ(TowerSortHelper::sortList(std::vector{d, c}, Sorting::DPSDOWN), (std::vector{c, d}));
}

TEST_F(TowerSortHelperTest, ManagersSortByRarityAndIdAndKeepTheirOrderOtherwise) {
    const auto manager = [](const std::string& id) {
        return std::make_shared<const BankManagerItem>(ItemIdGenerator::newItemID(), id);
    };
    const std::vector<BankManagerItemPtr> items{manager("BankManager2"), manager("BankManager5"),
                                                manager("BankManager1")};
    const auto sorted = TowerSortHelper::sortList(items, Sorting::STARDOWN);
    EXPECT_EQ(sorted, (std::vector{items[1], items[0], items[2]}));
    // A level order hands managers back in the order given, here 2, 5, 1.
    EXPECT_EQ(TowerSortHelper::sortList(items, Sorting::LVUP), items);
}

TEST_F(TowerSortHelperTest, AnOrderOutsideTheListLogsAndChangesNothing) {
    // Has to exist before sortList runs in order to catch its error.
    Platform::EngineLogCapture log{engine.log()};
    const std::vector<TowerItemPtr> items{tower("tower2"), tower("tower1")};
    // A value outside the enum returns the input as it was, tower2 first, and logs exactly one
    // error instead of throwing.
    EXPECT_EQ(TowerSortHelper::sortList(items, static_cast<Sorting>(42)), items);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Case not handled"});
}

TEST(RarityHelperTest, ParsesExactNamesOnly) {
    EXPECT_EQ(RarityHelper::RarityParser("rarity6"), Rarity::rarity6);
    // The numeric value of the enumerator equals the number in its name.
    EXPECT_EQ(static_cast<int>(RarityHelper::RarityParser("rarity3")), 3);
    // Wrong case, the numbers just below and above the accepted ones, and a number without its
    // prefix must all throw; none may fall back to a default rarity.
    for (const char* bad : {"Rarity3", "rarity0", "rarity7", "", "3"}) {
        EXPECT_THROW(static_cast<void>(RarityHelper::RarityParser(bad)), LumEngine::InvalidArgumentException) << bad;
    }
}

}  // namespace
