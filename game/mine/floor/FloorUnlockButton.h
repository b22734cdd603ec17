#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/element/ButtonElement.h"

namespace Brask::Quarvel {

// A floor's buy button with its price under "cost". Main thread only.
class FloorUnlockButton final : public LumHost::UI::ButtonElement {
public:
    static constexpr const char* costLabel = "cost";

    [[nodiscard]] static std::shared_ptr<FloorUnlockButton> create() { return std::make_shared<FloorUnlockButton>(); }

    // A hard-currency price: digits in groups of three ("1,234").
    void setCost(std::int32_t cost);
    // A soft-currency price: the standard money text.
    void setCost(const mpz_class& cost);

    // value's digits with a ',' between groups of three ("-12,345").
    [[nodiscard]] static std::string groupedDigits(std::int64_t value);
};

}  // namespace Brask::Quarvel
