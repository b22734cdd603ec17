/*
 * Gives the developer panel its own button list in place of the base one, while layout, drawing
 * and tap handling stay with the base class. The currency and tower actions are the base's shared
 * static functions, combined here with local helpers for managers and screen bars.
 */
#include "game/devtools/DevsDebugButtonController.h"

#include "game/modes/invasion/InvasionController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/screens/LowerBars.h"
#include "game/screens/bars/TopBarUIPanel.h"
#include "game/shell/data/rows/BankManagerInfo.h"
#include "game/shell/data/rows/ElevatorManagerInfo.h"

namespace Brask::Quarvel {

namespace {

// Each tap asks the inventory for one more of every manager in both tables; nothing checks what is
// already owned.
void addEveryManager() {
    InventoryController& inventory = InventoryController::instance();
    for (const auto& row : ElevatorManagerInfoManager::instance()->allValues())
        inventory.AddInventoryItem(row->id, InventoryItemType::ElevatorManager, 1);
    for (const auto& row : BankManagerInfoManager::instance()->allValues())
        inventory.AddInventoryItem(row->id, InventoryItemType::BankManager, 1);
}

void showBars(bool show) {
    if (show) {
        TopBarUIPanel::instance()->showPanel();
        BottomUIPanel::instance()->showPanel();
    } else {
        TopBarUIPanel::instance()->hidePanel();
        BottomUIPanel::instance()->hidePanel();
    }
    // The left bar takes the flag itself, so one call serves both branches.
    showLeftBar(show);
}

}  // namespace

void DevsDebugButtonController::buildButtons() {
    topMidButtons = {
        {"Cash", &addSoftCurrency},
        {"Super Cash", &addHardCurrency},
        {"Clear Cash",
         [] {
             resetSoftCurrency();
             resetHardCurrency();
         }},
        {"All Characters",
         [] {
             addEveryTower();
             addEveryManager();
         }},
        {"UI Off", [] { showBars(false); }},
        {"UI On", [] { showBars(true); }},
        {"To Invasion",
         [this] {
             InvasionController& invasion = InvasionController::instance();
             InvasionRecord record = invasion.invasionRecord();
             record.score = invasionId;
             // The record is a local copy: its new score reaches the controller only through
             // setContent, which therefore comes before the new invasion is generated.
             invasion.invasionRecordSeq()->setContent(record);
             invasion.GenerateNewInvasion();
         }},
        {"Hide Debug", [this] { setEnabled(false); }},
    };
}

}  // namespace Brask::Quarvel
