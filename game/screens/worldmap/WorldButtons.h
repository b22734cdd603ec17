#pragma once

#include <gmpxx.h>

#include <memory>
#include <string>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIElement.h"
#include "game/shell/notifier/NotifierElement.h"

namespace Brask::Quarvel {

// One planet of the world map ("map_{id}"): "locked" (affordable: "lock" and
// "unlock" buy it, "softCost", world "2" also the red dot "notifier"),
// "notEnoughMoney" ("softCost") and "active" ("planet" travels, "idleCash").
// The price is the world row's `unlockWorldCostOnMap`, paid in Soft; the
// row is read when needed, as the map is made before the tables load. A
// world without a row hides its button and logs the data error once.
// Main thread only.
class WorldButtons final : public LumHost::UI::UIElement {
public:
    // Made through create: the subscriptions need the shared object.
    explicit WorldButtons(std::string worldID);
    [[nodiscard]] static std::shared_ptr<WorldButtons> create(std::string worldID);

    [[nodiscard]] const std::string& worldID() const noexcept { return worldID_; }
    // The price last read from the row; 0 before.
    [[nodiscard]] const mpz_class& cost() const noexcept { return cost_; }

    // Reads the price and writes both "softCost" texts; false (the button
    // hidden) without a row.
    bool RefreshCost();
    // Unlocked: "active" alone, the balance no longer followed. Locked: the
    // balance decides (`checkIfMoneyIsEnough`), and is followed again.
    void SetUnlockedState(bool unlocked);
    // "active.idleCash": text, or the current world's label on the current world.
    void SetIdleCash(const std::string& text);
    // "locked" when Soft covers the price, else "notEnoughMoney"; world "2"
    // raises "world_2" the first time it is affordable in a save.
    void checkIfMoneyIsEnough();
    // Buys the world when it is still locked and Soft covers the price;
    // otherwise nothing.
    void OnClickLockButton();
    // The current world: the map's back action. Another: the current world's
    // idle account closed, then the mine switched to this world.
    void OnClickPlanetButton();

    const std::shared_ptr<LumHost::UI::UIElement> locked = LumHost::UI::UIElement::create();
    const std::shared_ptr<LumHost::UI::UIElement> notEnoughMoney = LumHost::UI::UIElement::create();
    const std::shared_ptr<LumHost::UI::UIElement> active = LumHost::UI::UIElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> lock = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> unlock = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> planet = LumHost::UI::ButtonElement::create();
    // World "2" only.
    const std::shared_ptr<NotifierElement> notifier;

private:
    void mount(const std::shared_ptr<WorldButtons>& self);
    void followBalance();
    // The world has a record and it is still locked.
    [[nodiscard]] bool forSale() const;
    // The row's price, false (logged once, the button hidden) without a row.
    bool readCost();

    std::string worldID_;
    mpz_class cost_;
    bool missingLogged_ = false;
    LumEngine::concurrent::RegistrationPtr onCurrencyReg;
};

}  // namespace Brask::Quarvel
