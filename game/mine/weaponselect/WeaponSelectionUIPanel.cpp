/*
 * Runs the weapon selection panel, which has a button, an assigned card and a scrolling list for
 * each of four kinds, plus the information popup. mount builds these parts once and links them;
 * show then switches kind by refilling that kind's sequence, which its list follows, and by
 * setting the states that pick the visible card and list. Clicking an entry previews its weapon in
 * the assigned card without equipping it.
 */
#include "game/mine/weaponselect/WeaponSelectionUIPanel.h"

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/root/ClosingButtons.h"
#include "game/mine/root/StatesAbove.h"
#include "game/mine/weapons/WeaponsController.h"
#include "game/mine/weaponselect/WeaponListOrder.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::Observable::asEnumerable;
using LumEngine::observable::Observable::attachSubMap;

constexpr std::array<WeaponType, 4> kKinds = {WeaponType::MineWeapon, WeaponType::ElevatorWeapon,
                                              WeaponType::BankWeapon, WeaponType::FloorWeapon};
// Titles and buttons are looked up by index(kind), so both arrays must keep the same kind order as
// that function.
constexpr std::array<const char*, 4> kTitles = {"WeaponSelectionUI_MineWeapon", "WeaponSelectionUI_ElevatorWeapon",
                                                "WeaponSelectionUI_BankWeapon", "WeaponSelectionUI_FloorWeapon"};
constexpr std::array<const char*, 4> kButtons = {"mineWeaponButton", "elevatorWeaponButton", "bankWeaponButton",
                                                 "floorWeaponButton"};

}  // namespace

const std::shared_ptr<WeaponSelectionUIPanel>& WeaponSelectionUIPanel::instance() {
    return PanelSingleton<WeaponSelectionUIPanel>::get();
}

void WeaponSelectionUIPanel::resetForTests() { PanelSingleton<WeaponSelectionUIPanel>::reset(); }

// The result serves twice: as the state that shows a kind, and, turned into text, as the key its
// card and list are mounted under. A value outside the four kinds gives totalNumberList.
WeaponList WeaponSelectionUIPanel::listOf(WeaponType kind) {
    switch (kind) {
        case WeaponType::MineWeapon: return WeaponList::mineWeaponList;
        case WeaponType::ElevatorWeapon: return WeaponList::elevatorWeaponList;
        case WeaponType::BankWeapon: return WeaponList::bankWeaponList;
        case WeaponType::FloorWeapon: return WeaponList::floorWeaponList;
    }
    return WeaponList::totalNumberList;
}

void WeaponSelectionUIPanel::mount(const std::shared_ptr<WeaponSelectionUIPanel>& self) {
    // The panel owns the buttons and lists whose handlers are set below, so they hold it weakly; a
    // strong pointer would keep the panel alive for good.
    const std::weak_ptr<WeaponSelectionUIPanel> weak = self;
    // The cancel button takes the same path as the physical back button, and does nothing when no
    // state instance exists.
    cancelButton_->setLeftClick([] {
        if (const auto state = WeaponSelectionState::instance()) state->PhysicalBackButton();
    });
    informationButton_->setLeftClick([] { WeaponInformationPopupUIPanel::instance()->showPanel(); });
    (void)attachSubMap(self, cancelButton_, std::string("cancelButton"));
    (void)attachSubMap(self, informationButton_, std::string("informationButton"));
    (void)attachSubMap(self, informationPopUP_, std::string("weapons_information_popup"));
    informationPopUP_->setEnabled(false);
    (void)attachSubMap(self, assignedWeaponDisplay_, std::string("assignedWeaponState"));
    (void)attachSubMap(self, weaponList_, std::string("weaponScrollState"));
    for (const WeaponType kind : kKinds) {
        const std::size_t at = index(kind);
        const std::string name = LumEngine::toText(listOf(kind));
        kindButtons_[at] = LumHost::UI::ButtonElement::create();
        kindButtons_[at]->setLeftClick([weak, kind] {
            if (const auto panel = weak.lock()) panel->show(kind);
        });
        (void)attachSubMap(self, kindButtons_[at], std::string(kButtons[at]));
        assignedUI_[at] = AssignedWeaponItemUI::create();
        (void)attachSubMap(assignedWeaponDisplay_, assignedUI_[at], name);
        scrollRects_[at] = LumHost::UI::ScrollRectElement::create();
        (void)attachSubMap(weaponList_, scrollRects_[at], name);
        // The list is bound to this sequence once. Later showings change the sequence's contents,
        // so the list element and its mounting stay in place.
        seqs_[at] = WeaponSeq::create();
        lists_[at] = weaponListOf(seqs_[at], [weak, kind](WeaponListItemUI& chosen) {
            const auto panel = weak.lock();
            if (!panel) return;
            // Puts the clicked weapon in the assigned card as a preview, then clears the marks on
            // the other entries. The profile isn't touched.
            panel->assigned(kind)->updateItem(chosen.weapon);
            panel->refreshList(kind, chosen);
        });
        (void)attachSubMap(scrollRects_[at], lists_[at], std::string("ItemContent"));
    }
    // A starting state before the first showing, matching the kind showPanel opens with.
    assignedWeaponDisplay_->setCurrentState(WeaponList::elevatorWeaponList);
    weaponList_->setCurrentState(WeaponList::elevatorWeaponList);
}

// Opening the panel goes to the elevator weapons, whichever kind was shown last.
void WeaponSelectionUIPanel::showPanel() {
    UIPanelElement::showPanel();
    ShowElevatorWeaponSelection();
}

void WeaponSelectionUIPanel::show(WeaponType kind) {
    const std::size_t at = index(kind);
    set(panelTitleLabel, LumEngine::datastructure::LocalizationKey(kTitles[at]).localized());
    auto& weapons = WeaponsController::instance();
    // With no weapon to show this passes null, which leaves the assigned card as it was.
    assigned(kind)->updateItem(weapons.GetActiveWeapon(kind));
    // Made anew for each showing, so that ties keep the collection's order.
    ordered_[at] = weaponsInListOrder(kind);
    // Emptying first drops the entries of the previous showing, so weapons aren't listed twice and
    // their selection marks go too. The copy is fixed until the next showing, so entries don't
    // move while the player is choosing.
    seqs_[at]->clear();
    for (const WeaponItemPtr& weapon : asEnumerable(*ordered_[at])) seqs_[at]->add(weapon);
    assignedWeaponDisplay_->setCurrentState(listOf(kind));
    weaponList_->setCurrentState(listOf(kind));
}

void WeaponSelectionUIPanel::refreshList(WeaponType kind, const WeaponListItemUI& chosen) {
    // Leaves one marked entry: if A is selected and B is clicked, A returns to unlocked and B
    // keeps the state its click set. Locked entries are passed over, or they would look available.
    for (const auto& entry : lists_.at(index(kind))->elements()) {
        // Entries are compared by address, so chosen must be the list's own entry and not a copy.
        if (entry.get() != &chosen && entry->currentState() != WeaponListItemUIState::locked) {
            entry->setCurrentState(WeaponListItemUIState::unlocked);
        }
    }
}

const std::shared_ptr<WeaponInformationPopupUIPanel>& WeaponInformationPopupUIPanel::instance() {
    return PanelSingleton<WeaponInformationPopupUIPanel>::get();
}

void WeaponInformationPopupUIPanel::resetForTests() { PanelSingleton<WeaponInformationPopupUIPanel>::reset(); }

void WeaponInformationPopupUIPanel::mount(const std::shared_ptr<WeaponInformationPopupUIPanel>& self) {
    // Both the background and the cancel button are set up as closing buttons, and the result is
    // kept in the popup.
    buttons_ = mountClosingButtons(self, {"bg", "cancelButton"});
}

void installWeaponSelectionState() { installStatesAbove<WeaponSelectionState>(); }

}  // namespace Brask::Quarvel
