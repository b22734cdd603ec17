#include "platform/bundles/Crc32.h"

#include <algorithm>
#include <limits>

#include <zlib.h>

namespace Platform {

std::uint32_t crc32Of(std::span<const std::uint8_t> bytes) noexcept {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes 32-bit lengths; larger inputs go in pieces.
    constexpr std::size_t kChunk = std::numeric_limits<uInt>::max();
    while (!bytes.empty()) {
        const std::size_t n = std::min(bytes.size(), kChunk);
        crc = crc32(crc, bytes.data(), static_cast<uInt>(n));
        bytes = bytes.subspan(n);
    }
    return static_cast<std::uint32_t>(crc);
}

}  // namespace Platform
