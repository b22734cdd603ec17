/*
 * Assembles the expedition screen from its parts and chooses which of its three views is visible.
 * The choice is derived afresh from the profile's active record and the synchronized clock, so
 * checkExpeditionState can be called at any moment: on showing, at time-up and after a speed-up.
 * Clicks that change an expedition go to ExpeditionController, which edits the profile; the panel
 * then reads the outcome back from there instead of keeping a copy.
 */
#include "game/screens/expedition/ExpeditionUIPanel.h"

#include <cctype>
#include <exception>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/UserProfileController.h"
#include "game/screens/expedition/ExpeditionController.h"
#include "game/screens/expedition/ExpeditionState.h"
#include "game/shell/ads/RewardedAd.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/time/CountdownFormat.h"
#include "platform/Debug.h"
#include "platform/TimeSpan.h"

namespace Brask::Quarvel {

namespace {

UserProfileController& profile() { return UserProfileController::instance(); }

// The timer runs a hair past the end, so its time-up finds the expedition ended.
constexpr std::int64_t kTimerMarginTicks = 500;

}  // namespace

void ExpeditionUIPanel::mount(const std::shared_ptr<ExpeditionUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    const auto mountAt = [](const LumEngine::observable::MutablePropertyMapPtr& parent,
                            const LumEngine::observable::PropertyMapPtr& child, const char* key) {
        (void)attachSubMap(parent, child, std::string(key));
    };
    // The sub-maps stay mounted for the program's life.
    mountAt(self, back_, "backButton");
    mountAt(self, re_, "re");
    mountAt(self, spaceship_, "result_spaceship");
    mountAt(self, controller_, "expeditionController");
    mountAt(controller_, select_, "selectExpedition");
    mountAt(select_, list_, "expeditionList");
    mountAt(controller_, ongoing_, "ongoingExpedition");
    mountAt(ongoing_, timer_, "expeditionTimer");
    // The reward list and rarity keys are used again under the ended view. Each parent is a map of
    // its own, so the two views keep separate parts.
    mountAt(ongoing_, ongoingRewards_, "expeditionRewardUIList");
    mountAt(ongoing_, ongoingRarity_, "rarityController");
    mountAt(ongoing_, speedUp_, "btn_speed_up");
    mountAt(controller_, ended_, "endedExpedition");
    mountAt(ended_, collect_, "collectBtn");
    mountAt(ended_, endedRewards_, "expeditionRewardUIList");
    mountAt(ended_, endedRarity_, "rarityController");
    // Both descriptions start empty, as no rarity is known until an expedition is active.
    ongoing_->set("expeditionDescription", std::string());
    ended_->set("expeditionDescription", std::string());
    controller_->setCurrentState(ExpeditionUIState::selectExpedition);
    showExpeditionItems(*list_);

    back_->setLeftClick([] {
        // Takes the same route as the physical back button; without a state instance the click
        // does nothing.
        if (const auto state = ExpeditionState::instance()) state->PhysicalBackButton();
    });
    re_->setLeftClick([] { ExpeditionController::instance().RequestRefreshExpedition(); });
    // The model lives as long as the program: its callbacks and subscription may hold it by reference.
    speedUp_->setLeftClick([this] { OnSpeedUpClicked(); });
    collect_->setLeftClick([this] { OnCollectClicked(); });
    timer_->setTimerFormatter(&ExpeditionUIPanel::timerFormat);
    // Both views of the countdown may report its end: checking again is harmless.
    timer_->setTimeUpCallback([this] { checkExpeditionState(); });
    // A change to any daily limit lands here. The callback ignores its arguments and reads the
    // redraw entry again, so it needs no filter by type.
    onDailyLimitReg = LumEngine::observable::BulkChangeExtension::registerNewValue<DailyLimitType, std::int32_t>(
        *profile().dailyLimitMap, [this](DailyLimitType, std::int32_t, std::int32_t) { showRefreshCount(); });
    // Fills the count at mounting, without waiting for a limit to change.
    showRefreshCount();
}

void ExpeditionUIPanel::showRefreshCount() {
    std::int32_t remaining = 0;
    // Before the tables load the allowance has no entry yet.
    (void)profile().dailyLimitMap->tryGetValue(DailyLimitType::Expedition_resetList, remaining);
    re_->set("refreshCount", remaining);
}

std::string ExpeditionUIPanel::timerFormat(const Platform::TimeSpan& remaining) {
    return countdownFormatWithDays(remaining);
}

std::string ExpeditionUIPanel::description(ExpeditionRarity rarity) {
    std::string name = LumEngine::enumName(rarity);
    // The key needs a capital after the underscore: a name "abc" gives
    // "ExpeditionsUI_Abc_Description". The cast to unsigned char matters because toupper is
    // undefined for negative char values.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return LumEngine::datastructure::LocalizationKey("ExpeditionsUI_" + name + "_Description").localized();
}

void ExpeditionUIPanel::showPanel() {
    UIPanelElement::showPanel();
    checkExpeditionState();
}

void ExpeditionUIPanel::checkExpeditionState() {
    const RecordPtr<ExpeditionRecord> active = profile().GetActiveExpedition();
    if (!active) {
        controller_->setCurrentState(ExpeditionUIState::selectExpedition);
        return;
    }
    const Platform::DateTime now = SynchronizedTime::now();
    // An end equal to the present moment already counts as ended.
    if (active->endTime() > now) {
        controller_->setCurrentState(ExpeditionUIState::ongoingExpedition);
        spaceship_->setTimeScale(1.0F);
        // If the countdown finished early, the check it triggers would land in this branch again
        // and restart the timer instead of opening the ended view.
        const Platform::TimeSpan left = active->endTime() - now + Platform::TimeSpan(kTimerMarginTicks);
        timer_->start(left.totalSeconds());
        ongoingRarity_->setCurrentState(active->rarity);
        ongoing_->set("expeditionDescription", description(active->rarity));
        // Rewards are drawn only after the end, so a running expedition can show how many there
        // will be but not which.
        ongoingRewards_->setSequence(emptyRewardLines(active->rewardCount));
        return;
    }
    // Runs at every check of an ended expedition; completeExpedition keeps rewards that are
    // already drawn, so showing the screen again does not reroll them. A failed draw is caught so
    // that the ended view still opens.
    try {
        ExpeditionController::instance().completeExpedition();
    } catch (const LumEngine::LumException& error) {
        Platform::Debug::logError(std::string("The expedition's rewards cannot be drawn: ") + error.what());
    }
    controller_->setCurrentState(ExpeditionUIState::endedExpedition);
    spaceship_->setTimeScale(0.0F);
    // Fetched again because the controller replaces records by edited copies: the pointer taken at
    // the top may still be the one without rewards.
    showEnded(*profile().GetActiveExpedition());
}

void ExpeditionUIPanel::showEnded(const ExpeditionRecord& expedition) {
    std::vector<std::shared_ptr<RewardItemUI>> lines;
    for (const std::string& text : expedition.rewards) {
        // The try sits inside the loop, so a text that does not read loses only its own line.
        // Collecting is stricter: there one bad text stops the whole grant.
        try {
            const ExpeditionController::Reward reward = ExpeditionController::parseExpeditionRewardString(text);
            lines.push_back(RewardItemUI::create(reward.type, reward.amount, reward.id));
        } catch (const LumEngine::LumException& error) {
            Platform::Debug::logError(std::string("An expedition reward cannot be shown: ") + error.what());
        }
    }
    endedRewards_->setSequence(lines);
    endedRarity_->setCurrentState(expedition.rarity);
    ended_->set("expeditionDescription", description(expedition.rarity));
}

void ExpeditionUIPanel::OnSpeedUpClicked() {
    DevStateMachine::instance().goToState(TzState::Quarvel_Expedition);
    showRewardedAd(kSpeedUpPlacement, [] {
        // 120 minutes become 7200 seconds, at cost 0 so no hard currency is taken. The check that
        // follows restarts the countdown with the new end, or opens the ended view: with 5000
        // seconds left, the cut puts the end in the past.
        ExpeditionController::instance().speedupExpedition(watchAdReduceTimeMins * 60, 0);
        ExpeditionUIPanel::instance()->checkExpeditionState();
    });
}

void ExpeditionUIPanel::OnCollectClicked() {
    // A refused collection leaves the expedition active, so showing the panel again returns to the
    // ended view; a successful one leaves none active and leads to the fresh list.
    ExpeditionController::instance().redeemExpedition();
    showPanel();
}

}  // namespace Brask::Quarvel
