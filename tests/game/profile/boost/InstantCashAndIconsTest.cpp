/*
 * Checks the ids of instant cash items, which carry a length but no multiplier, and the badge
 * sprites chosen for boosts. Ids run through a table of expected values and warnings, and sprites
 * are probed on both sides of each multiplier step. Boost records come from parsed ids or from a
 * purchase, since their kind can outrank the multiplier.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/profile/boost/BoostInfo.h"
#include "game/profile/boost/BoostMultiplierRecord.h"
#include "game/profile/purchase/PurchaseRecord.h"
#include "tests/game/profile/ProfileFixture.h"

namespace ProfileTest {
namespace {

using namespace Brask::Quarvel;

class InstantCashAndIconsTest : public ProfileFixture {};

TEST_F(InstantCashAndIconsTest, InstantCashIdsNameTheirMinutes) {
    struct Case {
        std::string id;
        std::optional<InstantCashInfo> parsed;
        std::string warning;
    };
    const std::vector<Case> cases = {
        {"InstantCash30m", InstantCashInfo{"InstantCash30m", 30, "30m"}, ""},
        {"InstantCash2h", InstantCashInfo{"InstantCash2h", 120, "2h"}, ""},
        {"InstantCash1d", InstantCashInfo{"InstantCash1d", 1440, "1d"}, ""},
        // The rest holds "h"; the empty number reads as 0.
        {"InstantCashh", InstantCashInfo{"InstantCashh", 0, "h"}, ""},
        {"InstantCash5w", std::nullopt, "Instant Cash ID: InstantCash5w parsing fail!"},
        {"InstantCash-5m", std::nullopt, "Instant Cash ID: InstantCash-5m parsing fail!"},
        {"InstantCash9999999999m", std::nullopt, "Instant Cash ID: InstantCash9999999999m parsing fail!"},
        {"2xboost2h", std::nullopt, "Instant Cash ID: 2xboost2h is not an Instant Cash Item!"},
    };
    for (const Case& c : cases) {
        lumLog.clear();
        log.clear();
        EXPECT_EQ(InstantCashInfoManager::get(c.id), c.parsed) << c.id;
        // Unlike a check for one text, this sees any entry in either log, so a good id must parse
        // in full silence.
        const bool warned = !log.entries().empty() || !lumLog.entries().empty();
        if (c.warning.empty()) {
            EXPECT_FALSE(warned) << c.id;
        } else {
            EXPECT_TRUE(log.contains(c.warning) || lumLog.contains(c.warning)) << c.id;
        }
    }
}

// The multiplier picks the sprite by lower bounds: 50 gives buff_4, 10 to 49 buff_5, 5 to 9
// buff_6, and 4 gives buff_8.
TEST_F(InstantCashAndIconsTest, BadgesByMultiplierAndKind) {
    for (const auto& [multiplier, sprite] : std::vector<std::pair<int, std::string>>{
             {50, "buff_4"}, {49, "buff_5"}, {10, "buff_5"}, {9, "buff_6"}, {5, "buff_6"}, {4, "buff_8"}}) {
        EXPECT_EQ(BoostInfoManager::getSpriteName(multiplier), sprite) << multiplier;
    }
    BoostMultiplierRecord record(*BoostInfoManager::get("50xboost1h"), now());
    EXPECT_EQ(BoostInfoManager::getSpriteName(record), "buff_4");
    // The ad flag wins over the multiplier: the same 50x record turns from buff_4 to buff_1.
    record.adBoost = true;
    EXPECT_EQ(BoostInfoManager::getSpriteName(record), "buff_1");
    PurchaseRecord purchase;
    purchase.incomeMultiplier = 3;
    // A permanent record takes its multiplier from the purchase, but its kind decides the badge: 3
    // comes with buff_2.
    const BoostMultiplierRecord perma = BoostMultiplierRecord::createPerma(purchase);
    EXPECT_EQ(BoostInfoManager::getSpriteName(perma), "buff_2");
    EXPECT_EQ(perma.multiplier, 3);
    EXPECT_FALSE(perma.isBoostActive(now()));
    // A permanent record does not count as a running boost at any time tried here, not even at the
    // last representable date.
    EXPECT_FALSE(perma.isBoostActive(Platform::DateTime::maxValue()));
    EXPECT_EQ(InstantCashInfoManager::getSpriteName(), "buff_3");
    EXPECT_EQ(BoostInfoManager::getMultiplier("7xboost2h"), 7);
    // An id that is not a boost yields 0 instead of an error, so 0 must not be used as a factor.
    EXPECT_EQ(BoostInfoManager::getMultiplier("InstantCash2h"), 0);
}

}  // namespace
}  // namespace ProfileTest
