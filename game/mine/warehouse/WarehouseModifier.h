#pragma once

namespace Brask::Quarvel {

// The factor on elevator upgrade prices while the elevator manager's cost
// skill runs; neutral 1.
struct WarehouseModifier {
    float upgradeCostMultipler = 1.0f;

    friend bool operator==(const WarehouseModifier&, const WarehouseModifier&) = default;
};

}  // namespace Brask::Quarvel
