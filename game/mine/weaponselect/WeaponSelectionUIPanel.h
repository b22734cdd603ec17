#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/observable/MutableSeq.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/ScrollRectElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/state/StateControl.h"
#include "game/mine/weaponselect/WeaponItemUI.h"
#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

LUM_ENUM(WeaponList, std::int32_t, elevatorWeaponList = 0, mineWeaponList = 1, bankWeaponList = 2,
         floorWeaponList = 3, totalNumberList = 4)

// The weapon screen ("weapons_selection_panel"): one weapon kind at a time,
// its equipped weapon on a large card and all its weapons in a list, the
// unlocked ones first, each part by multiplier then tier, higher first.
// Main thread only.
class WeaponSelectionUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<WeaponSelectionUIPanel>;

public:
    static constexpr const char* panelTitleLabel = "panelTitle";
    using ItemList = LumHost::UI::UISequence<WeaponListItemUI>;
    using WeaponSeq = LumEngine::observable::MutableSeq<WeaponItemPtr>;

    explicit WeaponSelectionUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<WeaponSelectionUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Shows the panel at the elevator kind.
    void showPanel() override;
    void ShowMineWeaponSelection() { show(WeaponType::MineWeapon); }
    void ShowElevatorWeaponSelection() { show(WeaponType::ElevatorWeapon); }
    void ShowBankWeaponSelection() { show(WeaponType::BankWeapon); }
    void ShowFloorWeaponSelection() { show(WeaponType::FloorWeapon); }
    // Fills and shows the kind: title, equipped card and list.
    void show(WeaponType kind);

    // Shows weapon on its kind's equipped-weapon card.
    void UpdateMineWeaponDisplay(const WeaponItemPtr& weapon) { assigned(WeaponType::MineWeapon)->updateItem(weapon); }
    void UpdateElevatorWeaponDisplay(const WeaponItemPtr& weapon) {
        assigned(WeaponType::ElevatorWeapon)->updateItem(weapon);
    }
    void UpdateBankWeaponDisplay(const WeaponItemPtr& weapon) { assigned(WeaponType::BankWeapon)->updateItem(weapon); }
    void UpdateFloorWeaponDisplay(const WeaponItemPtr& weapon) {
        assigned(WeaponType::FloorWeapon)->updateItem(weapon);
    }

    // Every other entry of the kind's list that is not locked back to unlocked.
    void refreshList(WeaponType kind, const WeaponListItemUI& chosen);

    [[nodiscard]] static WeaponList listOf(WeaponType kind);
    [[nodiscard]] const std::shared_ptr<AssignedWeaponItemUI>& assigned(WeaponType kind) const {
        return assignedUI_.at(index(kind));
    }
    [[nodiscard]] const std::shared_ptr<WeaponSeq>& weaponSeq(WeaponType kind) const { return seqs_.at(index(kind)); }
    [[nodiscard]] const std::shared_ptr<ItemList>& itemList(WeaponType kind) const { return lists_.at(index(kind)); }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<WeaponList>>& weaponList() const noexcept {
        return weaponList_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<WeaponList>>& assignedWeaponDisplay() const noexcept {
        return assignedWeaponDisplay_;
    }

private:
    void mount(const std::shared_ptr<WeaponSelectionUIPanel>& self);
    [[nodiscard]] static std::size_t index(WeaponType kind) { return static_cast<std::size_t>(kind); }

    std::shared_ptr<LumHost::UI::UIElement> informationPopUP_ = LumHost::UI::UIElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> cancelButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> informationButton_ = LumHost::UI::ButtonElement::create();
    std::array<std::shared_ptr<LumHost::UI::ButtonElement>, 4> kindButtons_;
    std::shared_ptr<LumHost::UI::StateControl<WeaponList>> assignedWeaponDisplay_ =
        std::make_shared<LumHost::UI::StateControl<WeaponList>>();
    std::shared_ptr<LumHost::UI::StateControl<WeaponList>> weaponList_ =
        std::make_shared<LumHost::UI::StateControl<WeaponList>>();
    // By WeaponType.
    std::array<std::shared_ptr<AssignedWeaponItemUI>, 4> assignedUI_;
    std::array<std::shared_ptr<LumHost::UI::ScrollRectElement>, 4> scrollRects_;
    std::array<std::shared_ptr<ItemList>, 4> lists_;
    std::array<std::shared_ptr<WeaponSeq>, 4> seqs_;
    // The kind's weapons in the order the list shows them, live while shown.
    std::array<LumEngine::observable::SeqPtr<WeaponItemPtr>, 4> ordered_;
};

// Explains the weapons ("weapons_information_popup"); "cancelButton" and
// "bg" close it.
class WeaponInformationPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<WeaponInformationPopupUIPanel>;

public:
    explicit WeaponInformationPopupUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<WeaponInformationPopupUIPanel>& instance();
    static void resetForTests();
    void cleanUp() override {}

private:
    void mount(const std::shared_ptr<WeaponInformationPopupUIPanel>& self);

    // "bg" and "cancelButton".
    std::vector<std::shared_ptr<LumHost::UI::ButtonElement>> buttons_;
};

// `Quarvel_WeaponSelection`: the weapon screen without bars or camera; back
// leads to the world map.
class WeaponSelectionState final : public QuarvelUIPanelGameState<WeaponSelectionState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_WeaponSelection; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override { return WeaponSelectionUIPanel::instance(); }
    [[nodiscard]] bool enableMainCamera() const override { return false; }
    void PhysicalBackButton() override { goToState(TzState::Quarvel_WorldMap); }
};

// Registers `Quarvel_WeaponSelection` in place of the shell's stand-in (call
// before DevStateMachine::init).
void installWeaponSelectionState();

}  // namespace Brask::Quarvel
