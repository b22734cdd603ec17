/*
 * Runs the left bar: mount nests the buttons, wires their clicks and subscribes to TV, world,
 * daily-reward and arrow changes, and the handlers then switch buttons on and off. The TV
 * countdown passes from RefreshOnNewWorld, which arms tvCounting_ and starts the timer, to
 * onTVTimeUp, which disarms it and resets the TVs. Both watch seams of GameForScreens are called
 * during mount, so they must be installed before it.
 */
#include "game/screens/bars/LeftBarUIPanel.h"

#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/PanelParts.h"
#include "game/mine/boost/BoostCountdownFormat.h"
#include "game/mine/camera/CameraController.h"
#include "game/mine/camera/LeftBarArrows.h"
#include "game/profile/UserProfileController.h"
#include "game/screens/GameForScreens.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/flow/ShopStateParam.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

namespace {

// Where the daily-reward button opens the shop: its daily offers.
constexpr float kDailyRewardShopPosition = 0.45f;

}  // namespace

const std::shared_ptr<LeftBarUIPanel>& LeftBarUIPanel::instance() { return PanelSingleton<LeftBarUIPanel>::get(); }

void LeftBarUIPanel::resetForTests() { PanelSingleton<LeftBarUIPanel>::reset(); }

void LeftBarUIPanel::mount(const std::shared_ptr<LeftBarUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps stay mounted for the program's life.
    (void)attachSubMap(self, gachaBtn, std::string("gachaBtn"));
    (void)attachSubMap(gachaBtn, gachaExclaim, std::string("gachaExclaim"));
    (void)attachSubMap(self, tvBtn, std::string("tvBtn"));
    (void)attachSubMap(tvBtn, tvTime, std::string("tvTime"));
    (void)attachSubMap(self, dailyRewardBtn, std::string("dailyRewardBtn"));
    (void)attachSubMap(self, achievementBtn, std::string("achievementBtn"));
    (void)attachSubMap(self, upArrow, std::string("upArrow"));
    (void)attachSubMap(self, downArrow, std::string("downArrow"));
    // Off until RefreshOnNewWorld finds a TV for the world.
    tvBtn->setEnabled(false);
    tvTime->setTimerFormatter(boostCountdownFormatter());

    // The model lives as long as the program: its callbacks and subscriptions may hold it by reference.
    gachaBtn->setLeftClick([this] { OnGachaBtnClicked(); });
    // The seam is looked up at the click, not at mount, so the one installed at that moment is
    // used.
    tvBtn->setLeftClick([] { GameForScreens::instance().showTVPopup(); });
    dailyRewardBtn->setLeftClick([] {
        DevStateMachine::instance().goToState(TzState::Quarvel_Shop,
                                              std::make_shared<ShopStateParam>(kDailyRewardShopPosition));
    });
    achievementBtn->setLeftClick([] { GameForScreens::instance().showAchievementPopup(); });
    // Without a camera the click does nothing.
    upArrow->setLeftClick([] {
        if (const auto camera = CameraController::instance()) camera->GoToTop();
    });
    downArrow->setLeftClick([] {
        if (const auto camera = CameraController::instance()) camera->GoToBottom();
    });
    tvTime->setTimeUpCallback([this] { onTVTimeUp(); });

    GameForScreens& seams = GameForScreens::instance();
    // The watch reports each world's record, but the button stands for the current world only.
    // Another world's TV is read when the player moves there, through the subscription below.
    tvIconReg = seams.watchTV([this](const std::string& mapID) {
        if (pastBattleInitialization() && mapID == UserProfileController::instance().mapID()) RefreshOnNewWorld(mapID);
    });
    // Moving to another world changes no TV record, so the watch above would stay silent and the
    // button would keep showing the previous world's TV.
    mapIDReg = LumEngine::observable::BulkChangeExtension::registerNewValue<std::int32_t, std::string>(
        *UserProfileController::instance().mapIDSeq, [this](std::int32_t, const std::string& mapID, const std::string&) {
            if (pastResetUser()) RefreshOnNewWorld(mapID);
        });
    // The listener is told only that something changed, so it asks for the availability afresh.
    dailyRewardIconReg = seams.watchStandardDailyReward(
        [this] { dailyRewardBtn->setEnabled(GameForScreens::instance().standardDailyRewardAvailable()); });
    arrowsReg = LeftBarArrows::instance().onChange([this] { followArrows(); });
    // Sets the arrows to their present state without waiting for a first change.
    followArrows();
}

void LeftBarUIPanel::followArrows() {
    const LeftBarArrows& arrows = LeftBarArrows::instance();
    upArrow->setEnabled(arrows.IsUpArrowEnabled());
    downArrow->setEnabled(arrows.IsDownArrowEnabled());
}

void LeftBarUIPanel::showPanel() {
    UIPanelElement::showPanel();
    // Outside the tutorial the buttons keep the state they had. During it these three are switched
    // off on each show, while the gacha button and the arrows are left alone.
    if (!GameForShell::instance().tutorialActive()) return;
    achievementBtn->setEnabled(false);
    dailyRewardBtn->setEnabled(false);
    tvBtn->setEnabled(false);
}

void LeftBarUIPanel::OnEndTutorial() {
    // The daily reward comes back only if one is available, the achievements in any case.
    dailyRewardBtn->setEnabled(GameForScreens::instance().standardDailyRewardAvailable());
    achievementBtn->setEnabled(true);
}

void LeftBarUIPanel::RefreshOnNewWorld(const std::string& mapID) {
    const auto record = GameForScreens::instance().tvRecord(mapID);
    // A world without a record is treated like one whose record has no TV.
    const bool hasTV = record && record->hasTV;
    tvBtn->setEnabled(hasTV);
    // Past this point the record is known to exist, which the read of its end time relies on.
    if (!hasTV) return;
    // Armed before the timer starts, so a time-up raised during start, as for an end time already
    // past, would still be accepted.
    tvCounting_ = true;
    tvTime->start(SynchronizedTime::timeUntil(record->endTime).totalSeconds());
}

void LeftBarUIPanel::onTVTimeUp() {
    // Lets each armed countdown reset the TVs at most once.
    if (!tvCounting_) return;
    // Cleared before resetTV, because the reset may report TV changes that lead back to
    // RefreshOnNewWorld. Clearing it afterwards could disarm a countdown just started there.
    tvCounting_ = false;
    GameForScreens::instance().resetTV();
}

void LeftBarUIPanel::OnGachaBtnClicked() {
    // The limit is inclusive: at kLastGachaTutorialStep itself the button still works, and past it
    // the click is ignored.
    if (GameForShell::instance().tutorialStepId() > kLastGachaTutorialStep) return;
    DevStateMachine::instance().goToState(TzState::Quarvel_Gacha);
    // Sent after the state change is requested, and only for a click that was let through.
    QelEventManager::instance().triggerEvent(QelTutorialEventID::onGachaSelected);
}

}  // namespace Brask::Quarvel
