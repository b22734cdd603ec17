#pragma once

#include <gmpxx.h>

#include <memory>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/state/StateButtonElement.h"
#include "game/shell/numbers/CurrencyType.h"
#include "game/shell/popup/ButtonState.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The prestige screen ("prestige_panel"): the game-wide prestige level
// ("level"), the reward multiplier now and after the next level
// ("currentMultiplier", "nextMultiplier", "Max" at the top), the Soft price
// of the next level ("costText") and "PrestigeButton", which pays it, raises
// the level and sends every owned tower back to level 1. The button follows
// the Soft balance and raises the "prestige" dot at most once between two
// showings of the screen. Main thread only.
class PrestigeUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<PrestigeUIPanel>;

public:
    using PrestigeButtonElement = LumHost::UI::StateButtonElement<ButtonState>;

    explicit PrestigeUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<PrestigeUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // The Soft price of the next level from the prestige table; at the top
    // level the price stays as it was (-1 when it never was set).
    void UpdateLevelUpCost();
    // Fills the screen from the level and the Soft balance, then shows it.
    void showPanel() override;
    // The button from a currency's new balance: Soft only, once a price is set.
    void UpdatePrestigeButton(CurrencyType type, const mpz_class& amount);
    // Pays and raises the level, or offers the shop when Soft is short.
    // Nothing at the top level or before a price is set.
    void OnPrestigeButtonClicked();

    [[nodiscard]] const mpz_class& levelUpCost() const noexcept { return levelUpCost_; }
    [[nodiscard]] bool shouldUpdateNotifier() const noexcept { return shouldUpdateNotifier_; }
    // Whether the panel still follows the currencies (it stops for good at the top level).
    [[nodiscard]] bool followsCurrencies() const noexcept { return onCurrencyReg != nullptr; }

    const std::shared_ptr<LumHost::UI::ButtonElement> cancelButton = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<PrestigeButtonElement> PrestigeButton = PrestigeButtonElement::create();

private:
    void mount(const std::shared_ptr<PrestigeUIPanel>& self);
    void showTopLevel();
    void prestige();

    mpz_class levelUpCost_ = -1;
    bool shouldUpdateNotifier_ = true;
    LumEngine::concurrent::RegistrationPtr onCurrencyReg;
};

}  // namespace Brask::Quarvel
