/*
 * Compares the downloaded cloud save with the local profile and can put it in the local save's
 * place. Both paths read the file that CloudSaveService downloads, so a download has to come
 * first; CloudContainsOlderSave starts one itself, OverwriteLocalWithCloudData does not.
 */
#include "game/profile/cloud/CloudSaveRestore.h"

#include <algorithm>
#include <string>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Futures.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/cloud/CloudSaveService.h"
#include "game/profile/persistence/ProfileEntries.h"
#include "game/profile/save/AutoSaveController.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "platform/Debug.h"
#include "platform/serialization/BinarySerializer.h"

namespace Brask::Quarvel {

using LumEngine::concurrent::Future;

std::shared_ptr<StatisticsRecord> CloudSaveRestore::cloudStatistics() {
    const auto bytes = DiskSaveFileLayer().read(SaveLoadHandler::cloudDataPath());
    if (!bytes) throw LumEngine::InvalidOperationException("No cloud save downloaded");
    if (bytes->empty()) return nullptr;  // a slot never written
    const std::vector<SaveEntry> entries = SaveLoadHandler::DecompressData(*bytes);
    const auto found = std::ranges::find(entries, std::string(ProfileEntries::statisticsRecord), &SaveEntry::name);
    if (found == entries.end()) return nullptr;
    return Platform::BinarySerializer::deserialize<std::shared_ptr<StatisticsRecord>>(found->payload);
}

Future<bool> CloudSaveRestore::CloudContainsOlderSave() {
    // Equal since the last upload or overwrite: nothing newer to offer.
    if (SaveLoadHandler::cloudOverwrite()) return LumEngine::concurrent::Futures::success(false);
    return CloudSaveService::instance().LoadSavedGameFromCloud().map([](const bool&) {
        const std::shared_ptr<StatisticsRecord> cloud = cloudStatistics();
        if (!cloud) return false;
        const auto& local = UserProfileController::instance().statistics->content();
        // A profile without local statistics counts as having less play, so the cloud wins; equal
        // times do not.
        return !local || cloud->totalActivePlayTime > local->totalActivePlayTime;
    });
}

bool CloudSaveRestore::OverwriteLocalWithCloudData() {
    AutoSaveController::instance().resetTimer();
    // Saves still waiting hold the old profile and could otherwise be written over the restored
    // data.
    SaveLoadHandler::ClearSaveQueue();
    const auto bytes = DiskSaveFileLayer().read(SaveLoadHandler::cloudDataPath());
    if (!bytes) return false;
    // A trial decode whose result is dropped: a damaged copy is refused before the local files are
    // touched.
    try {
        (void)SaveLoadHandler::DecompressData(*bytes);
    } catch (const std::exception& error) {
        Platform::Debug::logWarning(std::string("Cloud save unreadable: ") + error.what());
        return false;
    }
    SaveLoadHandler::replaceLocalData(*bytes);
    // Set only once the replacement has succeeded; from then on CloudContainsOlderSave answers
    // false without a download.
    SaveLoadHandler::setCloudOverwrite(true);
    return true;
}

}  // namespace Brask::Quarvel
