#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/MutableSeq.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/ScrollRectElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/state/StateButtonElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/profile/inventory/InventoryItemType.h"
#include "game/profile/inventory/ManagerItem.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/screens/gacha/GachaCost.h"
#include "game/screens/inventory/Sorting.h"
#include "game/screens/inventory/cards/AssignedVarious.h"
#include "game/screens/inventory/cards/ManagerItemUI.h"
#include "game/screens/inventory/cards/TowerItemUI.h"
#include "platform/Guid.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The inventory screen's tabs.
LUM_ENUM(InventoryList, std::int32_t, mine_list = 0, elevator_list = 1, bank_list = 2, totalNumList = 3)

// The inventory screen ("inventory_panel"): the owned, unassigned towers,
// elevator managers or bank managers as cards, sorted by the tab's order
// and loaded a page at a time; the item now assigned; hiring and selling
// managers, equipping everything, unequipping. Every choice goes back to the
// mine as a parameter of `Quarvel_Battle`. It keeps its sort orders, pages
// and hire prices for the run. Main thread only.
class InventoryUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<InventoryUIPanel>;

public:
    using InventoryList = Brask::Quarvel::InventoryList;

    static constexpr const char* elevatorGachaID = "elevatorTower1";
    static constexpr const char* bankGachaID = "bankTower1";
    static constexpr std::int32_t kFirstPageSize = 20;

    explicit InventoryUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<InventoryUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Shows the panel and scrolls the current tab to the top.
    void showPanel() override;
    // The tower tab; tower is the chosen floor's, or none.
    void showTowerInventory(const TowerItemPtr& tower);
    void showBankManagerInventory();
    void showElevatorManagerInventory();

    // A tab's content sorted again and its first page.
    void refreshTowerSeq();
    void refreshElevatorManagerSeq();
    void refreshBankManagerSeq();
    // One more page of count rows from next; nothing past the end.
    void showNextTowerSeq(std::int32_t next, std::int32_t count);
    void ShowNextElevatorManagerSeq(std::int32_t next, std::int32_t count);
    void ShowNextBankManagerSeq(std::int32_t next, std::int32_t count);

    // Sort buttons: the first click gives the button's descending order, the
    // next the ascending one; the other buttons show `Off`.
    void onClickLVSort();
    void onClickStarSort();
    void onClickIDSort();
    void onClickDPSSort();
    void ChangeSorting();
    void updateSortButton();

    // Tower tab: the draw screen; manager tabs: one hire at the entry's
    // price, then every unassigned manager of the kind in inventory order.
    void OnClickHireButton();
    // The entry's price after count hires of gachaID, written as the hire
    // button's price; ids other than the two hire ids are ignored.
    void UpdateHireManagerCost(const std::string& gachaID, std::int32_t count);
    // Asks whether to sell a manager for half its value V (its hire price at
    // its order; `Watch` pays V) in Soft. Refuses other item types (logged)
    // and managers assigned to a post, then or at the answer.
    void SellManager(InventoryItemType type, std::int32_t order, Platform::Guid itemID);

    // The best unassigned towers for the free floors, with a bank and an
    // elevator manager for empty posts.
    void EquipAllTower();
    // The assigned item off.
    void UnequipCallback();
    void UnequipAllCallback();
    void onCancelBtnClicked();

    // The key by which equip-all ranks a tower: its damage per second,
    // truncated; 0 (logged) for a tower whose row or level row is missing.
    [[nodiscard]] static mpz_class equipKey(const TowerItem& tower);

    [[nodiscard]] InventoryList currentTab() const { return list_->currentState(); }
    [[nodiscard]] Sorting sorting(InventoryList tab) const { return sortingDict.at(tab); }
    // The entry of a hire id; none for other ids or when its table row is missing.
    [[nodiscard]] const GachaCost* hireCost(const std::string& gachaID);
    [[nodiscard]] const std::shared_ptr<AssignedVarious>& assignedTowerUI() const noexcept { return assignedTowerUI_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UISequence<TowerItemUI>>& towerList() const noexcept {
        return towerList_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UISequence<BankManagerItemUI>>& bankManagerList() const noexcept {
        return bankManagerList_;
    }

    const std::shared_ptr<LumEngine::observable::MutableSeq<TowerItemPtr>> towerSeq =
        LumEngine::observable::MutableSeq<TowerItemPtr>::create();
    const std::shared_ptr<LumEngine::observable::MutableSeq<ElevatorManagerItemPtr>> elevatorManagerSeq =
        LumEngine::observable::MutableSeq<ElevatorManagerItemPtr>::create();
    const std::shared_ptr<LumEngine::observable::MutableSeq<BankManagerItemPtr>> bankManagerSeq =
        LumEngine::observable::MutableSeq<BankManagerItemPtr>::create();

private:
    using SortButton = LumHost::UI::StateButtonElement<SortState>;

    void mount(const std::shared_ptr<InventoryUIPanel>& self);
    // The hire prices follow the profile's hire counts while the panel lives.
    void followHireCounts(const std::weak_ptr<InventoryUIPanel>& weak);
    void onClickSort(const std::shared_ptr<SortButton>& button, Sorting up, Sorting down);
    void showManagerTab(InventoryList tab, bool assigned, const char* gachaID);
    void refreshCurrentTab();
    void writeHireCost(const mpz_class& cost);

    std::shared_ptr<LumHost::UI::ButtonElement> cancelBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> hireBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::StateControl<InventoryList>> list_ =
        LumHost::UI::StateControl<InventoryList>::create();
    std::shared_ptr<AssignedVarious> assignedTowerUI_ = AssignedVarious::create();
    std::shared_ptr<LumHost::UI::UIElement> hireCostUI_ = LumHost::UI::UIElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> equipAll_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> unequipBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> unequipAllBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<SortButton> lvSort_ = SortButton::create();
    std::shared_ptr<SortButton> starSort_ = SortButton::create();
    std::shared_ptr<SortButton> idSort_ = SortButton::create();
    std::shared_ptr<SortButton> dpsSort_ = SortButton::create();
    std::array<std::shared_ptr<LumHost::UI::ScrollRectElement>, 3> scrollRects_{
        LumHost::UI::ScrollRectElement::create(), LumHost::UI::ScrollRectElement::create(),
        LumHost::UI::ScrollRectElement::create()};
    std::shared_ptr<LumHost::UI::UISequence<TowerItemUI>> towerList_ = LumHost::UI::UISequence<TowerItemUI>::create();
    std::shared_ptr<LumHost::UI::UISequence<ElevatorManagerItemUI>> elevatorManagerList_ =
        LumHost::UI::UISequence<ElevatorManagerItemUI>::create();
    std::shared_ptr<LumHost::UI::UISequence<BankManagerItemUI>> bankManagerList_ =
        LumHost::UI::UISequence<BankManagerItemUI>::create();
    std::vector<TowerItemPtr> towerSortedList;
    std::vector<ElevatorManagerItemPtr> elevatorManagerSortedList;
    std::vector<BankManagerItemPtr> bankManagerSortedList;
    std::map<InventoryList, Sorting> sortingDict;
    std::map<std::string, GachaCost> hireCostDictionary;
    LumEngine::concurrent::RegistrationPtr onGachaCountReg;
};

}  // namespace Brask::Quarvel
