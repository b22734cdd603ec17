#pragma once

#include <memory>

#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/ScrollRectElement.h"
#include "framework/ui/list/UISequence.h"
#include "game/services/achievement/AchievementItemUI.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The achievement popup ("achievement_popup_panel"): the records with a tier
// left to claim, claimable rows first, then by type name from Z to A, kept
// in step with the records ("achievementScroll.achievementList"); "claimAllButton"
// claims every reached tier and shows their rewards in one queue;
// "cancelButton" closes. The mine's camera holds still while it is open.
// Main thread only.
class AchievementUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<AchievementUIPanel>;

public:
    using ItemList = LumHost::UI::UISequence<AchievementItemUI>;

    explicit AchievementUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<AchievementUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    void showPanel() override;
    void hidePanel() override;
    void cleanUp() override {}

    // "claimAllButton" is interactable while the first row can be claimed.
    void UpdateClaimAllButton();
    // Claims the first row while it can be claimed, at most as many times as
    // there are unclaimed tiers, then shows the received items once.
    void claimAllButtonClicked();
    // The received-items queue, unless claim-all is running.
    void showReceiveItemsQueue();

    [[nodiscard]] bool collecting() const noexcept { return collecting_; }
    [[nodiscard]] const std::shared_ptr<ItemList>& achievementList() const noexcept { return achievementList_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& claimAllAchievementBtn() const noexcept {
        return claimAllAchievementBtn_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& cancelBtn() const noexcept { return cancelBtn_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ScrollRectElement>& achievementScroll() const noexcept {
        return achievementScroll_;
    }

private:
    void mount(const std::shared_ptr<AchievementUIPanel>& self);

    std::shared_ptr<LumHost::UI::ButtonElement> cancelBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ScrollRectElement> achievementScroll_ = LumHost::UI::ScrollRectElement::create();
    std::shared_ptr<ItemList> achievementList_ = ItemList::create();
    std::shared_ptr<LumHost::UI::ButtonElement> claimAllAchievementBtn_ = LumHost::UI::ButtonElement::create();
    bool collecting_ = false;
};

// The popup's rows: a derived view of the achievement records, each row
// calling onClaimed after its claim.
[[nodiscard]] LumEngine::observable::SeqPtr<std::shared_ptr<AchievementItemUI>> achievementRows(
    LumEngine::concurrent::Procedure<> onClaimed);

}  // namespace Brask::Quarvel
