/*
 * Links the achievement popup to the rest of the game: a callback in the screens' seams shows it,
 * and the panel models get its panel under a fixed name.
 */
#include "app/AchievementWiring.h"

#include "game/screens/GameForScreens.h"
#include "game/services/achievement/AchievementUIPanel.h"
#include "game/shell/startup/PanelModels.h"

namespace Tolvenar {

void AchievementWiring::install() {
    Brask::Quarvel::GameForScreens::instance().showAchievementPopup = &AchievementWiring::showPopup;
}

void AchievementWiring::providePanels() {
    Brask::Quarvel::PanelModels::instance().provide("achievement_popup_panel",
                                                    Brask::Quarvel::AchievementUIPanel::instance());
}

// Fetches the shared panel at call time, so installing the callback does not touch it.
void AchievementWiring::showPopup() { Brask::Quarvel::AchievementUIPanel::instance()->showPanel(); }

}  // namespace Tolvenar
