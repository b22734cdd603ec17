/*
 * Turns each GUI pass into a grid of buttons with a toggle, and each tap into a call on the game's
 * controllers. start() fills topMidButtons through the virtual buildButtons(). From then on
 * onGUI() measures the screen with layoutFor(), draws the list while debugMode is on and runs the
 * action of a tapped button. The tower buttons read their settings from the panel's fields; the
 * changes themselves go to the profile, inventory and flow singletons.
 */
#include "game/devtools/DebugButtonController.h"

#include <algorithm>
#include <cmath>
#include <gmpxx.h>

#include <fmt/format.h>

#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/services/tv/TVDropController.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/flow/DevStateMachine.h"
#include "platform/Debug.h"
#include "platform/Engine.h"

namespace Brask::Quarvel {

namespace {

constexpr std::int32_t kManyTowers = 300;

// The amount is kept as text because 10^40 does not fit a 64-bit integer. mpz_class parses it and
// throws std::invalid_argument if the text is not a number.
mpz_class debugAmount() { return mpz_class(DebugButtonController::currencyValueString); }

// A tower's number is its row's order in the tower table, whatever its id
// is spelled like.
void addTowers(std::int32_t towerID, std::int32_t count) {
    const auto& rows = TowerInfoManager::instance()->allValues();
    // The first match wins if two rows share an order.
    const auto row = std::find_if(rows.begin(), rows.end(), [towerID](const auto& each) { return each->order == towerID; });
    if (row == rows.end()) {
        Platform::Debug::logError(fmt::format("No tower number {0} in the tower table", towerID));
        return;
    }
    // One call per tower, so 300 towers make 300 calls; a count of zero or less adds nothing.
    for (std::int32_t i = 0; i < count; ++i)
        InventoryController::instance().AddInventoryItem((*row)->towerId, InventoryItemType::Tower, 1);
}

}  // namespace

// On a 514 × 912 screen the scale is 2: buttons are 160 × 52, the font size is 24 and 514 / 160
// gives 3 columns. On a smaller screen than the base the button sizes stay at their base values,
// while the font size, which has no lower bound, still shrinks.
DebugButtonController::Layout DebugButtonController::layoutFor(float width, float height) {
    Layout layout;
    layout.buttonHeight = std::max(_buttonHeight, height / baseScreenHeight * _buttonHeight);
    layout.buttonWidth = std::max(_buttonWidth, width / baseScreenWidth * _buttonWidth);
    layout.debugButtonWidth = std::max(_debugButtonWidth, width / baseScreenWidth * _debugButtonWidth);
    layout.debugButtonOffset = std::max(_debugButtonOffsetY, height / baseScreenHeight * _debugButtonOffsetY);
    layout.fontSize = static_cast<std::int32_t>(std::lround(width / baseScreenWidth * buttonFontSize));
    // The divisor is at least 80, so it cannot be zero; a screen narrower than one button gives 0
    // columns.
    layout.columns = static_cast<std::int32_t>(width) / static_cast<std::int32_t>(layout.buttonWidth);
    return layout;
}

// Built here and not in a constructor, where the virtual call would not reach a derived panel's
// override.
void DebugButtonController::start() { buildButtons(); }

void DebugButtonController::onGUI() {
    const Platform::Screen& screen = Platform::Engine::current().device().screen();
    const auto width = static_cast<float>(screen.width());
    const auto height = static_cast<float>(screen.height());
    const Layout layout = layoutFor(width, height);
    guiStyle = Platform::Gui::skinButtonStyle();
    guiStyle.fontSize = layout.fontSize;
    guiStyle.textColor = Platform::Color::white();

    // The column count divides the index below, so zero columns must skip the grid.
    if (debugMode && layout.columns > 0) {
        // A tap's action may change the list: the pass works on its own copy.
        const std::vector<DebugButton> buttons = topMidButtons;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // Cells fill row by row: with 3 columns, index 4 lands in column 1, row 1.
            const auto column = static_cast<float>(static_cast<std::int32_t>(i) % layout.columns);
            const auto row = static_cast<float>(static_cast<std::int32_t>(i) / layout.columns);
            const Platform::Rect rect{layout.buttonWidth * column + padding, layout.buttonHeight * row,
                                      layout.buttonWidth, layout.buttonHeight};
            // An empty std::function throws when called, so a button without an action is drawn
            // but does nothing.
            if (Platform::GUI::button(rect, buttons[i].functionName, guiStyle) && buttons[i].action) buttons[i].action();
        }
    }
    const Platform::Rect toggle{width - layout.debugButtonWidth - padding,
                                height - layout.debugButtonWidth - padding - layout.debugButtonOffset,
                                layout.debugButtonWidth, layout.debugButtonWidth};
    // Handled after the grid, so a tap shows or hides the buttons from the next pass on.
    if (Platform::GUI::button(toggle, kToggleCaption, guiStyle)) debugMode = !debugMode;
}

void DebugButtonController::addSoftCurrency() { UserProfileController::instance().addActiveSoftCurrencyMoney(debugAmount()); }

void DebugButtonController::resetSoftCurrency() {
    UserProfileController& profile = UserProfileController::instance();
    // The reduction is the whole current balance, so no separate setter is needed.
    profile.reduceActiveSoftCurrencyMoney(profile.getActiveSoftCurrencyMoney());
}

void DebugButtonController::addHardCurrency() {
    UserProfileController::instance().addMoney(CurrencyType::Hard, debugAmount());
}

void DebugButtonController::resetHardCurrency() {
    UserProfileController& profile = UserProfileController::instance();
    profile.reduceMoney(CurrencyType::Hard, profile.getHardCurrencyMoney());
}

void DebugButtonController::addEveryTower() {
    for (const auto& row : TowerInfoManager::instance()->allValues())
        InventoryController::instance().AddInventoryItem(row->towerId, InventoryItemType::Tower, 1);
}

void DebugButtonController::buildButtons() {
    // Assigning the list replaces the earlier set. The tower actions capture the panel, so they
    // use the towerID and count that hold at the tap, not those at building.
    topMidButtons = {
        {"+Soft Currency", &addSoftCurrency},
        {"Reset Soft", &resetSoftCurrency},
        {"+Hard Currency", &addHardCurrency},
        {"Reset Hard", &resetHardCurrency},
        {"Add boost",
         [] {
             for (const char* boost : {"2xboost5m", "5xboost5m", "10xboost5m"})
                 InventoryController::instance().AddInventoryItem(boost, InventoryItemType::BoostItem, 1);
         }},
        {"Add Instant Cash",
         [] { InventoryController::instance().AddInventoryItem("1hInstantCash", InventoryItemType::InstantCash, 1); }},
        {"Add Tower", [this] { addTowers(towerID, count); }},
        {"Add 300 Towers", [this] { addTowers(towerID, kManyTowers); }},
        {"Drop TV", [] { TVDropController::instance().ReadyTV(); }},
        {"AFK",
         [] {
             // Without a DevMain instance the tap does nothing.
             if (DevMain* root = DevMain::instance()) root->ResetIdleCounter(true);
         }},
        {"Clear Purchase", [] { UserProfileController::instance().ClearPurchaseRecord(); }},
        {"RESET", [] { DevStateMachine::instance().goToState(TzState::Quarvel_ResetUser); }},
    };
}

}  // namespace Brask::Quarvel
