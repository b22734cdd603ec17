/*
 * Builds the shop page and keeps it in step with the table, the purchases and the store. mount
 * binds a row sequence per category to a list of views and hangs the lists in named sections;
 * FetchInfo then fills the sequences. Bundles take a detour: FetchInfo leaves them in lookup_, and
 * Refresh moves the unsold ones into their sequence. Refresh runs when the purchase record changes
 * or the store becomes ready, while showPanel only decides which sections are visible.
 */
#include "game/services/shop/ShopUIPanel.h"

#include <algorithm>
#include <vector>
#include <string>

#include "framework/foundation/LumException.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/boost/AddedOrUpdated.h"
#include "game/profile/UserProfileController.h"
#include "game/services/shop/IAPController.h"
#include "game/services/shop/ShopState.h"

namespace Brask::Quarvel {

namespace {

bool ready() { return IAPController::instance().IsInitialized(); }

// A list's view maker for views of type View.
template <class View>
std::function<IAPItemUIPtr(const IapInfo&)> viewsOf() {
    return [](const IapInfo& row) -> IAPItemUIPtr { return IAPItemUI::make<View>(row); };
}

}  // namespace

void ShopUIPanel::mount(const std::shared_ptr<ShopUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps stay mounted for the program's life.
    (void)attachSubMap(self, cancel_, std::string("cancel"));
    (void)attachSubMap(self, scrollView_, std::string("ScrollView"));
    (void)attachSubMap(scrollView_, arrowDown_, std::string("arrowDown"));
    // The lists are made over sequences that are still empty; their views appear once rows are put
    // in. They must exist before addSection attaches them.
    bundleList_ = shopItemListOf(bundleSeq_, viewsOf<BundleIAPItemUI>());
    superCashList_ = shopItemListOf(superCashSeq_, viewsOf<SuperCashIAPItemUI>());
    missionAidList_ = shopItemListOf(missionAidSeq_, viewsOf<MissionAidIAPItemUI>());
    subscriptionList_ = shopItemListOf(subscriptionSeq_, viewsOf<SubscriptionIAPItemUI>());
    boostsList_ = shopItemListOf(boostsSeq_, viewsOf<BoostIAPItemUI>());
    instantCashList_ = shopItemListOf(instantCashSeq_, viewsOf<InstantCashIAPItemUI>());
    chestList_ = shopItemListOf(chestSeq_, viewsOf<ChestIAPItemUI>());
    addSection("Warning", nullptr);
    addSection("Bundle", bundleList_);
    addSection("SuperCash", superCashList_);
    addSection("MissionAid", missionAidList_);
    addSection("DailyReward", nullptr);
    addSection("Subscription", subscriptionList_);
    addSection("Boosts", boostsList_);
    addSection("InstantCash", instantCashList_);
    addSection("Chest", chestList_);
    addSection("Restore", nullptr);
    standardDailyReward_ = DailyRewardButtonElement::create(DailyRewardType::StandardDailyReward);
    premiumDailyReward_ = DailyRewardButtonElement::create(DailyRewardType::PremiumDailyReward);
    (void)attachSubMap(section("DailyReward"), standardDailyReward_, std::string("standardDailyReward"));
    (void)attachSubMap(section("DailyReward"), premiumDailyReward_, std::string("premiumDailyReward"));
    (void)attachSubMap(section("Restore"), restore_, std::string("btn"));

    // The model lives as long as the program: its callbacks and subscriptions may hold it by reference.
    cancel_->setLeftClick([this] { OnCancelBtnClicked(); });
    arrowDown_->setLeftClick([this] { OnDownArrowButtonClicked(); });
    restore_->setLeftClick([] { IAPController::instance().RestorePurchase(); });
    setShown("Restore", false);

    // Needs the lists and sections above, and must precede the registrations below: Refresh reads
    // lookup_, and registerOnInitialized runs its action at once if the store is already set up.
    FetchInfo();
    purchaseReg_ = onAddedOrUpdated(*UserProfileController::instance().purchaseRecordSeq,
                                    LumEngine::concurrent::Procedure<>([this] { Refresh(); }));
    // The store's controller can outlive a model made again in tests.
    IAPController::instance().registerOnInitialized([weak = std::weak_ptr<ShopUIPanel>(self)] {
        if (const auto panel = weak.lock()) panel->Refresh();
    });
}

void ShopUIPanel::addSection(const std::string& name, const std::shared_ptr<ItemList>& views) {
    using LumEngine::observable::Observable::attachSubMap;
    auto element = LumHost::UI::UIElement::create();
    (void)attachSubMap(scrollView_, element, name);
    // The list's key repeats the section's name, so "Bundle" holds "BundleList". Sections without
    // rows pass null and get no list.
    if (views) (void)attachSubMap(element, views, name + "List");
    sections_.push_back({name, std::move(element)});
}

const std::shared_ptr<LumHost::UI::UIElement>& ShopUIPanel::section(const std::string& name) const {
    const auto found =
        std::find_if(sections_.begin(), sections_.end(), [&name](const Section& s) { return s.name == name; });
    // setShown comes through here as well, so a misspelled section name throws instead of being
    // ignored.
    if (found == sections_.end()) throw LumEngine::KeyNotFoundException("No shop section " + name);
    return found->element;
}

// Asks the views' own enabled flags, not the row count: a list whose views are all disabled, or an
// empty one, gives false.
bool ShopUIPanel::anyShown(const ItemList& views) const {
    for (const IAPItemUIPtr& view : views.elements()) {
        if (view->enabled()) return true;
    }
    return false;
}

void ShopUIPanel::FetchInfo() {
    const IapInfoManager& table = *IapInfoManager::instance();
    std::vector<IapInfo> rows;
    // Invasion-token rows are not gathered, so this page never lists them.
    for (const IAPCostType cost : {IAPCostType::USD, IAPCostType::HardCurrency}) {
        for (const IapInfoManager::Row& row : table.lookup()[cost]) {
            if (row && row->showByShop) rows.push_back(*row);
        }
    }
    // Stable, so rows with equal index keep the order they were gathered in, store rows first. A
    // USD row of index 2 and hard-currency rows of index 1 and 2 come out as hard 1, USD 2, hard
    // 2.
    std::stable_sort(rows.begin(), rows.end(), [](const IapInfo& a, const IapInfo& b) { return a.index < b.index; });
    lookup_ = RowLookup<IAPUICategory, IapInfo>(rows, [](const IapInfo& row) { return row.UIcategory; });
    superCashSeq_->replaceWith(lookup_[IAPUICategory::HardCurrency]);
    boostsSeq_->replaceWith(lookup_[IAPUICategory::Boost]);
    chestSeq_->replaceWith(lookup_[IAPUICategory::Chest]);
    instantCashSeq_->replaceWith(lookup_[IAPUICategory::InstantCash]);
    subscriptionSeq_->replaceWith(lookup_[IAPUICategory::DailyDelivery]);
    missionAidSeq_->replaceWith(lookup_[IAPUICategory::MissionAid]);
}

void ShopUIPanel::Refresh() {
    const UserProfileController& profile = UserProfileController::instance();
    std::vector<IapInfo> unsold;
    for (const IapInfo& row : lookup_[IAPUICategory::Bundles]) {
        if (profile.GetIAPPurchasedTimes(row.productId) <= 0) unsold.push_back(row);
    }
    // Only the bundles that changed come and go, so the others keep their views.
    for (std::int32_t i = bundleSeq_->count() - 1; i >= 0; --i) {
        if (std::find(unsold.begin(), unsold.end(), bundleSeq_->get(i)) == unsold.end()) bundleSeq_->removeAt(i);
    }
    // What is left is a part of unsold in the same order, so one forward pass fills the gaps. With
    // A, C listed and A, B, C unsold, position 1 holds C, B is inserted there, and C then matches
    // at position 2.
    for (std::size_t i = 0; i < unsold.size(); ++i) {
        const auto at = static_cast<std::int32_t>(i);
        if (at >= bundleSeq_->count() || !(bundleSeq_->get(at) == unsold[i])) bundleSeq_->insert(at, unsold[i]);
    }
    setShown("Bundle", ready() && bundleSeq_->count() > 0);

    // The views are updated before anyShown reads their enabled flags, here and for mission aid;
    // the other order would judge the sections by old content.
    subscriptionList_->forEach([](const IAPItemUIPtr& view) { view->SetContent(); });
    setShown("Subscription", anyShown(*subscriptionList_));

    // The cast holds because mount builds this list with MissionAidIAPItemUI views only.
    missionAidList_->forEach(
        [](const IAPItemUIPtr& view) { std::static_pointer_cast<MissionAidIAPItemUI>(view)->Refresh(); });
    setShown("MissionAid", ready() && anyShown(*missionAidList_));
}

// Readiness also depends on the internet being reachable, so visibility is worked out anew at each
// opening.
void ShopUIPanel::showPanel() {
    setShown("Warning", !ready());
    setShown("SuperCash", ready());
    setShown("Bundle", ready() && bundleSeq_->count() > 0);
    setShown("Subscription", ready() || anyShown(*subscriptionList_));
    setShown("MissionAid", ready() && anyShown(*missionAidList_));
    UIPanelElement::showPanel();
}

void ShopUIPanel::showPanel(float yPos) {
    showPanel();
    // Cancels a scroll still waiting from an earlier opening, which could otherwise move the page
    // to its old yPos.
    scrollTask_.dispatch();
    scrollTask_ = LumEngine::scheduler::SchedulerFactory::getScheduler()->addFrameNumberSchedule(
        2, [scroll = std::weak_ptr<LumHost::UI::ScrollRectElement>(scrollView_), yPos] {
            if (const auto view = scroll.lock()) view->setVerticalPosition(yPos);
        });
}

void ShopUIPanel::OnCancelBtnClicked() {
    if (const auto state = ShopState::instance()) state->PhysicalBackButton();
}

void ShopUIPanel::OnDownArrowButtonClicked() { scrollView_->scrollToBottom(); }

}  // namespace Brask::Quarvel
