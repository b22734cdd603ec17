#pragma once

#include <memory>
#include <string>

#include "framework/observable/MutableSeq.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/ScrollRectElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/list/UISequence.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/screens/overview/OverviewManagerItemUI.h"
#include "game/screens/overview/OverviewTowerItemUI.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The mine overview ("mine_overview_panel"): in "Scroll View", the bank's
// and the warehouse's manager slots and one row per unlocked floor of the
// current world ("list"), each with its idle income and its skill;
// "activateButton" fires every ready skill, "cancelButton" goes back to the
// mine. The floor rows are made anew at each showing. Main thread only.
class MineOverviewUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<MineOverviewUIPanel>;

public:
    explicit MineOverviewUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<MineOverviewUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // The floors' rows and both manager slots filled anew, then the panel
    // shown scrolled to the top.
    void showPanel() override;
    // One entry per unlocked floor of worldID in floor order: its tower, or
    // none for a floor without one.
    void FetchAssignedTower(const std::string& worldID);
    void FetchAssignedBankManager() { bankSub_->showAssigned(); }
    void FetchAssignedElevatorManager() { elevatorSub_->showAssigned(); }
    // The bank's, the warehouse's, then each floor's skill in floor order,
    // where the slot is filled and the skill ready.
    void OnActivateButtonClicked();

    [[nodiscard]] const std::shared_ptr<LumHost::UI::UISequence<OverviewTowerItemUI>>& towerList() const noexcept {
        return towerList_;
    }
    [[nodiscard]] const std::shared_ptr<OverviewBankManagerItemUI>& bankSub() const noexcept { return bankSub_; }
    [[nodiscard]] const std::shared_ptr<OverviewElevatorManagerItemUI>& elevatorSub() const noexcept {
        return elevatorSub_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ScrollRectElement>& scrollView() const noexcept {
        return scrollView_;
    }

    // Floor order; none for a floor without a tower.
    const std::shared_ptr<LumEngine::observable::MutableSeq<TowerItemPtr>> towerSeq =
        LumEngine::observable::MutableSeq<TowerItemPtr>::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> cancelButton = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> activateButton = LumHost::UI::ButtonElement::create();

private:
    void mount(const std::shared_ptr<MineOverviewUIPanel>& self);
    // "list" follows `towerSeq`, a new row per entry (a unit of its own).
    void showTowerRows();

    std::shared_ptr<LumHost::UI::ScrollRectElement> scrollView_ = LumHost::UI::ScrollRectElement::create();
    std::shared_ptr<LumHost::UI::UISequence<OverviewTowerItemUI>> towerList_ =
        LumHost::UI::UISequence<OverviewTowerItemUI>::create();
    std::shared_ptr<OverviewBankManagerItemUI> bankSub_;
    std::shared_ptr<OverviewElevatorManagerItemUI> elevatorSub_;
};

}  // namespace Brask::Quarvel
