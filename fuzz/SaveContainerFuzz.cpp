// Fuzz target for the save container: any bytes either decode into entries
// that encode and decode again to the same entries, or are refused with
// SaveCorruptError.
#include <cstdint>
#include <span>

#include "fuzz/SaveContainerProperty.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Brask::Quarvel::Fuzz::checkSaveContainer(std::span<const std::uint8_t>(data, size));
    return 0;
}
