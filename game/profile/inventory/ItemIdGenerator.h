#pragma once

#include <cstdint>

#include "platform/Guid.h"

namespace Brask::Quarvel {

// Fresh random item ids (version-4 GUIDs) from a generator of our own,
// seeded from the device once. Main thread only.
class ItemIdGenerator {
public:
    ItemIdGenerator() = delete;

    [[nodiscard]] static Platform::Guid newItemID();
    // Test only: a fixed sequence from seed.
    static void seedForTests(std::uint64_t seed) noexcept;
};

}  // namespace Brask::Quarvel
