#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/foundation/scheduler/TaskCancelAction.h"
#include "framework/observable/MutableSeq.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/ScrollRectElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/list/UISequence.h"
#include "game/services/shop/items/BoostIAPItemUI.h"
#include "game/services/shop/items/BundleIAPItemUI.h"
#include "game/services/shop/items/ChestIAPItemUI.h"
#include "game/services/shop/items/DailyRewardButtonElement.h"
#include "game/services/shop/items/IAPItemUI.h"
#include "game/services/shop/items/InstantCashIAPItemUI.h"
#include "game/services/shop/items/MissionAidIAPItemUI.h"
#include "game/services/shop/items/SubscriptionIAPItemUI.h"
#include "game/services/shop/items/SuperCashIAPItemUI.h"
#include "game/services/shop/items/TowerIAPItemUI.h"
#include "game/shell/data/RowLookup.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The shop ("IAP_panel"): under "ScrollView" the sections "Bundle",
// "SuperCash", "MissionAid", "DailyReward" (the buttons
// "standardDailyReward" and "premiumDailyReward"), "Subscription", "Boosts",
// "InstantCash" and "Chest", each listing its category's shop rows in
// "<section>List" as item views, the store's "Warning", the hidden
// "Restore" and the button "arrowDown"; "cancel" leaves. The sections that
// need the store hide while it is not ready; bundles leave the list once
// bought. Lives for the program. Main thread only.
class ShopUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<ShopUIPanel>;

public:
    using Rows = LumEngine::observable::MutableSeq<IapInfo>;
    using ItemList = LumHost::UI::UISequence<IAPItemUI>;

    explicit ShopUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<ShopUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // The sections by the store's readiness, then the panel.
    void showPanel() override;
    // showPanel, then two frames later the page at yPos (1 the top, 0 the bottom).
    void showPanel(float yPos);
    // The bundles not bought yet, the subscription and mission-aid views
    // and their sections.
    void Refresh();
    // The rows the shop lists, into the lists (the bundles come with `Refresh`).
    void FetchInfo();
    // The state's back action.
    void OnCancelBtnClicked();
    void OnDownArrowButtonClicked();

    [[nodiscard]] const std::shared_ptr<Rows>& bundleSeq() const noexcept { return bundleSeq_; }
    [[nodiscard]] const std::shared_ptr<Rows>& superCashSeq() const noexcept { return superCashSeq_; }
    [[nodiscard]] const std::shared_ptr<Rows>& missionAidSeq() const noexcept { return missionAidSeq_; }
    [[nodiscard]] const std::shared_ptr<Rows>& subscriptionSeq() const noexcept { return subscriptionSeq_; }
    [[nodiscard]] const std::shared_ptr<Rows>& boostsSeq() const noexcept { return boostsSeq_; }
    [[nodiscard]] const std::shared_ptr<Rows>& instantCashSeq() const noexcept { return instantCashSeq_; }
    [[nodiscard]] const std::shared_ptr<Rows>& chestSeq() const noexcept { return chestSeq_; }
    // The listed rows by category.
    [[nodiscard]] const RowLookup<IAPUICategory, IapInfo>& lookup() const noexcept { return lookup_; }

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ScrollRectElement>& scrollView() const noexcept { return scrollView_; }
    // The section of a key of the scroll view ("Bundle", "Warning", ...).
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UIElement>& section(const std::string& name) const;
    [[nodiscard]] const std::shared_ptr<ItemList>& bundleList() const noexcept { return bundleList_; }
    [[nodiscard]] const std::shared_ptr<ItemList>& subscriptionList() const noexcept { return subscriptionList_; }
    [[nodiscard]] const std::shared_ptr<ItemList>& missionAidList() const noexcept { return missionAidList_; }
    [[nodiscard]] const std::shared_ptr<DailyRewardButtonElement>& standardDailyReward() const noexcept {
        return standardDailyReward_;
    }
    [[nodiscard]] const std::shared_ptr<DailyRewardButtonElement>& premiumDailyReward() const noexcept {
        return premiumDailyReward_;
    }

private:
    struct Section {
        std::string name;
        std::shared_ptr<LumHost::UI::UIElement> element;
    };

    void mount(const std::shared_ptr<ShopUIPanel>& self);
    // The section, and its list under "<name>List" when views is given.
    void addSection(const std::string& name, const std::shared_ptr<ItemList>& views);
    void setShown(const std::string& name, bool shown) const { section(name)->setEnabled(shown); }
    [[nodiscard]] bool anyShown(const ItemList& views) const;

    std::shared_ptr<Rows> bundleSeq_ = Rows::create();
    std::shared_ptr<Rows> superCashSeq_ = Rows::create();
    std::shared_ptr<Rows> missionAidSeq_ = Rows::create();
    std::shared_ptr<Rows> subscriptionSeq_ = Rows::create();
    std::shared_ptr<Rows> boostsSeq_ = Rows::create();
    std::shared_ptr<Rows> instantCashSeq_ = Rows::create();
    std::shared_ptr<Rows> chestSeq_ = Rows::create();
    RowLookup<IAPUICategory, IapInfo> lookup_;

    std::shared_ptr<LumHost::UI::ButtonElement> cancel_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ScrollRectElement> scrollView_ = LumHost::UI::ScrollRectElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> arrowDown_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> restore_ = LumHost::UI::ButtonElement::create();
    std::vector<Section> sections_;
    std::shared_ptr<ItemList> bundleList_;
    std::shared_ptr<ItemList> superCashList_;
    std::shared_ptr<ItemList> missionAidList_;
    std::shared_ptr<ItemList> subscriptionList_;
    std::shared_ptr<ItemList> boostsList_;
    std::shared_ptr<ItemList> instantCashList_;
    std::shared_ptr<ItemList> chestList_;
    std::shared_ptr<DailyRewardButtonElement> standardDailyReward_;
    std::shared_ptr<DailyRewardButtonElement> premiumDailyReward_;
    LumEngine::concurrent::RegistrationPtr purchaseReg_;
    LumEngine::scheduler::TaskCancelAction scrollTask_;
};

// A live list of item views over rows: make builds the view of each row
// added (its own unit).
[[nodiscard]] std::shared_ptr<ShopUIPanel::ItemList> shopItemListOf(
    const std::shared_ptr<ShopUIPanel::Rows>& rows, std::function<IAPItemUIPtr(const IapInfo&)> make);

}  // namespace Brask::Quarvel
