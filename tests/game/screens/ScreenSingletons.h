#pragma once

#include "game/screens/GameForScreens.h"
#include "game/screens/bars/LeftBarUIPanel.h"
#include "game/screens/bars/TopBarPopups.h"
#include "game/screens/bars/TopBarUIPanel.h"
#include "game/screens/expedition/ExpeditionController.h"
#include "game/screens/expedition/ExpeditionUIPanel.h"
#include "game/screens/chest/ChestController.h"
#include "game/screens/chest/ChestInformationPopupUIPanel.h"
#include "game/screens/chest/ChestUIPanel.h"
#include "game/screens/floor/FloorUpgradeUIPanel.h"
#include "game/screens/gacha/GachaUIPanel.h"
#include "game/screens/inventory/InventoryUIPanel.h"
#include "game/screens/overview/MineOverviewUIPanel.h"
#include "game/screens/prestige/PrestigeCongratsPopUpUIPanel.h"
#include "game/screens/prestige/PrestigeUIPanel.h"
#include "game/screens/spaceship/SpaceShipUIPanel.h"
#include "game/screens/upgrade/BankUpgradeUIPanel.h"
#include "game/screens/upgrade/ElevatorUpgradeUIPanel.h"
#include "game/screens/upgrade/TowerUpgradeUIPanel.h"
#include "game/screens/worldmap/WorldMapUIPanel.h"
#include "tests/game/screens/IdleGameForScreens.h"

namespace ScreenTest {

// The screens' singletons back to new.
inline void resetScreenSingletons() {
    idleGameForScreens();
    Brask::Quarvel::TowerUpgradeUIPanel::resetForTests();
    Brask::Quarvel::ElevatorUpgradeUIPanel::resetForTests();
    Brask::Quarvel::BankUpgradeUIPanel::resetForTests();
    Brask::Quarvel::FloorUpgradeUIPanel::resetForTests();
    Brask::Quarvel::TopBarUIPanel::resetForTests();
    Brask::Quarvel::InventoryUIPanel::resetForTests();
    Brask::Quarvel::GachaUIPanel::resetForTests();
    Brask::Quarvel::LeftBarUIPanel::resetForTests();
    Brask::Quarvel::PrestigeUIPanel::resetForTests();
    Brask::Quarvel::PrestigeCongratsPopUpUIPanel::resetForTests();
    Brask::Quarvel::WorldMapUIPanel::resetForTests();
    Brask::Quarvel::ExpeditionUIPanel::resetForTests();
    Brask::Quarvel::ExpeditionController::resetForTests();
    Brask::Quarvel::ChestController::resetForTests();
    Brask::Quarvel::ChestUIPanel::resetForTests();
    Brask::Quarvel::ChestInformationPopupUIPanel::resetForTests();
    Brask::Quarvel::MineOverviewUIPanel::resetForTests();
    Brask::Quarvel::SpaceShipUIPanel::resetForTests();
}

}  // namespace ScreenTest
