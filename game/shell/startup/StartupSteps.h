#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/FutureWithProgress.h"

namespace Brask::Quarvel {

// The loading work of the start-up states, one seam per step. Each load's
// future resolves true when its work is done and fails (or gives false) when
// it could not be done. The defaults succeed at once, so the start-up runs
// before the loaders and their sample content are wired; the program installs
// the real ones. One per program. Main thread only.
struct StartupSteps {
    using Load = std::function<LumEngine::concurrent::FutureWithProgress<bool>()>;

    [[nodiscard]] static StartupSteps& instance();
    // Test only: every seam back to its default.
    static void resetForTests();

    // The UI root and the loading panel from the built-in resources.
    Load loadLocalUIs;
    // The 29 tables from "ConfigData".
    Load loadTables;
    // The main manifest "Android", handed to the bundle loader.
    Load initManifest;
    // The bundle loader over the read-through cache, minimum bundles ["main"].
    Load initBundles;
    // The ten sprite atlases, then the 52 panels.
    Load loadAtlases;
    Load loadPanels;
    // The battle scene "lim_battle", loaded additively.
    Load loadBattleScene;
    // "UI/Tutorial/TutorialUI".
    Load loadTutorialPanel;

    // The sound banks, before the music controller starts; throws when they cannot be read.
    std::function<void()> loadSoundBanks = [] {};
    // A text key's text in the current language through LocalizationInfoManager
    // `getString` ("ERROR: " + key for a missing key); the key itself until
    // the text table has loaded, so the first loading screens read keys.
    std::function<std::string(const std::string&)> localize;
    // LoadingUIPanel `setLoadingProgress` and `hidePanel`.
    std::function<void(float)> setLoadingProgress = [](float) {};
    std::function<void()> hideLoadingPanel = [] {};
    // A failed load: the message with a retry; calling retry runs the step again.
    std::function<void(std::function<void()> retry)> offerRetry = [](const std::function<void()>&) {};
    // The start-up's SDK calls (attribution, referral, notifications, ads).
    std::function<void()> startServices = [] {};
    // CommunityController `Init`: its listeners on the callbacks object, once made.
    std::function<void()> initCommunity = [] {};
    // CommunityController `FetchReferralCount`: the new referrals; fails offline.
    std::function<LumEngine::concurrent::Future<std::int32_t>()> fetchReferralCount;
    // NotifyController: the notifier flag "referralReward" set (true) or cleared.
    std::function<void(bool)> setReferralReward = [](bool) {};
    // The device preference "linkToCloud" is 1.
    std::function<bool()> cloudLinked = [] { return false; };
    // The cloud check of a linked device; calls `proceed` when the game goes
    // on with the local save (the default, at once).
    std::function<void(std::function<void()> proceed)> checkCloudSave = [](const std::function<void()>& proceed) {
        proceed();
    };
    // UserProfileController `GetLastWatchedTutorialProgress`.
    std::function<std::int32_t()> lastWatchedTutorial = [] { return std::int32_t{0}; };
    // Whether a tutorial controller exists.
    std::function<bool()> tutorialControllerExists = [] { return false; };
    // Whether the battle initialisation opens the empty mine at once (until
    // the mine is built).
    bool openEmptyMine = true;
    // AutoSaveController `init`.
    std::function<void()> startAutoSave = [] {};

    StartupSteps();
};

}  // namespace Brask::Quarvel
