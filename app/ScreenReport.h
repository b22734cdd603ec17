#pragma once

#include <string>
#include <vector>

namespace Tolvenar {

// What the player would see after a command, as text.
struct ScreenReport {
    std::string state;
    std::string loadingLabel;
    float loadingProgress = 0.0f;
    bool loadingShown = false;
    bool loadingBar = false;
    // The popup stack, top first.
    std::vector<std::string> popups;
    // The buttons that can be tapped now.
    std::vector<std::string> buttons;
    // Errors and warnings logged since the last report.
    std::vector<std::string> problems;

    // One line per item, stable for scripts.
    [[nodiscard]] std::string text() const;
};

}  // namespace Tolvenar
