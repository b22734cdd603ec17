/*
 * Sets the scene for each intro step on entry: the mine is hidden, then the tutorial panel shows
 * either the ship's movement or a dialog line.
 */
#include "game/services/tutorial/TutorialIntroSteps.h"

#include "game/services/tutorial/TutorialUIPanel.h"

namespace Brask::Quarvel {

namespace {

// The intro plays over a still mine without its camera object and bars.
void hideMine() {
    TutorialState::SetCameraActive(false);
    TutorialState::SetCameraScroll(false);
    TutorialState::SetPanels(false);
}

}  // namespace

void TutorialA1IntroMovie::setUp() {
    hideMine();
    const auto& panel = TutorialUIPanel::instance();
    // Clears any dialog left on the panel before the ship's arrival is shown.
    panel->HideTutorAndDialog();
    panel->SetTutorShipIncomingState();
}

void TutorialA2StartingLineOne::setUp() {
    hideMine();
    TutorialUIPanel::instance()->ShowFirstDialog();
}

void TutorialA3StartingLineTwo::setUp() {
    hideMine();
    TutorialUIPanel::instance()->ShowSecondDialog();
}

void TutorialA4OutroMovie::setUp() {
    hideMine();
    const auto& panel = TutorialUIPanel::instance();
    // The second line is still up from the step before, so it is hidden before the ship leaves.
    panel->HideTutorAndDialog();
    panel->SetTutorShipLeavingState();
}

}  // namespace Brask::Quarvel
