#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/observable/MutableSeq.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/list/UISequence.h"
#include "game/screens/inventory/SortButtons.h"
#include "game/screens/inventory/Sorting.h"
#include "game/screens/inventory/picker/SelectTowerItem.h"
#include "game/screens/inventory/picker/SelectTowerItemUI.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The tower picker ("select_tower_popup_panel"): the player chooses up to a
// maximum of owned towers, shown as cards sorted by one order (kept for the
// whole run, DPSDOWN at first) and loaded a page at a time. One inquiry at a
// time. Main thread only.
class SelectTowerPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<SelectTowerPopupUIPanel>;

public:
    static constexpr const char* maxLabel = "max";
    static constexpr const char* selectedLabel = "selected";
    static constexpr std::int32_t kFirstPageSize = 20;

    using TowerList = std::vector<TowerItemPtr>;
    using Filter = std::function<bool(const TowerItemPtr&)>;
    using SortButton = SortButtons::Button;
    using CardList = LumHost::UI::UISequence<SelectTowerItemUI>;

    explicit SelectTowerPopupUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<SelectTowerPopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model (and order).
    static void resetForTests();

    // Shows the inventory's towers that pass filter (every tower for an
    // empty filter) plus the preselected ones, which start chosen. The
    // future resolves with the chosen towers, in the order they were chosen,
    // when the battle button is pressed; it fails with "Force CleanUp" on a
    // clean-up first, or when a newer inquiry replaces this one.
    [[nodiscard]] LumEngine::concurrent::Future<TowerList> inquire(std::int32_t maximum, const TowerList& preselected,
                                                                   const Filter& filter, bool selectedFirst);

    // Appends rows from..from+count-1 of the sorted content (fewer at its end).
    void showNextTowerSeq(std::int32_t from, std::int32_t count);
    // Sorts the candidates anew and shows the first page.
    void refreshTowerSeq(bool selectedFirst);

    // Chooses or un-chooses the row's tower; an unchosen one only below the maximum.
    void onClickTower(const SelectTowerItem& record);
    // Chooses unchosen loaded rows from the top, up to the maximum.
    void onClickAutoPickBtn();
    void onClickUnequipAllBtn();
    void onClickBattleBtn();
    void onClickLVSort() { ChangeSorting(*sort_.lvSort, Sorting::LVUP, Sorting::LVDOWN); }
    void onClickStarSort() { ChangeSorting(*sort_.starSort, Sorting::STARUP, Sorting::STARDOWN); }
    void onClickIDSort() { ChangeSorting(*sort_.idSort, Sorting::IDUP, Sorting::IDDOWN); }
    void onClickDPSSort() { ChangeSorting(*sort_.dpsSort, Sorting::DPSUP, Sorting::DPSDOWN); }
    // The order of the click (see SortButtons), then the list anew.
    void ChangeSorting(SortButton& button, Sorting up, Sorting down);
    void updateSortButton() { sort_.show(sortingMethod_); }
    // Empties the choice and fails a pending answer with "Force CleanUp".
    void cleanUp() override;

    [[nodiscard]] Sorting sortingMethod() const noexcept { return sortingMethod_; }
    [[nodiscard]] const LumEngine::observable::MutableSeqPtr<SelectTowerItem>& towerSeq() const noexcept {
        return towerSeq_;
    }
    [[nodiscard]] const std::shared_ptr<CardList>& towerList() const noexcept { return towerList_; }
    [[nodiscard]] const TowerList& chosen() const noexcept { return towerSet_; }

private:
    void mount(const std::shared_ptr<SelectTowerPopupUIPanel>& self);
    [[nodiscard]] bool isChosen(const TowerItemPtr& tower) const;
    void choose(const TowerItemPtr& tower);
    void showChosenCount();

    std::shared_ptr<LumHost::UI::ButtonElement> backBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> unequipAllBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> autoPickBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> battleBtn_ = LumHost::UI::ButtonElement::create();
    SortButtons sort_;
    std::shared_ptr<CardList> towerList_ = CardList::create();
    LumEngine::observable::MutableSeqPtr<SelectTowerItem> towerSeq_ =
        LumEngine::observable::MutableSeq<SelectTowerItem>::create();

    Sorting sortingMethod_ = Sorting::DPSDOWN;
    std::int32_t maxUnitCount_ = 0;
    bool displaySelectedFirst_ = false;
    // In the order chosen: the answer keeps it.
    TowerList towerSet_;
    TowerList showSet_;
    std::vector<SelectTowerItem> selectTowerSortedList_;
    std::optional<LumEngine::concurrent::Promise<TowerList>> promise_;
};

}  // namespace Brask::Quarvel
