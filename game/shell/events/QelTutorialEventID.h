#pragma once

namespace Brask::Quarvel {

// The ids of the game events, compared as exact, case-sensitive texts.
struct QelTutorialEventID {
    QelTutorialEventID() = delete;

    static constexpr const char* onTutorshipArrived = "Tutorial_onTutorshipArrived";
    static constexpr const char* onDialogOneClicked = "Tutorial_onDialogOneClicked";
    static constexpr const char* onDialogTwoClicked = "Tutorial_onDialogTwoClicked";
    static constexpr const char* onTutorshipLeft = "Tutorial_onTutorshipLeft";
    static constexpr const char* onFloorUnlocked = "Tutorial_onFloorUnlocked";
    static constexpr const char* onGachaSelected = "Tutorial_onGachaSelected";
    static constexpr const char* onRollGachaTicketSelected = "Tutorial_onRollGachaTicketSelected";
    static constexpr const char* onGachaResultSelected = "Tutorial_onGachaResultSelected";
    static constexpr const char* onGachaToBattleMapResumed = "Tutorial_onGachaToBattleMapResumed";
    static constexpr const char* onTowerSelected = "Tutorial_onTowerSelected";
    static constexpr const char* onPortraitSelected = "Tutorial_onPortraitSelected";
    // Leaving the portrait is the same event as opening it: the tutorial
    // waits for either with one id.
    static constexpr const char* onPortraitExit = "Tutorial_onPortraitSelected";
    static constexpr const char* onTowerSelectedToEquip = "Tutorial_onTowerSelectedToEquip";
    static constexpr const char* OnTowerUpgradeClicked = "Tutorial_OnTowerUpgradeClicked";
    static constexpr const char* onEndTutorial = "Tutorial_onEndTutorial";
};

}  // namespace Brask::Quarvel
