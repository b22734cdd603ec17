/*
 * Keeps one price entry per manager gacha, built from its hire table on first use and cached in
 * hireCostDictionary. The profile's gachaMap drives later changes: its callback reaches
 * UpdateHireManagerCost, which reprices the cached entry and writes it to the price label. The
 * sale and the manager tabs read the same entries through hireCost.
 */
#include "game/screens/inventory/InventoryUIPanel.h"

// The inventory panel's hire prices: read from the hire tables, following the
// profile's hire counts.

#include <optional>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/observable/BulkChangeExtension.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/data/rows/BankManagerPurchaseInfo.h"
#include "game/shell/data/rows/ElevatorManagerPurchaseInfo.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

constexpr const char* kCost = "cost";

// Reads one row of either hire table. The current cost is left at 0 for hireCost to fill in; a
// missing row or a currency name that fails to parse gives nullopt.
template <class Table>
[[nodiscard]] std::optional<GachaCost> hireRow(const std::string& gachaID) {
    typename Table::Row row;
    if (!Table::instance()->tryGetValue(gachaID, row) || !row) return std::nullopt;
    try {
        return GachaCost{UserProfileController::CurrencyEnumParser(row->cost.key), 0, row->cost.value,
                         row->increasePerGacha};
    } catch (const LumEngine::LumException& error) {
        Platform::Debug::logError(error.what());
        return std::nullopt;
    }
}

}  // namespace

void InventoryUIPanel::followHireCounts(const std::weak_ptr<InventoryUIPanel>& weak) {
    // The weak pointer keeps the registration from owning the panel; a change that arrives after
    // its end is ignored.
    const auto countChanged = [weak](const std::string& gachaID, std::int32_t count) {
        if (const auto panel = weak.lock()) panel->UpdateHireManagerCost(gachaID, count);
    };
    // Added and replaced counts reprice the entry, while a removed count leaves the last price
    // standing.
    onGachaCountReg = LumEngine::observable::BulkChangeExtension::register_<std::string, std::int32_t>(
        *UserProfileController::instance().gachaMap, countChanged, [](const std::string&, std::int32_t) {},
        [countChanged](const std::string& gachaID, std::int32_t count, std::int32_t) { countChanged(gachaID, count); });
}

// Returns the cached entry, or null for an unknown gacha or an unreadable row. Failures are not
// cached, so the next call reads the table again. The pointer leads into the dictionary, so a
// later count change shows through it.
const GachaCost* InventoryUIPanel::hireCost(const std::string& gachaID) {
    if (const auto found = hireCostDictionary.find(gachaID); found != hireCostDictionary.end()) return &found->second;
    std::optional<GachaCost> entry;
    if (gachaID == elevatorGachaID) entry = hireRow<ElevatorManagerPurchaseInfoManager>(gachaID);
    if (gachaID == bankGachaID) entry = hireRow<BankManagerPurchaseInfoManager>(gachaID);
    if (!entry) return nullptr;
    // Made after the profile counted hires: the price of the count now.
    std::int32_t count = 0;
    // The result is ignored on purpose: a gacha without a count is priced as zero hires.
    static_cast<void>(UserProfileController::instance().gachaMap->tryGetValue(gachaID, count));
    entry->cost = gachaPrice(entry->baseCost, entry->increasePerGacha, count);
    return &hireCostDictionary.emplace(gachaID, std::move(*entry)).first->second;
}

void InventoryUIPanel::UpdateHireManagerCost(const std::string& gachaID, std::int32_t count) {
    if (gachaID != elevatorGachaID && gachaID != bankGachaID) return;
    // Besides filtering out a missing row, this call creates the entry, so the at() below finds
    // it.
    if (!hireCost(gachaID)) return;
    GachaCost& entry = hireCostDictionary.at(gachaID);
    entry.cost = gachaPrice(entry.baseCost, entry.increasePerGacha, count);
    writeHireCost(entry.cost);
}

void InventoryUIPanel::writeHireCost(const mpz_class& cost) {
    hireCostUI_->set(kCost, BigIntHelper::toDisplayString(cost));
}

}  // namespace Brask::Quarvel
