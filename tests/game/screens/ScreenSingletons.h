#pragma once

#include "game/screens/ScreenSeams.h"
#include "game/screens/upgrade/BankUpgradeUIPanel.h"
#include "game/screens/upgrade/ElevatorUpgradeUIPanel.h"
#include "game/screens/upgrade/TowerUpgradeUIPanel.h"

namespace ScreenTest {

// The screens' singletons back to new.
inline void resetScreenSingletons() {
    Brask::Quarvel::ScreenSeams::resetForTests();
    Brask::Quarvel::TowerUpgradeUIPanel::resetForTests();
    Brask::Quarvel::ElevatorUpgradeUIPanel::resetForTests();
    Brask::Quarvel::BankUpgradeUIPanel::resetForTests();
}

}  // namespace ScreenTest
