/*
 * Folds text into a 32-bit hash byte by byte; empty text returns the starting value.
 */
#include "framework/foundation/datastructure/TupleComponent.h"

namespace LumEngine::datastructure {

std::int32_t textHash(std::string_view text) noexcept {
    std::uint32_t h = 2166136261u;
    for (const char c : text) {
        // Without the cast, a signed char from 0x80 up would also flip the upper 24 bits.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
}

}  // namespace LumEngine::datastructure
