#pragma once

#include <memory>
#include <string>

#include <gmpxx.h>

#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/numbers/CurrencyType.h"

namespace Brask::Quarvel {

// The draws of towers and hires of managers. Each draw picks its rarity row
// and its character first and takes the price and counts the draw only when
// one is granted. The shared generator is MineRandom. Main thread only.
class GachaController {
public:
    // Stateless; one for the program.
    [[nodiscard]] static GachaController& instance();

    // Draws a tower of the gacha id's table row. Returns none, charging
    // nothing, when the balance is short, the walk picks no row or the rarity
    // has no gacha tower; otherwise grants a new tower item (a second one of
    // a tower already owned is a separate item), charges `cost` and counts.
    // An unknown gacha id logs the table's error and returns none.
    std::shared_ptr<const TowerInfo> StartGacha(const std::string& gachaID, const mpz_class& cost,
                                                CurrencyType currencyType);
    // Hires a manager of the hire table's row. A short balance opens the
    // not-enough-money question, whose Confirm leads to the shop; a row
    // naming no manager charges nothing and logs an error.
    void HireBankManager(const std::string& gachaID, const mpz_class& cost, CurrencyType currencyType);
    void HireElevatorManager(const std::string& gachaID, const mpz_class& cost, CurrencyType currencyType);
};

}  // namespace Brask::Quarvel
