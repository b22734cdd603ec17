#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tolvenar {

// The mine of the play screen: per built floor its number, its state, its
// tower, its living monsters and its pile; and the floors' buttons. Empty
// while no mine is built. Main thread only.
struct MineReport {
    // A button of a floor's row while the mine screen is open, "floor<N>/"
    // followed by its widget's name. A working floor: "TowerPlaceholder"
    // (the tower inventory), "btn_lv_tower" (the tower's upgrade) and
    // "btn_skill_tower" (its skill) while a tower stands, "btn_lv_mineshaft"
    // (the floor's information) below the last floor level. The next floor
    // for sale: "btn_newshaft_soft", "btn_newshaft_hard". A rock: "canRemoveBtn"
    // (start its removal), "speedUpBtn", "watchAdBtn" (finish it),
    // "unlockFloorBtn" (clear it). Only interactable buttons are listed, and
    // none while a popup covers the mine.
    struct Button {
        std::string name;
        std::function<void()> tap;
    };

    // One line per built floor, top floor first: "floor N: STATE, TOWER,
    // monsters N, pile N"; a locked or blocked floor that holds nothing
    // gives just "floor N: STATE (FACE)", the face's step: "nextFloor" or
    // "furtherFloor"; "blocked", "canRemove", "removeProcess, 59m50s left"
    // or "unlockFloor".
    [[nodiscard]] static std::vector<std::string> floors();
    [[nodiscard]] static std::vector<Button> buttons();
    // The lines below the panels: "mine: ..." per floor, then "  button: ..." per button.
    [[nodiscard]] static std::string text(const std::vector<std::string>& floors, const std::vector<std::string>& buttons);
};

}  // namespace Tolvenar
