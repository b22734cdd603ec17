#pragma once

#include <memory>

#include "framework/foundation/concurrent/Future.h"
#include "game/profile/statistics/StatisticsRecord.h"

namespace Brask::Quarvel {

// The save handler's cloud side: whether the cloud slot holds more play than
// the local save, and the copy of the downloaded slot over it. Main thread only.
class CloudSaveRestore {
public:
    CloudSaveRestore() = delete;

    // Downloads the slot and answers true when its statistics hold strictly
    // more active play time than the local profile's. False at once when the
    // cloud and local saves were made equal in this run, and for a slot
    // without statistics; fails with the download's or the decoder's error.
    [[nodiscard]] static LumEngine::concurrent::Future<bool> CloudContainsOlderSave();
    // Drops the waiting saves, then makes the downloaded "cloud" the local
    // save once it decodes and its version is readable (through "temp",
    // "data" kept as "backup"). False when there is no such copy; I/O errors
    // are raised after the save lock is released.
    static bool OverwriteLocalWithCloudData();

    // The statistics of the downloaded "cloud", or null when it has none.
    // Throws like SaveLoadHandler::DecompressData, and when "cloud" is missing.
    [[nodiscard]] static std::shared_ptr<StatisticsRecord> cloudStatistics();
};

}  // namespace Brask::Quarvel
