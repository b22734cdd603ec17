/*
 * Spends one unit of an item stack and applies its effect: instant cash goes to the active soft
 * currency, a boost is activated in the profile. The item's type picks the branch.
 */
#include "game/mine/boost/BoostInventoryController.h"

#include <memory>

#include "game/mine/idle/IdleCashController.h"
#include "game/mine/idle/SoftCurrencyFlyIn.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/boost/BoostInfo.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

BoostInventoryController& BoostInventoryController::instance() {
    return *LazySingleton<BoostInventoryController>::get([] { return std::make_unique<BoostInventoryController>(); });
}

void BoostInventoryController::UseItem(const BoostInventoryItem& item) const {
    // The id is read before a unit is taken: an item that grants nothing stays held.
    if (item.type() == InventoryItemType::InstantCash) {
        const auto info = InstantCashInfoManager::get(item.id);
        // The || stops at a missing info, so the stack is reduced only for a known id, and a
        // failed reduction pays nothing.
        if (!info || !InventoryController::instance().ReduceItemStack(item.itemID)) return;
        UserProfileController::instance().addActiveSoftCurrencyMoney(CalculateInstantCash(info->instantCashDurationMinutes));
        playSoftCurrencyFlyIn();
        return;
    }
    const auto info = BoostInfoManager::get(item.id);
    if (!info || !InventoryController::instance().ReduceItemStack(item.itemID)) return;
    UserProfileController::instance().ActivateBoost(*info);
}

mpz_class BoostInventoryController::CalculateInstantCash(std::int32_t minutes) {
    const BigIntFloat rate = IdleCashController::instance().GetAllWorldIdleCashRate();
    // The rate counts as per second: 2.5 over 10 minutes gives 2.5 * 600 = 1500. Minutes become
    // mpz_class before the multiplication, which therefore cannot overflow 32 bits.
    return static_cast<mpz_class>(rate * BigIntFloat(mpz_class(minutes) * 60));
}

}  // namespace Brask::Quarvel
