#pragma once

namespace Brask::Quarvel {

// What the bank manager's skill changes on the transporters; neutral {1, 1, 1}.
struct DeliveryModifier {
    float transporterMovingSpeedMultipler = 1.0f;
    float transporterLoadingSpeedMultipler = 1.0f;
    float transporterMaxLoadMultipler = 1.0f;

    friend bool operator==(const DeliveryModifier&, const DeliveryModifier&) = default;
};

}  // namespace Brask::Quarvel
