#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace Brask::Quarvel {

// The overlay of the tutorial panel, one per highlighted step (none for the
// step after the draw, so the numbers part from the step ids from step 4 on).
LUM_ENUM(TutorialUIState, std::int32_t, None = 0, TutorialA1_IntroMovie = 1, TutorialA2_StartingLineOne = 2,
         TutorialA3_StartingLineTwo = 3, TutorialA4_OutroMovie = 4, Tutorial1_UnlockFirstFloor = 5,
         Tutorial2_GachaIcon = 6, Tutorial3_RollFreeGacha = 7, Tutorial4_GoBackToMainScreen = 8,
         Tutorial5_ClickTower = 9, Tutorial5A_ClickPortrait = 10, Tutorial5B_BackToTowerSelection = 11,
         Tutorial6_AttachTower = 12, Tutorial7A_GoToUpgradePanel = 13, Tutorial7B_UpgradeTower = 14,
         TutorialEnd = 15)

// The line the tutor's dialog bubble shows.
LUM_ENUM(TuorialDialogState, std::int32_t, firstLine = 0, secondLine = 1)

}  // namespace Brask::Quarvel
