/*
 * Checks how a boost id is split into a multiplier, a length in minutes and the length's own text,
 * and which warning a rejected id leaves. Hours count 60 minutes and days 1440, so "5xboost1d"
 * gives 5 and 1440. The product must fit a signed 32-bit integer: 35791394 hours make 2147483640
 * minutes and pass, while one hour more makes 2147483700 and is refused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/profile/boost/BoostInfo.h"
#include "tests/game/profile/ProfileFixture.h"

namespace ProfileTest {
namespace {

using Brask::Quarvel::BoostInfo;
using Brask::Quarvel::BoostInfoManager;

class BoostInfoTest : public ProfileFixture {};

TEST_F(BoostInfoTest, IdsNameTheirMultiplierAndMinutes) {
    struct Case {
        std::string id;
        std::optional<BoostInfo> parsed;
        // An empty text means that the row checks the parsed value alone.
        std::string warning;
    };
    const std::vector<Case> cases = {
        {"2xboost2h", BoostInfo{"2xboost2h", 2, 120, "2h"}, ""},
        {"5xboost1d", BoostInfo{"5xboost1d", 5, 1440, "1d"}, ""},
        {"3xboost45m", BoostInfo{"3xboost45m", 3, 45, "45m"}, ""},
        {"2xboost0m", BoostInfo{"2xboost0m", 2, 0, "0m"}, ""},
        {"2xboost2w", std::nullopt, "Boost ID: 2xboost2w parsing fail!"},
        {"InstantCash30m", std::nullopt, "ID: InstantCash30m is not a boost item!"},
        // Counts are unsigned decimals that fit, whole durations included.
        {"-5xboost1h", std::nullopt, "Boost ID: -5xboost1h parsing fail!"},
        {"2xboost-30m", std::nullopt, "Boost ID: 2xboost-30m parsing fail!"},
        {"+2xboost1h", std::nullopt, "Boost ID: +2xboost1h parsing fail!"},
        {"99999999999xboost1h", std::nullopt, "Boost ID: 99999999999xboost1h parsing fail!"},
        {"2xboost2147483647m", BoostInfo{"2xboost2147483647m", 2, 2147483647, "2147483647m"}, ""},
        {"2xboost35791394h", BoostInfo{"2xboost35791394h", 2, 2147483640, "35791394h"}, ""},
        {"2xboost35791395h", std::nullopt, "Boost ID: 2xboost35791395h parsing fail!"},
        {"2xboost1491309d", std::nullopt, "Boost ID: 2xboost1491309d parsing fail!"},
    };
    for (const Case& c : cases) {
        // Both logs are cleared for each id, so a warning from an earlier row cannot satisfy this
        // one.
        lumLog.clear();
        log.clear();
        EXPECT_EQ(BoostInfoManager::get(c.id), c.parsed) << c.id;
        if (!c.warning.empty()) {
            // The warning may land in either log, so one of them is enough.
            EXPECT_TRUE(log.contains(c.warning) || lumLog.contains(c.warning)) << c.id;
        }
    }
}

}  // namespace
}  // namespace ProfileTest
