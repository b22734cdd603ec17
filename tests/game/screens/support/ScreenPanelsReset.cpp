/*
 * Discards the shared panels of the upgrade screens, the bars, the inventory, the gacha and the
 * prestige, so that texts, prices and open inquiries do not pass from one test to the next. The
 * prestige panel and its congratulation are separate instances and need a reset each; dropping one
 * would leave the other's state in place.
 */
#include "game/screens/bars/LeftBarUIPanel.h"
#include "game/screens/bars/TopBarUIPanel.h"
#include "game/screens/floor/FloorUpgradeUIPanel.h"
#include "game/screens/gacha/GachaUIPanel.h"
#include "game/screens/inventory/InventoryUIPanel.h"
#include "game/screens/prestige/PrestigeCongratsPopUpUIPanel.h"
#include "game/screens/prestige/PrestigeUIPanel.h"
#include "game/screens/upgrade/BankUpgradeUIPanel.h"
#include "game/screens/upgrade/ElevatorUpgradeUIPanel.h"
#include "game/screens/upgrade/TowerUpgradeUIPanel.h"
#include "tests/game/screens/support/ScreenResets.h"

namespace ScreenTest {

void resetScreenPanels() {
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
}

}  // namespace ScreenTest
