#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tolvenar {

// What the player would see after a command, as text.
struct ScreenReport {
    struct Button {
        std::string name;
        bool interactable = true;
        bool redDot = false;
    };
    // An active panel under the UI root.
    struct Panel {
        std::string name;
        // Active texts, "name: \"text\"", in tree order (list items included).
        std::vector<std::string> texts;
        // Beneath the top popup: its buttons cannot be touched, so none is listed.
        bool covered = false;
        std::vector<Button> buttons;
    };

    std::string state;
    // A screen not built yet: it has no panel.
    bool placeholder = false;
    // Where back leads from a screen not built yet: "the mine", "the map".
    std::string placeholderBack;
    std::string loadingLabel;
    float loadingProgress = 0.0f;
    bool loadingShown = false;
    bool loadingBar = false;
    // The running first-run tutorial step; none outside the tutorial.
    std::optional<std::string> tutorial;
    std::vector<Panel> panels;
    // The mine below the panels (MineReport): one line per built floor, the floors' buttons.
    std::vector<std::string> mine;
    std::vector<std::string> mineButtons;
    // The spaceship's rooms while it is shown (SpaceshipReport).
    std::vector<std::string> spaceship;
    // The bounty lane while its combat shows (BountyReport).
    std::vector<std::string> bounty;
    // The invasion event while its screen shows (InvasionReport).
    std::vector<std::string> invasion;
    // The popup stack, top first.
    std::vector<std::string> popups;
    // The rewarded advertisement shown, over everything else.
    std::optional<std::string> ad;
    // The in-app store's open purchase dialog.
    std::optional<std::string> store;
    // The captions of the buttons of the last GUI pass (the developer panels).
    std::vector<std::string> guiButtons;
    // Reminders set and cancelled since the last report.
    std::vector<std::string> reminders;
    // Errors and warnings logged since the last report.
    std::vector<std::string> problems;

    // One line per item, stable for scripts.
    [[nodiscard]] std::string text() const;
};

}  // namespace Tolvenar
