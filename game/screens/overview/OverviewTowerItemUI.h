#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/profile/inventory/TowerItem.h"
#include "game/screens/inventory/cards/AssignedTowerItem.h"
#include "game/screens/overview/OverviewRow.h"
#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {

// A floor's row of the mine overview: the card of the floor's tower with its
// "level" (an integer), "floor", and the floor's idle rate ("currencySpeed",
// money text) and share of the world's floor income ("currencyPlus", "0.00"
// percent); a floor without a tower is an `empty` row with 0 and 0. The
// numbers are those of its making: rows are made anew at each showing.
// Main thread only.
class OverviewTowerItemUI final : public OverviewRow<AssignedTowerItem> {
public:
    static constexpr const char* floorLabel = "floor";
    static constexpr const char* currencySpeedLabel = "currencySpeed";
    static constexpr const char* currencyPlusLabel = "currencyPlus";

    // The row of tower (none for an empty floor), its numbers those of the current world.
    [[nodiscard]] static std::shared_ptr<OverviewTowerItemUI> create(const TowerItemPtr& tower);

    // The floor's rate and share in worldID; an empty row writes 0 and 0.
    void UpdateIdleCashRate(const std::string& worldID, std::int32_t floorRow);

    // The floor the tower stands on (0 for an empty row).
    [[nodiscard]] std::int32_t floor() const noexcept { return floor_; }

    // The floor's share of the world's floor income in percent, "0.00"; a
    // world earning nothing on its floors gives "0.00".
    [[nodiscard]] static std::string shareText(const BigIntFloat& floorRate, const BigIntFloat& worldFloorRate);

private:
    std::int32_t floor_ = 0;
};

}  // namespace Brask::Quarvel
