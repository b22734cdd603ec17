#pragma once

#include <cstdint>
#include <functional>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/FutureWithProgress.h"

namespace Brask::Quarvel {

// What the start-up states ask of the program and of the layers above the
// shell. The loads and the sound banks are the program's: its wiring points
// them at its assets folder (StartupLoaders::install), and the shell's tests
// hold the loads or let them succeed at once. Each load's future resolves
// true when its work is done and fails (or gives false) when it could not be
// done. The other members are seams to the profile, the services and the
// tutorial. The program's wiring installs every member. One per program.
// Main thread only.
struct StartupSteps {
    using Load = std::function<LumEngine::concurrent::FutureWithProgress<bool>()>;

    [[nodiscard]] static StartupSteps& instance();
    // Test only: every member empty again (the empty mine open), as in a
    // fresh program.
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
    // The sound banks of the assets folder, before the music controller
    // starts; throws when they cannot be read.
    std::function<void()> loadSoundBanks;

    // CommunityController `Init`: its listeners on the callbacks object, once made.
    std::function<void()> initCommunity;
    // CommunityController `FetchReferralCount`: the new referrals; fails offline.
    std::function<LumEngine::concurrent::Future<std::int32_t>()> fetchReferralCount;
    // The profile's cloud check of a linked device; calls `proceed` when the
    // game goes on with the local save.
    std::function<void(std::function<void()> proceed)> checkCloudSave;
    // UserProfileController `GetLastWatchedTutorialProgress`.
    std::function<std::int32_t()> lastWatchedTutorial;
    // Whether a tutorial controller exists.
    std::function<bool()> tutorialControllerExists;
    // AutoSaveController `init`.
    std::function<void()> startAutoSave;

    // Whether the shell's stand-in battle initialisation opens the empty mine
    // at once. Only the stand-in reads it: the program's mine registers its
    // own battle states, so the program never sets it; the shell's tests turn
    // it off to stop before the mine.
    bool openEmptyMine = true;
};

}  // namespace Brask::Quarvel
