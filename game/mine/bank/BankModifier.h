#pragma once

namespace Brask::Quarvel {

// The factor on bank upgrade prices while the bank manager's cost skill
// runs; neutral 1.
struct BankModifier {
    float upgradeCostMultipler = 1.0f;

    friend bool operator==(const BankModifier&, const BankModifier&) = default;
};

}  // namespace Brask::Quarvel
