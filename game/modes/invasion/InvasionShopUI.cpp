/*
 * Builds the token shop and fills its three lists from the product table. mount ties each list to
 * a row sequence, and FetchInfo later adds the rows, which then appear as items.
 */
#include "game/modes/invasion/InvasionShopUI.h"

#include <algorithm>
#include <string>

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/modes/invasion/InvasionUIPanel.h"

namespace Brask::Quarvel {

std::shared_ptr<InvasionShopUI> InvasionShopUI::create() {
    auto view = std::make_shared<InvasionShopUI>();
    view->mount(view);
    view->FetchInfo();
    return view;
}

void InvasionShopUI::mount(const std::shared_ptr<InvasionShopUI>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, cancelBtn_, std::string("cancel"));
    (void)attachSubMap(self, scrollsView_, std::string("ScrollView"));
    (void)attachSubMap(scrollsView_, boostsArea_, std::string("Boosts"));
    (void)attachSubMap(scrollsView_, chestArea_, std::string("Chest"));
    (void)attachSubMap(scrollsView_, towerArea_, std::string("Tower"));
    // The item lists start out null, so they must be made before they are attached below.
    boostsUISeq_ = invasionShopItemList(boostsSeq_);
    chestUISeq_ = invasionShopItemList(chestSeq_);
    towerUISeq_ = invasionShopItemList(towerSeq_);
    (void)attachSubMap(boostsArea_, boostsUISeq_, std::string("BoostsList"));
    (void)attachSubMap(chestArea_, chestUISeq_, std::string("ChestList"));
    (void)attachSubMap(towerArea_, towerUISeq_, std::string("towerList"));
    // The screen is made before any click can reach it.
    cancelBtn_->setLeftClick([] { InvasionUIPanel::instance()->BackButton(); });
}

void InvasionShopUI::FetchInfo() {
    const auto& byCost = IapInfoManager::instance()->lookup();
    // Returning before fetched_ is set lets a later call try again once the table has token
    // products.
    if (fetched_ || !byCost.contains(IAPCostType::InvasionToken)) return;
    fetched_ = true;
    std::vector<IapInfo> rows;
    for (const IapInfoManager::Row& row : byCost[IAPCostType::InvasionToken]) {
        if (row && row->showByShop) rows.push_back(*row);
    }
    // Sorting before the split puts each group in index order; rows with equal indexes keep their
    // table order.
    std::ranges::stable_sort(rows, {}, &IapInfo::index);
    lookup_.clear();
    for (IapInfo& row : rows) lookup_[row.rewardType].push_back(std::move(row));
    const auto fill = [this](IAPRewardType type, const RowSeq& seq) {
        // A reward type without products leaves its sequence empty.
        if (const auto found = lookup_.find(type); found != lookup_.end()) seq->addRange(found->second);
    };
    fill(IAPRewardType::boost, boostsSeq_);
    fill(IAPRewardType::chest, chestSeq_);
    fill(IAPRewardType::tower, towerSeq_);
}

}  // namespace Brask::Quarvel
