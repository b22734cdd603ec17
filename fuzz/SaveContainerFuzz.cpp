// Fuzz target for the save container: any bytes either decode into entries
// that encode and decode again to the same entries, or are refused with
// SaveCorruptError.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/profile/save/SaveContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Brask::Quarvel;
    try {
        const auto entries = decodeSaveContainer(std::span<const std::uint8_t>(data, size));
        if (decodeSaveContainer(encodeSaveContainer(entries)) != entries) std::abort();
    } catch (const SaveCorruptError&) {
    }
    return 0;
}
