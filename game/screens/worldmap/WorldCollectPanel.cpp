/*
 * Builds the collect panel and runs its two rewarded-ad buttons. create() makes the panel and
 * passes it to mount(), which attaches the children, binds the rows to the profile and wires the
 * clicks, leaving the panel hidden. The rows appear by themselves, but their text does not: the
 * map pushes it in through updateUI.
 */
#include "game/screens/worldmap/WorldCollectPanel.h"

#include <vector>

#include "framework/observable/CVRange.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/idle/IdleCashController.h"
#include "game/mine/root/QuarvelController.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/ads/RewardedAd.h"

namespace Brask::Quarvel {

std::shared_ptr<WorldCollectPanel> WorldCollectPanel::create() {
    auto panel = std::make_shared<WorldCollectPanel>();
    panel->mount(panel);
    return panel;
}

void WorldCollectPanel::mount(const std::shared_ptr<WorldCollectPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    // Kept weak so that the panel does not own itself; watchToBoost() needs it for a callback that
    // may run after the panel is gone.
    self_ = self;
    mountCloseButtons(self);
    (void)attachSubMap(self, collectBtn, std::string("collectBtn"));
    (void)attachSubMap(self, btn_boost, std::string("btn_boost"));
    (void)attachSubMap(self, mineList, std::string("mineList"));
    btn_boost->setCurrentState(ButtonState::normal);
    showUnlockedWorlds(*mineList);
    const std::weak_ptr<WorldCollectPanel> weak = self;
    collectBtn->setLeftClick([weak] {
        if (const auto panel = weak.lock()) panel->watchToCollect();
    });
    btn_boost->setLeftClick([weak] {
        if (const auto panel = weak.lock()) panel->watchToBoost();
    });
    setEnabled(false);
}

void WorldCollectPanel::ShowPanel() {
    // The day's uses are read only here, so the button's look is as old as the last ShowPanel().
    const bool usesLeft = UserProfileController::instance().getDailyLimitRemaining(DailyLimitType::AdBoost_watchAd) > 0;
    btn_boost->setCurrentState(usesLeft ? ButtonState::normal : ButtonState::grey);
    WorldMapSidePanel::ShowPanel();
}

void WorldCollectPanel::updateUI(const std::string& mapID, const std::string& text) {
    // A world without a row, such as a locked one, matches nothing and the call has no effect.
    mineList->forEach([&mapID, &text](const std::shared_ptr<WorldCollectItem>& row) {
        if (row->mapID == mapID) row->set("value", text);
    });
}

void WorldCollectPanel::collectOtherWorlds() {
    auto& profile = UserProfileController::instance();
    const std::string current = QuarvelController::mapID();
    // Collecting replaces the records: the ids are taken first.
    std::vector<std::string> others;
    for (const RecordPtr<WorldRecord>& world : LumEngine::observable::Observable::asEnumerable(*profile.worldRecordSet->values()))
        if (world->unlocked && world->mapID != current) others.push_back(world->mapID);
    for (const auto& mapID : others) IdleCashController::instance().CollectIdleCash(mapID, true);
}

// The callback captures no panel, so the payout does not depend on the panel still being there.
void WorldCollectPanel::watchToCollect() { showRewardedAd("World - Double Idle Cash", [] { collectOtherWorlds(); }); }

void WorldCollectPanel::watchToBoost() {
    const std::weak_ptr<WorldCollectPanel> weak = self_;
    showRewardedAd("World - Ad Boost", [weak] {
        // The boost is granted before the panel is looked up, so it counts even when the panel is
        // gone; ShowPanel() then rereads the remaining uses.
        UserProfileController::instance().GiveAdBoost();
        if (const auto panel = weak.lock()) panel->ShowPanel();
    });
}

}  // namespace Brask::Quarvel
