/*
 * Changes balances in currencyMap, keyed by the enum's integer value, and gacha counts in
 * gachaMap. A reduction is an addition of the negated amount, so both pass the same floor at 0.
 * Currency names given as text are parsed to the enum before the lookup.
 */
#include <algorithm>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LumException.h"
#include "game/profile/UserProfileController.h"

namespace Brask::Quarvel {

// Currencies.

void UserProfileController::addMoney(CurrencyType type, const mpz_class& amount) {
    const auto key = static_cast<std::int32_t>(type);
    const mpz_class sum = currencyMap->get(key) + amount;
    currencyMap->set(key, sum < 0 ? mpz_class(0) : sum);
}

void UserProfileController::reduceMoney(CurrencyType type, const mpz_class& amount) {
    addMoney(type, -amount);
    // With 30 soft money, reducing by 50 leaves 0 and adds 50 to spentCash, changed in place; the
    // count check covers a profile that has no statistics record yet.
    if (type == CurrencyType::Soft && statistics->count() > 0) statistics->content()->spentCash += amount;
}

mpz_class UserProfileController::getCurrencyMoney(CurrencyType type) const {
    return currencyMap->get(static_cast<std::int32_t>(type));
}

mpz_class UserProfileController::getCurrencyMoney(std::string_view type) const {
    return getCurrencyMoney(CurrencyEnumParser(type));
}

CurrencyType UserProfileController::CurrencyEnumParser(std::string_view text) {
    const auto type = LumEngine::enumParse<CurrencyType>(text);
    if (!type) throw LumEngine::InvalidArgumentException("not a currency: " + std::string(text));
    return *type;
}

CurrencyType UserProfileController::getActiveSoftCurrencyType() const {
    return GetWorldRecord(mapID())->activeCurrencyType;
}

void UserProfileController::increaseGachaCount(const std::string& gachaID, std::int32_t amount) {
    gachaMap->set(gachaID, gachaMap->get(gachaID) + amount);
}

}  // namespace Brask::Quarvel
