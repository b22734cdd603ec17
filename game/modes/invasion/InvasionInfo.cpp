/*
 * Finds the table row for a wave: waveRow reports a missing row as null, and get turns that into
 * an exception.
 */
#include "game/modes/invasion/InvasionInfo.h"

#include "framework/foundation/LumException.h"

namespace Brask::Quarvel {

const InvasionMultiplierInfo& InvasionMultiplierInfoManager::get(const std::int32_t& key) const {
    if (const InvasionMultiplierInfo* row = waveRow(key)) return *row;
    throw LumEngine::KeyNotFoundException("The given key '" + std::to_string(key) +
                                          "' was not present in the dictionary.");
}

const InvasionMultiplierInfo* InvasionMultiplierInfoManager::waveRow(std::int32_t key) const {
    if (key < 0) return nullptr;
    // Every wave past the table plays the last row.
    const std::int32_t rows = Count();
    // With 10 rows, key 4 reads row 4 and key 14 reads row 9.
    return find(rows > 0 && key >= rows ? rows - 1 : key);
}

}  // namespace Brask::Quarvel
