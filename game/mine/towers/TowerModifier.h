#pragma once

namespace Brask::Quarvel {

// The skill multipliers applied to one tower; neutral {1, 1, 1, false}.
struct TowerModifier {
    float attackDamageMultipler = 1.0f;
    float upgradeCostMultipler = 1.0f;
    float attackSpeedMultipler = 1.0f;
    // Kills pay straight into the active soft currency instead of the pile.
    bool instantCash = false;

    friend bool operator==(const TowerModifier&, const TowerModifier&) = default;
};

}  // namespace Brask::Quarvel
