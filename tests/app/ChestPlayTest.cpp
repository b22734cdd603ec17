/*
 * Opens a rewarded chest on the chest screen and follows its contents into the weapon collection
 * and through a restart. The test adds two rare chests to the save's two normal ones, opens one
 * normal chest by a tap, and builds the expected weapon totals from the entries the panel lists.
 * The same totals and the same remaining chests must be found after the session is restarted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "framework/observable/CVRange.h"
#include "game/mine/weapons/WeaponsController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/screens/chest/ChestController.h"
#include "game/screens/chest/ChestUIPanel.h"
#include "game/shell/data/rows/WeaponLevelInfo.h"
#include "tests/app/SampleMinePlay.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::HasSubstr;
using ::testing::Not;

// A session on the build's assets and the sample save "mine", whose player
// holds two normal chests, started up to the mine.
class ChestPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    ChestPlayTest() : SampleMinePlay("chest-play", "wait 5") {}

    // Every copy a weapon was given: those spent on its levels and those held.
    static std::int32_t copiesOf(const WeaponItemPtr& weapon) {
        // Entry level - 1 of the list is the price of leaving that level. With 4 copies held at
        // level 3 and prices of, say, 2 and 5, the total is 4 + 2 + 5 = 11. A weapon at level 1
        // adds nothing to the copies it holds. Turning copies into a level leaves this total
        // unchanged.
        const auto levels = WeaponLevelInfoManager::instance()->get(weapon->tier);
        std::int32_t copies = weapon->currentAmount;
        for (std::int32_t level = 1; level < weapon->level; ++level)
            copies += levels->list[static_cast<std::size_t>(level - 1)].numberToLevelUp;
        return copies;
    }
    static std::map<std::string, std::int32_t> weaponCopies() {
        std::map<std::string, std::int32_t> copies;
        for (const WeaponItemPtr& weapon :
             LumEngine::observable::Observable::asEnumerable(*WeaponsController::instance().weaponSet->values()))
            copies[weapon->id] = copiesOf(weapon);
        return copies;
    }
    // Writes a space after each name, the last included, so expected strings end with one too. The
    // order is that of the chest sequence.
    static std::string tiers() {
        std::string out;
        for (const ChestItemPtr& chest : LumEngine::observable::Observable::asEnumerable(*ChestController::instance().chestSeq()))
            out += LumEngine::enumName(chest->tier) + " ";
        return out;
    }

};

TEST_F(ChestPlayTest, RewardedChestsOpenOnTheChestScreenGiveTheirWeaponsOnceAndTheListIsSaved) {
    ASSERT_THAT(started, HasSubstr("state: Quarvel_Battle\n"));
    ASSERT_EQ(tiers(), "NormalChest NormalChest ");
    ASSERT_TRUE(InventoryController::instance().dispatchReward(IAPRewardType::chest, "RareChest", 2, false));
    EXPECT_EQ(tiers(), "NormalChest NormalChest RareChest RareChest ");

    (void)played("tap map");
    const std::string screen = played("tap chestBtn");
    EXPECT_THAT(screen, HasSubstr("state: Quarvel_Chest\n"));
    // The name and the count are matched as one string, because a count line alone does not tell
    // which chest it belongs to.
    EXPECT_THAT(screen, HasSubstr("  text: NormalChest: \"Normal Chest\"\n  text: count: \"chests: 2\"\n"));
    EXPECT_THAT(screen, HasSubstr("  text: RareChest: \"right box: Rare Chest\"\n  text: count: \"chests: 2\"\n"));
    EXPECT_THAT(screen, Not(HasSubstr("left box")));
    EXPECT_THAT(screen, Not(HasSubstr("button: openingbg")));

    // Has to be read before the tap, which grants the weapons at once.
    const auto before = weaponCopies();
    const std::string opened = played("tap bgButton");
    EXPECT_EQ(tiers(), "NormalChest RareChest RareChest ");
    EXPECT_THAT(opened, HasSubstr("  button: openingbg\n"));
    EXPECT_THAT(opened, Not(HasSubstr("right box")));
    // Each weapon rose by exactly the copies its entry lists; the rest kept theirs.
    std::map<std::string, std::int32_t> expected = before;
    std::int32_t rolled = 0;
    for (const ChestWeaponGrant& grant :
         LumEngine::observable::Observable::asEnumerable(*ChestUIPanel::instance()->chestWeaponSeq())) {
        // Adds up, so two entries for the same weapon both count. A weapon absent from the earlier
        // map starts at zero.
        expected[grant.opened.weaponInfo->weaponId] += grant.opened.count;
        rolled += grant.opened.count;
        EXPECT_THAT(opened, HasSubstr("got x" + std::to_string(grant.opened.count) + "\""));
    }
    EXPECT_EQ(rolled, 3);  // a normal chest rolls three weapons
    // Comparing whole maps also catches a weapon that changed without being listed.
    EXPECT_EQ(weaponCopies(), expected);

    EXPECT_THAT(played("back"), HasSubstr("state: Quarvel_WorldMap\n"));
    EXPECT_THAT(played("back"), HasSubstr("state: Quarvel_Battle\n"));
    // The restart's output is appended by hand, so that the log check at the end covers it as
    // well.
    all += restart("wait 5");
    EXPECT_EQ(tiers(), "NormalChest RareChest RareChest ");
    EXPECT_EQ(weaponCopies(), expected);
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

}  // namespace
