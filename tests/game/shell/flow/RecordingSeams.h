/*
 * Turns the game's callbacks into lines of text in one list, so a test can compare what happened
 * and in which order. Seams that must return a value, such as save or synchronizeServerTime, are
 * left for the test to fill in. Both panels are hooked as well, which puts their appearance in the
 * same sequence as the seam calls.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/ToText.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "game/shell/startup/LoadingUIPanel.h"

namespace ShellTest {

// Makes every seam without an answer write its name (and argument) into
// calls, and the loading panel and the wait popup what they show.
inline void recordSeams(Brask::Quarvel::GameForShell& game, std::vector<std::string>& calls) {
    // The returned lambda keeps a reference to calls and a bare pointer to the name. The list must
    // therefore outlive the seams, and names should be string literals.
    const auto note = [&calls](const char* name) { return [&calls, name] { calls.emplace_back(name); }; };
    // Flags are written as True or False, so pauseAutoSave(true) becomes "pauseAutoSave True".
    const auto noteFlag = [&calls](const char* name) {
        return [&calls, name](bool flag) { calls.push_back(std::string(name) + " " + LumEngine::toText(flag)); };
    };
    const auto noteText = [&calls](const char* name) {
        return [&calls, name](const std::string& text) { calls.push_back(std::string(name) + " " + text); };
    };
    game.saveLocal = note("saveLocal");
    game.pauseAutoSave = noteFlag("pauseAutoSave");
    game.terminateAutoSave = note("terminateAutoSave");
    game.resetAutoSaveTimer = note("resetAutoSaveTimer");
    game.setCloudSavePref = noteFlag("setCloudSavePref");
    game.clearSaveQueue = note("clearSaveQueue");
    game.resetLocalData = note("resetLocalData");
    game.loadFromLocalData = note("loadFromLocalData");
    game.clearMine = note("clearMine");
    // Recorded under the short name "camera", as showMenuBars is under "bars"; expectations must
    // use these names.
    game.setMainCameraActive = noteFlag("camera");
    game.setWorldLastCollected = noteText("setWorldLastCollected");
    game.terminateIdleCash = note("terminateIdleCash");
    game.checkNewSession = [&calls](Platform::TimeSpan away) {
        // The cast drops fractions of a second, so 302.7 s is written as 302.
        calls.push_back("checkNewSession " + LumEngine::toText(static_cast<std::int64_t>(away.totalSeconds())));
    };
    game.cancelInvasionDamage = note("cancelInvasionDamage");
    game.restartInvasionDamage = note("restartInvasionDamage");
    game.scheduleOfflineNotification = note("scheduleOfflineNotification");
    game.cancelAllNotifications = note("cancelAllNotifications");
    game.forceTutorialCleanUp = note("forceTutorialCleanUp");
    game.showMenuBars = noteFlag("bars");

    // The shell's own panels write what they show as they are shown.
    const auto& loading = Brask::Quarvel::LoadingUIPanel::instance();
    // Captures the raw pointer, because a shared one stored inside the panel's own callback would
    // keep the panel alive for good.
    loading->onEnable = [&calls, panel = loading.get()](bool shown) {
        // Hiding this panel leaves no entry, unlike the wait popup below, which records both
        // directions.
        if (shown) {
            calls.push_back("loadingPanel " + LumEngine::toText(panel->loadingBar()->enabled()) + " " +
                            panel->label());
        }
    };
    const auto& wait = Brask::Quarvel::LoadingPopupUIPanel::instance();
    // The message is read at the moment of showing, so it has to be set before the popup is shown.
    wait->onEnable = [&calls, panel = wait.get()](bool shown) {
        calls.push_back(shown ? "waitPopup " +
                                    panel->get(Brask::Quarvel::LoadingPopupUIPanel::messageLabel).as<std::string>()
                              : std::string("hideWaitPopup"));
    };
}

}  // namespace ShellTest
