#pragma once

#include <cstdint>
#include <string>

#include "game/profile/inventory/InventoryController.h"

namespace ServicesTest {

// How many boosts of id the inventory holds, over all its stacks.
inline std::int32_t boostsHeld(const std::string& id) {
    std::int32_t held = 0;
    const auto& stacks = *Brask::Quarvel::InventoryController::instance().boostInventoryItemSeq;
    for (std::int32_t i = 0; i < stacks.count(); ++i) {
        if (stacks.get(i)->id == id) held += stacks.get(i)->quantityHeld;
    }
    return held;
}

}  // namespace ServicesTest
