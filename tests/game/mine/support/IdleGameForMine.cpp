/*
 * Gives the mine's hooks into the rest of the game quiet answers: questions return false, and
 * notices and starts do nothing.
 */
#include "tests/game/mine/IdleGameForMine.h"

#include <string>

#include "game/mine/adjusted/AdjustedInputs.h"
#include "game/mine/root/GameForMine.h"

namespace MineTest {

void installIdleGameForMine() {
    auto& mine = Brask::Quarvel::GameForMine::instance();
    mine.nextDropIsTV = [](const std::string&) { return false; };
    mine.monsterDropedTV = [](const std::string&) {};
    mine.startGachaTicketFlyIn = [](Platform::Vector3) {};
    mine.tutorialControllerExists = [] { return false; };
    mine.startTutorialController = [] {};
    mine.tutorialAtIntroMovie = [] { return false; };
    mine.inquirePackage = [] {};
    // A multiplier of 1 leaves whatever it is applied to unchanged, so expected values can be
    // worked out without it.
    Brask::Quarvel::AdjustedInputs::instance().referralMultiplier = [] { return 1.0F; };
}

}  // namespace MineTest
