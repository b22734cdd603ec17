#include "game/profile/statistics/StatisticsRecord.h"

#include <random>

namespace Brask::Quarvel {
namespace {

Platform::Guid randomGuid() {
    // The system's entropy source, four bytes a draw.
    std::random_device device;
    Platform::Guid::Bytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t draw = device();
        for (std::size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(draw >> (8 * j));
    }
    // Version 4 and the RFC variant; the bytes are in text order.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Platform::Guid(bytes);
}

}  // namespace

Platform::Guid StatisticsRecord::userId() {
    while (_userId.isEmpty()) _userId = randomGuid();
    return _userId;
}

}  // namespace Brask::Quarvel
