#pragma once

#include <string>
#include <vector>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/ToText.h"
#include "game/shell/flow/GameForShell.h"

namespace ShellTest {

// Makes every seam without an answer write its name (and argument) into calls.
inline void recordSeams(Brask::Quarvel::GameForShell& later, std::vector<std::string>& calls) {
    const auto note = [&calls](const char* name) { return [&calls, name] { calls.emplace_back(name); }; };
    const auto noteFlag = [&calls](const char* name) {
        return [&calls, name](bool flag) { calls.push_back(std::string(name) + " " + LumEngine::toText(flag)); };
    };
    const auto noteText = [&calls](const char* name) {
        return [&calls, name](const std::string& text) { calls.push_back(std::string(name) + " " + text); };
    };
    later.saveLocal = note("saveLocal");
    later.pauseAutoSave = noteFlag("pauseAutoSave");
    later.terminateAutoSave = note("terminateAutoSave");
    later.resetAutoSaveTimer = note("resetAutoSaveTimer");
    later.setCloudSavePref = noteFlag("setCloudSavePref");
    later.clearSaveQueue = note("clearSaveQueue");
    later.resetLocalData = note("resetLocalData");
    later.loadFromLocalData = note("loadFromLocalData");
    later.clearMine = note("clearMine");
    later.setMainCameraActive = noteFlag("camera");
    later.setWorldLastCollected = noteText("setWorldLastCollected");
    later.terminateIdleCash = note("terminateIdleCash");
    later.checkNewSession = [&calls](Platform::TimeSpan away) {
        calls.push_back("checkNewSession " + LumEngine::toText(static_cast<std::int64_t>(away.totalSeconds())));
    };
    later.cancelInvasionDamage = note("cancelInvasionDamage");
    later.restartInvasionDamage = note("restartInvasionDamage");
    later.scheduleOfflineNotification = note("scheduleOfflineNotification");
    later.cancelAllNotifications = note("cancelAllNotifications");
    later.adPause = noteFlag("adPause");
    later.forceTutorialCleanUp = note("forceTutorialCleanUp");
    later.showMenuBars = noteFlag("bars");
    later.showLoadingPanel = [&calls](bool withProgress, const std::string& key) {
        calls.push_back("loadingPanel " + LumEngine::toText(withProgress) + " " + key);
    };
    later.showWaitPopup = noteText("waitPopup");
    later.hideWaitPopup = note("hideWaitPopup");
}

}  // namespace ShellTest
