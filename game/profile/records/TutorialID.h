#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace Brask::Quarvel {

// The tutorial steps in the order they are reached; `TotalTutorialNum` is
// the count (every step done).
LUM_ENUM(TutorialID, std::int32_t, None = 0, TutorialA1_IntroMovie = 1, TutorialA2_StartingLineOne = 2,
         TutorialA3_StartingLineTwo = 3, TutorialA4_OutroMovie = 4, Tutorial1_UnlockFirstFloor = 5,
         Tutorial2_GachaIcon = 6, Tutorial3_RollFreeGacha = 7, Tutorial3b_PostRollGachaState = 8,
         Tutorial4_GoBackToMainScreen = 9, Tutorial5_ClickTower = 10, Tutorial5A_ClickPortrait = 11,
         Tutorial5B_BackToTowerSelection = 12, Tutorial6_AttachTower = 13, Tutorial_UpgradeInterval = 14,
         Tutorial7A_GoToUpgradePanel = 15, Tutorial7B_UpgradeTower = 16, TotalTutorialNum = 17)

}  // namespace Brask::Quarvel
