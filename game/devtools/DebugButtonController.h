#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/devtools/DebugButton.h"
#include "platform/GuiBehaviour.h"

namespace Brask::Quarvel {

// A developer panel drawn over the game by the immediate-mode GUI: the
// toggle "D" near the bottom right corner, and while it is on a grid of
// buttons that change currencies, items and timed features. Sizes scale
// from a 257 × 456 screen and never shrink below it. The button set is
// built when the component starts; a derived panel builds its own set
// instead. Main thread only.
class DebugButtonController : public Platform::GuiBehaviour {
public:
    static constexpr float baseScreenWidth = 257.0f;
    static constexpr float baseScreenHeight = 456.0f;
    static constexpr float buttonFontSize = 12.0f;
    static constexpr float _buttonHeight = 26.0f;
    static constexpr float _buttonWidth = 80.0f;
    static constexpr float padding = 10.0f;
    static constexpr float _debugButtonWidth = 27.0f;
    static constexpr float _debugButtonOffsetY = 35.0f;
    static constexpr const char* kToggleCaption = "D";
    // 10^40: what the money buttons add.
    static constexpr const char* currencyValueString = "10000000000000000000000000000000000000000";

    std::vector<DebugButton> topMidButtons;
    Platform::GuiStyle guiStyle;
    bool debugMode = false;
    // "Add Tower": `count` of the tower whose order in the tower table is `towerID`.
    std::int32_t towerID = 1;
    std::int32_t count = 1;

    // The scaled sizes for a screen of width × height pixels.
    struct Layout {
        float buttonWidth = 0.0f;
        float buttonHeight = 0.0f;
        float debugButtonWidth = 0.0f;
        float debugButtonOffset = 0.0f;
        std::int32_t fontSize = 0;
        std::int32_t columns = 0;
    };
    [[nodiscard]] static Layout layoutFor(float width, float height);

protected:
    void start() override;
    void onGUI() override;
    // The panel's buttons, in order.
    virtual void buildButtons();

    // The actions the panels share.
    static void addSoftCurrency();
    static void resetSoftCurrency();
    static void addHardCurrency();
    static void resetHardCurrency();
    // One of every tower row of the tower table.
    static void addEveryTower();
};

}  // namespace Brask::Quarvel
