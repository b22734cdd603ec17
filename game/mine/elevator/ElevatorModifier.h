#pragma once

namespace Brask::Quarvel {

// What the elevator manager's skill changes on the elevator; neutral {1, 1, 1}.
struct ElevatorModifier {
    float movingSpeedMultipler = 1.0f;
    float loadingSpeedMultipler = 1.0f;
    float maxLoadMultipler = 1.0f;

    friend bool operator==(const ElevatorModifier&, const ElevatorModifier&) = default;
};

}  // namespace Brask::Quarvel
