/*
 * Two lookups without state: one turns the kind of a shop cost into the currency it draws on, the
 * other turns a currency into text for the player.
 */
#include "game/shell/numbers/CurrencyHelper.h"

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/ToText.h"
#include "framework/foundation/datastructure/LocalizationKey.h"

namespace Brask::Quarvel {

namespace {

[[nodiscard]] std::string localized(const char* key) {
    return LumEngine::datastructure::LocalizationKey(key).localized();
}

}  // namespace

std::optional<CurrencyType> CurrencyHelper::toCurrencyType(IAPCostType costType) {
    switch (costType) {
        case IAPCostType::HardCurrency:
            return CurrencyType::Hard;
        case IAPCostType::InvasionToken:
            return CurrencyType::InvasionToken;
        default:
            // USD and None end here as well, so a caller must test the result before using it.
            LumEngine::LogUtil::logError("IAP Cost Type not supported: " + LumEngine::toText(costType));
            return std::nullopt;
    }
}

std::string CurrencyHelper::localizedCurrencyType(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Soft:
            return localized("CASH");
        case CurrencyType::Hard:
            return localized("SUPER_CASH");
        case CurrencyType::GachaTicket:
            return localized("GACHA_TICKET");
        case CurrencyType::InvasionToken:
            // The tags wrap the translated name, so this text is markup, unlike the plain names
            // above.
            return "<color=#c2ff40>" + localized("INVASION_TOKEN") + "</color>";
        default:
            return "";
    }
}

}  // namespace Brask::Quarvel
