#pragma once

// The save container's fuzz property, shared by the target on raw bytes and
// the one that gzips its input first: the bytes either decode into entries
// that encode and decode again to the same entries, or are refused with
// SaveCorruptError. Anything else aborts.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/profile/save/SaveContainer.h"

namespace Brask::Quarvel::Fuzz {

inline void checkSaveContainer(std::span<const std::uint8_t> bytes) {
    try {
        const auto entries = decodeSaveContainer(bytes);
        if (decodeSaveContainer(encodeSaveContainer(entries)) != entries) std::abort();
    } catch (const SaveCorruptError&) {
    }
}

}  // namespace Brask::Quarvel::Fuzz
