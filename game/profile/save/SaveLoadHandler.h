#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Future.h"
#include "game/profile/save/SaveContainer.h"
#include "game/profile/save/SaveFileLayer.h"
#include "game/shell/time/VersionCode.h"
#include "platform/serialization/BinarySerializer.h"
#include "platform/serialization/SerializationError.h"

namespace Brask::Quarvel {

// The owners of saved state, in the order their entries are written.
enum class SaveOwner { Profile, Inventory, Weapons, Chests, MiscFlags, Achievements, BountyMissions, Notifier,
                       DailyRewards, Invasion, Community, Analytics, StoreTransactions, Count };

// An owner's part in the save: `save` writes its entries with
// `writeSaveFile`, `load` takes them with `readSaveFileAs`, `reset` empties
// its state (a player reset empties only some owners; a refused load every
// one). A missing hook is skipped.
struct SaveOwnerHooks {
    std::function<void()> save;
    std::function<void()> load;
    std::function<void()> reset;
};

// The local save: requests built on the main thread, written by
// `ProcessSaveRequest` through "temp" with one "backup" generation, and the
// load of "data" (or "backup") into the owners. Static; one per program.
class SaveLoadHandler {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Where the four files live and how they are written; also empties the
    // queue, the owners and the failed-load mark. Call before the first save.
    static void configure(std::filesystem::path folder, VersionCode appVersion,
                          std::unique_ptr<SaveFileLayer> files = std::make_unique<DiskSaveFileLayer>());
    static void registerOwner(SaveOwner owner, SaveOwnerHooks hooks);
    // Shows a confirmation popup by text key; the default logs the key.
    static void setPopup(std::function<void(const std::string& key)> popup);
    static void showPopup(const std::string& key);

    [[nodiscard]] static std::filesystem::path localDataPath();
    [[nodiscard]] static std::filesystem::path backupDataPath();
    [[nodiscard]] static std::filesystem::path tempDataPath();
    // The last download of the cloud slot.
    [[nodiscard]] static std::filesystem::path cloudDataPath();
    // The version of the last container read ("1.3.5" at start and after a reset).
    [[nodiscard]] static VersionCode version();

    // Encodes `payload` now, so later changes of the game do not reach the
    // save. A second write of a name replaces it in place. Only between
    // `initiateSaveRequest` and `commitSaveRequest`; throws otherwise.
    template <class T>
    static void writeSaveFile(const std::string& name, const T& payload) {
        writeSaveEncoded(name, [&payload](Bytes& out) { Platform::BinarySerializer::serializeAppending(payload, out); });
    }
    static void writeSaveBytes(const std::string& name, Bytes payload);
    // As writeSaveFile, the payload appended by `encode` straight into the request's container.
    static void writeSaveEncoded(const std::string& name, const SaveContainerLayout::Encode& encode);
    static void initiateSaveRequest(bool saveToCloud);
    // Queues the current request; its future completes on the thread that processes it.
    static LumEngine::concurrent::Future<bool> commitSaveRequest();

    // "Version" then every owner's entries, queued. The future completes on
    // the main thread. After a failed load it is rejected "Cancelled".
    [[nodiscard]] static LumEngine::concurrent::Future<bool> requestSaveGame(bool saveToCloud);

    // Writes at most one queued request (under the save lock). Rethrows
    // write errors other than a full disk after rejecting the request.
    static void ProcessSaveRequest();
    // Rejects every waiting request "Cancelled"; one in flight finishes.
    static void ClearSaveQueue();

    // Uploads a container to the cloud slot (`CloudSaveService.SaveGameToCloud`);
    // the future completes on the main thread. The default answers as the
    // service does when the player is not signed in: false, nothing uploaded.
    using CloudUploader = std::function<LumEngine::concurrent::Future<bool>(const Bytes& container)>;
    static void setCloudUploader(CloudUploader upload);
    // Once a frame, main thread: unless an upload is in flight, takes every
    // written cloud request and uploads only the newest (by timestamp, the
    // first taken on a tie). The others resolve false; the newest resolves
    // with the upload's answer (false: nothing uploaded, `cloudOverwrite`
    // unchanged) or fails with the upload's error.
    static void ProcessCloudSaveRequest();
    // An upload in flight.
    [[nodiscard]] static bool cloudSaving();
    // True after a successful upload of this run; false after a failed one.
    [[nodiscard]] static bool cloudOverwrite();
    static void setCloudOverwrite(bool value);
    [[nodiscard]] static bool hasWaitingRequests();

    // Reads "data" (falling back to "backup" when it is missing or corrupt)
    // and lets every owner take its entries; neither file present is a new
    // player. Throws after the popup on a newer version, an entry this build
    // cannot read, or files present of which none can be read
    // ("Message_ErrorDataLoad"). A refused load applies nothing: the owners
    // are left with a new player's state, and every later save of the run is
    // rejected "Cancelled", so neither file is overwritten.
    static void LoadFromLocalData();
    [[nodiscard]] static bool loadFailed();

    // During a load: `onSuccess` with the entry as a `T`, or `onFailure` when
    // it is absent. An entry that is not a `T` fails the load, except
    // "Misc.byte" and "notifier.byte": those are skipped with a warning,
    // calling neither action.
    template <class T>
    static void readSaveFileAs(const std::string& name, const std::function<void(T)>& onSuccess,
                               const std::function<void()>& onFailure = {}) {
        readSaveFileWith<T>(
            name, [](std::span<const std::uint8_t> bytes) { return Platform::BinarySerializer::deserialize<T>(bytes); },
            onSuccess, onFailure);
    }

    // As readSaveFileAs, for an entry stored in more than one shape: `decode`
    // makes the `T` of the payload, or throws SerializationError.
    template <class T, class Decode>
    static void readSaveFileWith(const std::string& name, const Decode& decode,
                                 const std::function<void(T)>& onSuccess, const std::function<void()>& onFailure = {}) {
        const std::optional<Bytes> bytes = loadedEntry(name);
        if (!bytes) {
            if (onFailure) onFailure();
            return;
        }
        std::optional<T> value;
        try {
            value = decode(std::span<const std::uint8_t>(*bytes));
        } catch (const Platform::SerializationError& error) {
            entryUnreadable(name, error);
            return;
        }
        if (onSuccess) onSuccess(std::move(*value));
    }

    // The entries of a container that decodes and whose version this build
    // reads. Throws SaveCorruptError (or the record reader's error) for one
    // that does not decode, and "Version Mismatched" after the popup
    // "Message_ErrorUpdateAppVersion" for a newer version.
    [[nodiscard]] static std::vector<SaveEntry> DecompressData(std::span<const std::uint8_t> container);
    // Makes `container` the local save under the save lock, as a save does:
    // through "temp", the current "data" kept as "backup". Throws on I/O errors.
    static void replaceLocalData(std::span<const std::uint8_t> container);

    // Every owner's reset, in the fixed order; files are not touched.
    static void ResetLocalData();
    // Removes "data".
    static void DeleteLocalData();

private:
    [[nodiscard]] static std::optional<Bytes> loadedEntry(const std::string& name);
    // Rethrows unless the entry may be skipped.
    static void entryUnreadable(const std::string& name, const Platform::SerializationError& error);
};

}  // namespace Brask::Quarvel
