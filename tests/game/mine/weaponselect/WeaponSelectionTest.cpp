/*
 * Checks the weapon selection screen: the kind it opens at, the order of its lists, and the
 * difference between previewing a weapon and equipping it. The tests give copies through the
 * controller, open a kind's list, click its entries, and then read the panel's texts and the
 * profile's active weapon. The initial set is in place before the panel is first used, so every
 * kind starts with its first weapon equipped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/mine/weaponselect/WeaponSelectionUIPanel.h"
#include "tests/support/PanelKeys.h"
#include "tests/game/mine/weapons/WeaponsFixture.h"

namespace WeaponsTest {
namespace {

using namespace Brask::Quarvel;
using PanelTest::click;
using PanelTest::text;

class WeaponSelectionTest : public WeaponsFixture {
protected:
    WeaponSelectionTest() { weapons().CreateInitialWeaponSet(); }
    // This body runs before the base destructor, so the panels are gone before the weapons they
    // show are reset.
    ~WeaponSelectionTest() override {
        WeaponSelectionUIPanel::resetForTests();
        WeaponInformationPopupUIPanel::resetForTests();
    }

    static WeaponSelectionUIPanel& panel() { return *WeaponSelectionUIPanel::instance(); }
    static std::vector<std::string> shownIds(WeaponType kind) {
        std::vector<std::string> ids;
        for (const auto& entry : panel().itemList(kind)->elements()) ids.push_back(entry->weapon->id);
        return ids;
    }
    // Gives null for an id that is not in that kind's list. Callers dereference the result
    // directly, so they must open the right kind and use one of its ids.
    static std::shared_ptr<WeaponListItemUI> entry(WeaponType kind, const std::string& id) {
        for (const auto& candidate : panel().itemList(kind)->elements())
            if (candidate->weapon->id == id) return candidate;
        return nullptr;
    }
};

TEST_F(WeaponSelectionTest, TheScreenAlwaysOpensAtTheElevatorKind) {
    // Moves the screen off the elevator list first; otherwise the check after showPanel could not
    // tell a reset from an unchanged state.
    panel().ShowMineWeaponSelection();
    EXPECT_EQ(panel().weaponList()->currentState(), WeaponList::mineWeaponList);
    panel().showPanel();
    EXPECT_EQ(panel().weaponList()->currentState(), WeaponList::elevatorWeaponList);
    EXPECT_EQ(text(panel(), "weaponScrollState.state"), "elevatorWeaponList");
    EXPECT_EQ(text(panel(), "assignedWeaponState.state"), "elevatorWeaponList");
    EXPECT_EQ(text(panel(), "panelTitle"), "WeaponSelectionUI_ElevatorWeapon");
    EXPECT_FALSE(panel().get("weapons_information_popup.enable").as<bool>());
}

TEST_F(WeaponSelectionTest, UnlockedFirstThenByMultiplierAndTierTiesInCollectionOrder) {
    // Mine weapons: "1" t1 x1 (starter), "3" t1 to level 4 (x2.5), "6" and
    // "4" t2 x2 (6 given first), "5" t1 to level 3 (x2); "2" stays locked.
    weapons().AddWeaponCount("3", 12);
    weapons().AddWeaponCount("6", 1);
    weapons().AddWeaponCount("4", 1);
    weapons().AddWeaponCount("5", 6);
    panel().ShowMineWeaponSelection();
    // "3" spends 2 + 4 + 6 copies to reach x2.5 and leads. "4", "6" and "5" tie at x2: tier 2 goes
    // before tier 1, and "4" goes before "6" although "6" got its copy first. "2" also has x2 but
    // is locked, so it comes last, even after "1" at x1.
    EXPECT_EQ(shownIds(WeaponType::MineWeapon), (std::vector<std::string>{"3", "4", "6", "5", "1", "2"}));
    EXPECT_EQ(entry(WeaponType::MineWeapon, "2")->currentState(), WeaponListItemUIState::locked);
    EXPECT_EQ(entry(WeaponType::MineWeapon, "5")->currentState(), WeaponListItemUIState::unlocked);
}

TEST_F(WeaponSelectionTest, SelectingPreviewsAndOnlyTheActivateButtonEquips) {
    weapons().AddWeaponCount("8", 3);  // t2, level 2: x2.5
    panel().ShowElevatorWeaponSelection();
    const auto& card = *panel().assigned(WeaponType::ElevatorWeapon);
    EXPECT_EQ(text(card, "amount"), "0");  // "7" at x1 is equipped
    EXPECT_TRUE(card.tick()->enabled());

    const auto chosen = entry(WeaponType::ElevatorWeapon, "8");
    click(*chosen, "");
    EXPECT_EQ(chosen->currentState(), WeaponListItemUIState::selected);
    // The card previews the selected weapon: (2.5 - 1) * 100 = 150 percent. Its tick goes off
    // because "7" is still the equipped one.
    EXPECT_EQ(text(card, "amount"), "150");
    EXPECT_EQ(text(card, "level"), "2");
    EXPECT_FALSE(card.tick()->enabled());
    EXPECT_EQ(profile().GetActiveElevatorWeaponID(), "7");
    // Selecting another entry puts the earlier one back to unlocked.
    click(*entry(WeaponType::ElevatorWeapon, "7"), "");
    EXPECT_EQ(chosen->currentState(), WeaponListItemUIState::unlocked);
    click(*entry(WeaponType::ElevatorWeapon, "9"), "");  // locked: nothing
    EXPECT_EQ(entry(WeaponType::ElevatorWeapon, "9")->currentState(), WeaponListItemUIState::locked);

    // "8" is no longer the selected entry here, since "7" was clicked after it. The activate
    // button equips the weapon of its own entry without a selection.
    click(*entry(WeaponType::ElevatorWeapon, "8")->weaponUI(), "activateButton");
    EXPECT_EQ(profile().GetActiveElevatorWeaponID(), "8");
    EXPECT_TRUE(panel().assigned(WeaponType::ElevatorWeapon)->tick()->enabled());
    EXPECT_EQ(shownIds(WeaponType::ElevatorWeapon).front(), "8");
}

TEST_F(WeaponSelectionTest, ALockedWeaponIsNeverEquipped) {
    panel().ShowBankWeaponSelection();
    // "14" has no copies and is therefore locked, so even its activate button must leave the
    // starter "13" equipped.
    click(*entry(WeaponType::BankWeapon, "14")->weaponUI(), "activateButton");
    EXPECT_EQ(profile().GetActiveBankWeaponID(), "13");
}

TEST_F(WeaponSelectionTest, TheBonusIsShownInWholePercent) {
    // The bonus is the part of the multiplier above 1, times 100: 3.25 gives 225, and 1.0 gives
    // "0" rather than the text of an empty card.
    EXPECT_EQ(AssignedWeaponItemUI::bonusPercent(1.5F), "50");
    EXPECT_EQ(AssignedWeaponItemUI::bonusPercent(1.0F), "0");
    EXPECT_EQ(AssignedWeaponItemUI::bonusPercent(3.25F), "225");
    const auto fresh = AssignedWeaponItemUI::create();
    EXPECT_EQ(text(*fresh, "amount"), "Not_Available");
    EXPECT_EQ(text(*fresh, "level"), "0");
    // Null is an accepted item and shows the placeholder name.
    fresh->updateItem(nullptr);
    EXPECT_EQ(text(*fresh, "name"), "Unknown");
}

}  // namespace
}  // namespace WeaponsTest
