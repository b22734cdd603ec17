/*
 * Checks what single table managers add on top of lookup by key: grouping of towers and products,
 * the item id derived from a product id, and the reading of reward texts. Tests that need real
 * rows use the fixture with loaded tables, while the two on plain rows and texts run without it.
 * Reward texts are tried twice, with chosen good and bad samples and then with those in the loaded
 * tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "game/shell/data/GameTables.h"
#include "game/shell/data/InfoUtil.h"
#include "tests/game/shell/data/TablesFixture.h"

namespace {

using namespace Brask::Quarvel;
using Strings = std::vector<std::string>;
using TableManagersTest = GameShellTest::LoadedTablesFixture;

// Takes a list of row pointers and a pointer to a string member, and returns that member of each
// row in list order, so groups can be compared as plain id lists.
template <class Rows, class Field>
Strings idsOf(const Rows& rows, Field field) {
    Strings ids;
    for (const auto& row : rows) ids.push_back((*row).*field);
    return ids;
}

TEST_F(TableManagersTest, TowersAreGroupedByCategoryInFileOrder) {
    const auto& categorized = TowerInfoManager::instance()->categorized();
    EXPECT_EQ(idsOf(categorized[TowerCategory::Invasion], &TowerInfo::towerId), (Strings{"tw11", "tw12"}));
    // Ten here and two in the invasion group make up the 12 towers of the table.
    EXPECT_EQ(categorized[TowerCategory::Gacha].size(), 10u);
    // A category without towers still gives an empty group, so callers need no check before using
    // it.
    EXPECT_TRUE(categorized[TowerCategory::Unavailable].empty());
}

TEST_F(TableManagersTest, ProductsAreGroupedByCostType) {
    const auto& lookup = IapInfoManager::instance()->lookup();
    EXPECT_EQ(idsOf(lookup[IAPCostType::InvasionToken], &IapInfo::productId),
              (Strings{"it_2xboost2h", "it_NormalChest", "it_tw11"}));
    EXPECT_EQ(idsOf(lookup[IAPCostType::None], &IapInfo::productId), (Strings{"gf_2xboost2h"}));
    std::size_t all = 0;
    // Summing the groups over the whole enumeration and comparing with the row count shows that no
    // product is dropped from the grouping or listed twice.
    for (const IAPCostType type : LumEngine::enumValues<IAPCostType>()) all += lookup[type].size();
    EXPECT_EQ(all, IapInfoManager::instance()->allValues().size());
}

TEST(IapInfoTest, TokenAndUnpaidRowsNameTheirItemAfterAPrefix) {
    struct Case {
        IAPCostType costType;
        const char* productId;
        const char* itemId;
    };
    // Token and unpaid products lose their first three characters, whatever these are: "xx_Hard"
    // becomes "Hard". Other cost types keep the id unchanged. An id shorter than the prefix, such
    // as "ab", gives an empty text instead of an error.
    for (const Case& c : {Case{IAPCostType::InvasionToken, "it_tw11", "tw11"},
                          Case{IAPCostType::None, "xx_Hard", "Hard"},
                          Case{IAPCostType::HardCurrency, "2xboost2h", "2xboost2h"},
                          Case{IAPCostType::USD, "starterbundle", "starterbundle"},
                          Case{IAPCostType::InvasionToken, "ab", ""}}) {
        IapInfo row;
        row.costType = c.costType;
        row.productId = c.productId;
        EXPECT_EQ(row.itemId(), c.itemId) << c.productId;
    }
}

// The kind is matched without regard to case, and spaces around each part are dropped. The bad
// samples cover a missing amount, one that is no number, an empty one and an unknown kind; each
// must raise the same exception type.
TEST(BountyMissionInfoManagerTest, SplitsARewardTextIntoKindIdAndAmount) {
    using Reward = BountyMissionInfoManager::BountyReward;
    EXPECT_EQ(BountyMissionInfoManager::SplitBountyRewardString("hardcurrency(Hard, 20)"),
              (Reward{IAPRewardType::hardcurrency, "Hard", 20}));
    EXPECT_EQ(BountyMissionInfoManager::SplitBountyRewardString(" Chest ( RareChest , 1 ) "),
              (Reward{IAPRewardType::chest, "RareChest", 1}));
    for (const char* bad :
         {"hardcurrency(Hard)", "hardcurrency(Hard, lots)", "hardcurrency(Hard, )", "gems(Hard, 2)"}) {
        EXPECT_THROW((void)BountyMissionInfoManager::SplitBountyRewardString(bad), LumEngine::InvalidArgumentException)
            << bad;
    }
}

TEST_F(TableManagersTest, EverySampleRewardTextReads) {
    for (const auto& difficulty : BountyMissionInfoManager::instance()->allValues()) {
        for (const auto& mission : difficulty->list) {
            for (const std::string& text : mission.rewardList) {
                EXPECT_NO_THROW((void)BountyMissionInfoManager::SplitBountyRewardString(text)) << text;
            }
        }
    }
    // One vector can serve the whole loop because the parser clears it on each call.
    std::vector<std::string> arguments;
    for (const auto& track : DailyRewardInfoManager::instance()->allValues()) {
        for (const auto& day : track->list) {
            EXPECT_NO_THROW((void)InfoUtil::parseCommand<IAPRewardType>(day.reward, arguments)) << day.reward;
            // Daily rewards need an id and an amount. The parser accepts any number of arguments,
            // so the count is checked separately.
            EXPECT_EQ(arguments.size(), 2u) << day.reward;
        }
    }
}

}  // namespace
