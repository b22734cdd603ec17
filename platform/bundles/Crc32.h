#pragma once

#include <cstdint>
#include <span>

namespace Platform {

// The CRC-32 (zlib's) of the bytes: the check value bundle manifests record
// for their bundle file.
[[nodiscard]] std::uint32_t crc32Of(std::span<const std::uint8_t> bytes) noexcept;

}  // namespace Platform
