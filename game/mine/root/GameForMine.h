#pragma once

#include <functional>
#include <string>

#include "platform/Vector3.h"

namespace Brask::Quarvel {

// What the mine asks of the screens and services above it: the television
// drops, the gacha-ticket fly-in, the tutorial and the package offer after
// the fight. Each member is a seam with its callee's contract; the program's
// wiring installs every one. One per program. Main thread only.
struct GameForMine {
    [[nodiscard]] static GameForMine& instance();
    // Test only: every seam empty again, as in a fresh program.
    static void resetForTests();

    // TVDropController `NextDropIsTV` / `MonsterDropedTV` for a world.
    std::function<bool(const std::string& mapID)> nextDropIsTV;
    std::function<void(const std::string& mapID)> monsterDropedTV;

    // A gacha-ticket fly-in from the world position, when its pool gives one.
    std::function<void(Platform::Vector3)> startGachaTicketFlyIn;

    // TutorialController exists; `DevTutorialCheckState.StartTutorialController`;
    // the current step is `TutorialA1_IntroMovie`.
    std::function<bool()> tutorialControllerExists;
    std::function<void()> startTutorialController;
    std::function<bool()> tutorialAtIntroMovie;

    // PackagePopupUIPanel `inquire`, once the received items were shown.
    std::function<void()> inquirePackage;
};

}  // namespace Brask::Quarvel
