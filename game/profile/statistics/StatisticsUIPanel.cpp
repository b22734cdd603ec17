/*
 * Fills the statistics popup with player-wide figures and one row per unlocked world. Showing it
 * first triggers a fresh recount in the shared helper, then copies the results into observable
 * properties, and only then opens the popup. The figures are a snapshot: later changes in the game
 * appear at the next showing.
 */
#include "game/profile/statistics/StatisticsUIPanel.h"

#include <cstdint>
#include <vector>

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/ProfileNeighbours.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/statistics/StatisticsHelper.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/data/rows/WorldInfo.h"
#include "game/shell/numbers/BigIntHelper.h"

namespace Brask::Quarvel {

// The row copies everything it needs as display text, so it keeps no tie to the stat passed in.
StatisticsUIPanel::WorldStatisticsUIItem::WorldStatisticsUIItem(const WorldStat& stat) {
    set("title", stat.worldID);
    set("level_count", std::to_string(stat.totalLevelCount));
    set("active_level_count", std::to_string(stat.activeLevelCount));
    set("idle_level_count", std::to_string(stat.idleLevelCount()));
    set("idle_cash", stat.idleIncome.toString());
    set("income_factor", BigIntHelper::toDisplayString(stat.incomeFactor));
}

StatisticsUIPanel::StatisticsUIPanel(Token) {}

const std::shared_ptr<StatisticsUIPanel>& StatisticsUIPanel::instance() {
    return LazySingleton<StatisticsUIPanel, std::shared_ptr<StatisticsUIPanel>>::get([] {
        auto panel = std::make_shared<StatisticsUIPanel>(Token{});
        // Mounting needs a `weak_ptr` to the panel, which exists only once `make_shared` has
        // returned, so the constructor cannot do it.
        panel->mount(panel);
        return panel;
    });
}

void StatisticsUIPanel::resetForTests() { LazySingleton<StatisticsUIPanel, std::shared_ptr<StatisticsUIPanel>>::reset(); }

void StatisticsUIPanel::mount(const std::shared_ptr<StatisticsUIPanel>& self) {
    // The panel holds the button and the button holds this handler; a strong pointer in the
    // capture would form a cycle that keeps the panel alive after its singleton is reset.
    const std::weak_ptr<StatisticsUIPanel> weak = self;
    cancel_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->cleanUpAndHide();
    });
    using LumEngine::observable::Observable::attachSubMap;
    detachCancel_ = attachSubMap(self, cancel_, std::string("cancelbutton"));
    detachWorldStatList_ = attachSubMap(self, worldStatList_, std::string("world_stat_list"));
}

void StatisticsUIPanel::showPanel() {
    StatisticsHelper& counts = StatisticsHelper::instance();
    // Must run before any count is read below, since the helper only holds the results of its last
    // recount.
    counts.getStatistics();
    UserProfileController& profile = UserProfileController::instance();
    // Net worth is cash spent plus cash in hand, so buying something leaves it unchanged if the
    // price is added to the spent total: 300 spent and 200 held shows 500.
    const ProfileNeighbours& neighbours = ProfileNeighbours::instance();
    set("net_worth",
        BigIntHelper::toDisplayString(profile.statistics->content()->spentCash + profile.getCurrencyMoney(CurrencyType::Soft)));
    set("idle_cash", neighbours.allWorldIdleCashRate().toString());
    set("tower_count", static_cast<std::int32_t>(InventoryController::instance().towerSeq->count()));
    set("unique_tower_count", counts.uniqueTowerCount);
    set("level_count", std::to_string(counts.totalFloorCount));
    set("active_level_count", std::to_string(counts.activeFloorCount));
    set("idle_level_count", std::to_string(counts.idleFloorCount()));

    std::vector<std::shared_ptr<WorldStatisticsUIItem>> rows;
    for (const auto& world : WorldInfoManager::instance()->allValues()) {
        // Locked worlds get no row, yet the totals above cover every world of the table, so the
        // rows need not add up to them.
        if (!profile.GetWorldUnlocked(world->worldID)) continue;
        // Both `at` calls rely on the recount having seeded an entry for each world of this same
        // table. A world without an idle cash figure shows zero.
        const WorldStat stat{world->worldID, counts.totalFloorDict.at(world->worldID),
                             counts.activeFloorDict.at(world->worldID),
                             neighbours.idleCashOfWorld(world->worldID).value_or(BigIntFloat::Zero()),
                             world->monsterRewardMultiplier};
        rows.push_back(std::make_shared<WorldStatisticsUIItem>(stat));
    }
    // Replaces the rows of the previous showing, and does so before the base class opens the
    // popup.
    worldStatList_->setSequence(rows);
    PopupPanelElement::showPanel();
}

}  // namespace Brask::Quarvel
