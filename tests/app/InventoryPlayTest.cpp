#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/app/SampleMinePlay.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A session on the build's assets and the sample save "mine" (towers on
// floors 1 to 3, tw04 and tw05 unplaced, managers at the bank and the
// warehouse, Hard 1,000), started up to the mine.
class InventoryPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    InventoryPlayTest() : SampleMinePlay("inventory-play", "wait 5") {}
};

TEST_F(InventoryPlayTest, AFreeFloorsSlotListsTheUnplacedTowersAndTheBankTabHiresAtADoublingPrice) {
    ASSERT_THAT(started, HasSubstr("state: Quarvel_Battle\n"));
    const std::string towers = play("tap floor4/TowerPlaceholder");
    EXPECT_THAT(towers, HasSubstr("state: Quarvel_TowerInventory\n"));
    EXPECT_THAT(towers, HasSubstr("panel: inventory_panel\n"));
    EXPECT_THAT(towers, Not(HasSubstr("tower_icon")));  // portraits are art, not text
    EXPECT_THAT(towers, HasSubstr("  text: starSort: \"by rarity\"\n  text: Down: \"▼\"\n"));
    // Each card named by its title.
    EXPECT_THAT(towers, HasSubstr("  button: #4 Ember level 1, 22 DPS/tower_item\n"));
    EXPECT_THAT(towers, Not(HasSubstr("hireBtn")));
    EXPECT_THAT(towers, Not(HasSubstr("bottom_ui_panel")));

    const std::string mine = play("back");
    EXPECT_THAT(mine, HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_THAT(mine, Not(HasSubstr("inventory_panel")));

    const std::string bank = play("tap BankManagerPlaceholder");
    EXPECT_THAT(bank, HasSubstr("state: Quarvel_BankManagerInventory\n"));
    EXPECT_THAT(bank, HasSubstr("  text: hireCost: \"Hire 100\"\n"));
    EXPECT_THAT(bank, HasSubstr("  text: title: \"assigned #1 "));
    EXPECT_THAT(bank, Not(HasSubstr("lvSort")));
    EXPECT_THAT(bank, Not(HasSubstr("dpsSort")));
    const std::string hired = play("tap hireBtn");
    EXPECT_THAT(hired, HasSubstr("  text: hireCost: \"Hire 200\"\n"));
    EXPECT_THAT(hired, HasSubstr("  text: currency_2: \"900\"\n"));
    EXPECT_THAT(hired, HasSubstr("  button: manager_item\n"));

    const std::string back = play("back");
    EXPECT_THAT(back, HasSubstr("state: Quarvel_Battle\n"));
    for (const std::string* shown : {&towers, &mine, &bank, &hired, &back}) EXPECT_THAT(*shown, Not(HasSubstr("log: ")));
}

}  // namespace
