#include "game/profile/save/SaveLoadHandler.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/host/thread/MainThreadExecutor.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/host/thread/ThreadUtil.h"
#include "game/profile/cloud/CloudSaveService.h"
#include "game/profile/save/SaveContainer.h"
#include "platform/Debug.h"
#include "platform/serialization/NrbfReader.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::concurrent::Future;
using LumEngine::concurrent::Promise;
using LumHost::MainThreadExecutor;
using LumHost::ThreadUtil;

const VersionCode unversioned{1, 3, 5};
constexpr std::string_view versionEntry = "Version";
// Entries whose owner starts afresh when they cannot be read: a save is
// never lost over small flags.
constexpr std::array<std::string_view, 2> skippableEntries{"Misc.byte", "notifier.byte"};

struct SaveRequest {
    SaveContainerLayout files;
    bool saveToCloud = false;
    Promise<bool> promise;
    Platform::DateTime timestamp;
    // Asked for after a failed load: rejected "Cancelled" when processed,
    // like any request, so the caller holds its future by then.
    bool refused = false;
};

struct CloudSaveRequest {
    SaveLoadHandler::Bytes saveData;
    Platform::DateTime timestamp;
    Promise<bool> promise;
};

// Load order differs from save order. The delivered store transactions are
// never reset: a reset player must not get a purchase twice.
constexpr std::array loadOrder{SaveOwner::Profile,      SaveOwner::Inventory, SaveOwner::Weapons,
                               SaveOwner::Achievements, SaveOwner::BountyMissions, SaveOwner::Chests,
                               SaveOwner::MiscFlags,    SaveOwner::Notifier,  SaveOwner::DailyRewards,
                               SaveOwner::Invasion,     SaveOwner::Community, SaveOwner::Analytics,
                               SaveOwner::StoreTransactions};
constexpr std::array resetOrder{SaveOwner::Profile,        SaveOwner::Inventory, SaveOwner::Weapons,
                                SaveOwner::Achievements,   SaveOwner::BountyMissions, SaveOwner::Chests,
                                SaveOwner::Notifier,       SaveOwner::DailyRewards,   SaveOwner::Invasion};

struct HandlerState {
    std::filesystem::path folder = ".";
    VersionCode appVersion = unversioned;
    std::unique_ptr<SaveFileLayer> files = std::make_unique<DiskSaveFileLayer>();
    std::function<void(const std::string&)> popup = [](const std::string& key) { Platform::Debug::log(key); };
    std::array<SaveOwnerHooks, static_cast<std::size_t>(SaveOwner::Count)> owners;

    std::mutex saveLock;    // one request, or one load, at a time on the files
    std::mutex queueGuard;  // short: commits never wait for a request being written
    std::deque<SaveRequest> saveQueue;
    std::optional<SaveRequest> currentSaveRequest;
    // The layout buffer of the last request written, for the next one: the
    // main thread then encodes into memory already mapped.
    SaveLoadHandler::Bytes spareLayout;
    std::mutex cloudGuard;  // short: the save thread appends, the main thread takes
    std::deque<CloudSaveRequest> cloudSaveQueue;
    bool cloudSaving = false;
    bool cloudOverwrite = false;
    SaveLoadHandler::CloudUploader uploadToCloud = [](const SaveLoadHandler::Bytes& container) {
        return CloudSaveService::instance().SaveGameToCloud(container);
    };
    std::map<std::string, SaveLoadHandler::Bytes> dataBucket;
    VersionCode version = unversioned;
    bool loadFailed = false;
};

HandlerState& state() {
    static HandlerState instance;
    return instance;
}

std::filesystem::path pathOf(std::string_view name) { return state().folder / name; }

// Log lines and popups from the save thread go to the main thread when it runs an executor.
void postToMain(std::function<void()> action) {
    if (MainThreadExecutor::sharedExecutor()) {
        ThreadUtil::executeInMainThread([action = std::move(action)] { action(); });
    } else {
        action();
    }
}

class VersionMismatch : public LumEngine::LumException {
public:
    VersionMismatch() : LumException("Version Mismatched") {}
};

class DataUnreadable : public LumEngine::LumException {
public:
    DataUnreadable() : LumException("Save Data Unreadable") {}
};

// The entries of one file; empty when it is missing, empty or corrupt.
// damaged is set when the file holds bytes that cannot be read.
std::vector<SaveEntry> readContainer(const std::filesystem::path& path, bool& damaged) {
    HandlerState& s = state();
    const std::optional<SaveLoadHandler::Bytes> bytes = s.files->read(path);
    if (!bytes) {
        if (s.files->exists(path)) {
            Platform::Debug::logWarning("Save file " + path.filename().string() + " cannot be read");
            damaged = true;
        }
        return {};
    }
    if (bytes->empty()) return {};
    try {
        std::vector<SaveEntry> entries = decodeSaveContainer(*bytes);
        for (const SaveEntry& entry : entries) (void)Platform::Nrbf::readRecordGraph(entry.payload);
        return entries;
    } catch (const std::exception& error) {
        Platform::Debug::logWarning("Save file " + path.filename().string() + " unreadable: " + error.what());
        damaged = true;
        return {};
    }
}

void keepSpareLayout(SaveLoadHandler::Bytes layout) {
    HandlerState& s = state();
    const std::scoped_lock lock(s.queueGuard);
    if (layout.capacity() > s.spareLayout.capacity()) s.spareLayout.swap(layout);
}

// Caller holds the save lock. "data" stays in place until "temp" replaces
// it in one rename, so a crash at any step leaves the newest complete save
// under "data".
void installContainer(std::span<const std::uint8_t> container) {
    HandlerState& s = state();
    const std::filesystem::path data = SaveLoadHandler::localDataPath();
    const std::filesystem::path backup = SaveLoadHandler::backupDataPath();
    s.files->writeDurably(SaveLoadHandler::tempDataPath(), container);
    if (s.files->exists(data)) {
        if (s.files->exists(backup)) s.files->remove(backup);
        s.files->link(data, backup);
    }
    s.files->rename(SaveLoadHandler::tempDataPath(), data);
}

// After a refused load: what the owners took before the failure is emptied,
// then each loads nothing, so the run goes on with a new player's state in
// memory (every save of it is refused) and nothing reads an owner that was
// never set up.
void startAsNewPlayer() {
    HandlerState& s = state();
    const auto each = [&s](std::function<void()> SaveOwnerHooks::*hook) {
        for (const SaveOwner owner : loadOrder) {
            const std::function<void()>& run = s.owners.at(static_cast<std::size_t>(owner)).*hook;
            try {
                if (run) run();
            } catch (...) {
                Platform::Debug::logException(std::current_exception());
            }
        }
    };
    each(&SaveOwnerHooks::reset);
    each(&SaveOwnerHooks::load);
}

// The saved version when the first entry holds one; a non-text version counts as none.
std::optional<VersionCode> savedVersion(const std::vector<SaveEntry>& entries) {
    if (entries.empty() || entries.front().name != versionEntry) return std::nullopt;
    try {
        return VersionCode(Platform::BinarySerializer::deserialize<std::string>(entries.front().payload));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void takeVersion(const std::vector<SaveEntry>& entries) {
    HandlerState& s = state();
    const std::optional<VersionCode> saved = savedVersion(entries);
    if (!saved) return;
    s.version = *saved;
    if (s.version > s.appVersion) {
        SaveLoadHandler::showPopup("Message_ErrorUpdateAppVersion");
        throw VersionMismatch();
    }
}

}  // namespace

void SaveLoadHandler::configure(std::filesystem::path folder, VersionCode appVersion,
                                std::unique_ptr<SaveFileLayer> files) {
    HandlerState& s = state();
    const std::scoped_lock lock(s.saveLock, s.queueGuard);
    s.folder = std::move(folder);
    s.appVersion = appVersion;
    s.files = std::move(files);
    s.owners = {};
    s.saveQueue.clear();
    s.currentSaveRequest.reset();
    {
        const std::scoped_lock cloud(s.cloudGuard);
        s.cloudSaveQueue.clear();
    }
    s.cloudSaving = false;
    s.cloudOverwrite = false;
    s.dataBucket.clear();
    s.version = unversioned;
    s.loadFailed = false;
}

void SaveLoadHandler::registerOwner(SaveOwner owner, SaveOwnerHooks hooks) {
    state().owners.at(static_cast<std::size_t>(owner)) = std::move(hooks);
}

void SaveLoadHandler::setPopup(std::function<void(const std::string&)> popup) { state().popup = std::move(popup); }
void SaveLoadHandler::showPopup(const std::string& key) { state().popup(key); }

std::filesystem::path SaveLoadHandler::localDataPath() { return pathOf("data"); }
std::filesystem::path SaveLoadHandler::backupDataPath() { return pathOf("backup"); }
std::filesystem::path SaveLoadHandler::tempDataPath() { return pathOf("temp"); }
std::filesystem::path SaveLoadHandler::cloudDataPath() { return pathOf("cloud"); }
VersionCode SaveLoadHandler::version() { return state().version; }
bool SaveLoadHandler::loadFailed() { return state().loadFailed; }

void SaveLoadHandler::writeSaveBytes(const std::string& name, Bytes payload) {
    writeSaveEncoded(name, [&payload](Bytes& out) { out.insert(out.end(), payload.begin(), payload.end()); });
}

void SaveLoadHandler::writeSaveEncoded(const std::string& name, const SaveContainerLayout::Encode& encode) {
    auto& request = state().currentSaveRequest;
    if (!request) throw LumEngine::InvalidOperationException("writeSaveFile outside a save request");
    request->files.set(name, encode);
}

void SaveLoadHandler::initiateSaveRequest(bool saveToCloud) {
    HandlerState& s = state();
    Bytes spare;
    {
        const std::scoped_lock lock(s.queueGuard);
        spare.swap(s.spareLayout);
    }
    s.currentSaveRequest = SaveRequest{SaveContainerLayout(std::move(spare)), saveToCloud, {}, SynchronizedTime::now()};
}

Future<bool> SaveLoadHandler::commitSaveRequest() {
    HandlerState& s = state();
    if (!s.currentSaveRequest) throw LumEngine::InvalidOperationException("No save request to commit");
    SaveRequest request = std::move(*s.currentSaveRequest);
    s.currentSaveRequest.reset();
    const Future<bool> future = request.promise.future();
    request.refused = s.loadFailed;
    const std::scoped_lock lock(s.queueGuard);
    s.saveQueue.push_back(std::move(request));
    return future;
}

Future<bool> SaveLoadHandler::requestSaveGame(bool saveToCloud) {
    HandlerState& s = state();
    initiateSaveRequest(saveToCloud);
    writeSaveFile(std::string(versionEntry), s.appVersion.toString());
    // After a failed load the owners hold nothing worth saving (some were
    // never initialised): the request is only rejected.
    if (!s.loadFailed)
        for (const SaveOwnerHooks& owner : s.owners)
            if (owner.save) owner.save();
    const Future<bool> future = commitSaveRequest();
    Platform::Debug::log("Requested Save Game");
    // Without a main-thread executor (tools) the future completes where the request does.
    if (!MainThreadExecutor::sharedExecutor()) return future;
    return ThreadUtil::currentThreadResolve(future);
}

void SaveLoadHandler::ProcessSaveRequest() {
    HandlerState& s = state();
    const std::scoped_lock lock(s.saveLock);
    SaveRequest request;
    {
        const std::scoped_lock queue(s.queueGuard);
        if (s.saveQueue.empty()) return;
        request = std::move(s.saveQueue.front());
        s.saveQueue.pop_front();
    }
    if (request.refused) {
        request.promise.reject("Cancelled");
        keepSpareLayout(request.files.release());
        return;
    }
    if (request.files.empty()) {
        request.promise.reject("Empty Files");
        return;
    }
    Bytes container;
    try {
        container = compressSaveContainer(request.files.bytes());
        keepSpareLayout(request.files.release());
        installContainer(container);
    } catch (const std::exception& error) {
        if (std::string_view(error.what()).find("Disk full") != std::string_view::npos) {
            postToMain([] { SaveLoadHandler::showPopup("Message_ErrorDiskFull"); });
            request.promise.reject("Device Disk Full");
            return;
        }
        request.promise.reject(std::string(error.what()));
        throw;
    }
    if (request.saveToCloud) {
        // The upload completes the promise.
        const std::scoped_lock cloud(s.cloudGuard);
        s.cloudSaveQueue.push_back({std::move(container), request.timestamp, std::move(request.promise)});
        return;
    }
    postToMain([] { Platform::Debug::log("Local Save Completed"); });
    request.promise.resolve(true);
}

std::vector<SaveEntry> SaveLoadHandler::DecompressData(std::span<const std::uint8_t> container) {
    std::vector<SaveEntry> entries = decodeSaveContainer(container);
    for (const SaveEntry& entry : entries) (void)Platform::Nrbf::readRecordGraph(entry.payload);
    // The local save's version stays the one of the last load.
    if (const std::optional<VersionCode> saved = savedVersion(entries); saved && *saved > state().appVersion) {
        showPopup("Message_ErrorUpdateAppVersion");
        throw VersionMismatch();
    }
    return entries;
}

void SaveLoadHandler::replaceLocalData(std::span<const std::uint8_t> container) {
    const std::scoped_lock lock(state().saveLock);
    installContainer(container);
}

void SaveLoadHandler::setCloudUploader(CloudUploader upload) { state().uploadToCloud = std::move(upload); }
bool SaveLoadHandler::cloudSaving() { return state().cloudSaving; }
bool SaveLoadHandler::cloudOverwrite() { return state().cloudOverwrite; }
void SaveLoadHandler::setCloudOverwrite(bool value) { state().cloudOverwrite = value; }

void SaveLoadHandler::ProcessCloudSaveRequest() {
    HandlerState& s = state();
    if (s.cloudSaving) return;
    std::deque<CloudSaveRequest> taken;
    {
        const std::scoped_lock lock(s.cloudGuard);
        taken.swap(s.cloudSaveQueue);
    }
    if (taken.empty()) return;
    s.cloudSaving = true;
    std::size_t newest = 0;
    for (std::size_t i = 1; i < taken.size(); ++i)
        if (taken[i].timestamp > taken[newest].timestamp) newest = i;
    const Promise<bool> kept = taken[newest].promise;
    std::vector<Promise<bool>> setAside;
    for (std::size_t i = 0; i < taken.size(); ++i)
        if (i != newest) setAside.push_back(taken[i].promise);

    Future<bool> upload = LumEngine::concurrent::Futures::failure<bool>("No cloud upload");
    try {
        upload = s.uploadToCloud(taken[newest].saveData);
    } catch (...) {
        upload = LumEngine::concurrent::Futures::failure<bool>(std::current_exception());
    }
    upload.onComplete([kept, setAside](const LumEngine::concurrent::Validation<bool>& outcome) {
        HandlerState& done = state();
        done.cloudSaving = false;
        for (const Promise<bool>& other : setAside) other.resolve(false);
        if (outcome.hasException()) {
            done.cloudOverwrite = false;
            kept.reject(outcome.exception());
            return;
        }
        // Answered false (not signed in): nothing went up, the cloud copy is as it was.
        if (!outcome.value()) {
            kept.resolve(false);
            return;
        }
        done.cloudOverwrite = true;
        Platform::Debug::log("Save To Cloud Success");
        kept.resolve(true);
    });
}

void SaveLoadHandler::ClearSaveQueue() {
    HandlerState& s = state();
    std::deque<SaveRequest> waiting;
    {
        const std::scoped_lock lock(s.queueGuard);
        waiting.swap(s.saveQueue);
    }
    for (SaveRequest& request : waiting) {
        request.promise.reject("Cancelled");
        keepSpareLayout(request.files.release());
    }
}

bool SaveLoadHandler::hasWaitingRequests() {
    HandlerState& s = state();
    const std::scoped_lock lock(s.queueGuard);
    return !s.saveQueue.empty();
}

void SaveLoadHandler::LoadFromLocalData() {
    HandlerState& s = state();
    Platform::Debug::log("Start Load Data");
    try {
        {
            const std::scoped_lock lock(s.saveLock);
            bool damaged = false;
            std::vector<SaveEntry> entries = readContainer(localDataPath(), damaged);
            if (entries.empty()) entries = readContainer(backupDataPath(), damaged);
            // A player whose every save is damaged is not a new player: starting
            // afresh would overwrite both files with nothing.
            if (entries.empty() && damaged) {
                showPopup("Message_ErrorDataLoad");
                throw DataUnreadable();
            }
            takeVersion(entries);
            for (SaveEntry& entry : entries) s.dataBucket[entry.name] = std::move(entry.payload);
        }
        for (const SaveOwner owner : loadOrder) {
            const SaveOwnerHooks& hooks = s.owners.at(static_cast<std::size_t>(owner));
            if (hooks.load) hooks.load();
        }
    } catch (...) {
        s.dataBucket.clear();
        s.loadFailed = true;
        startAsNewPlayer();
        throw;
    }
    s.dataBucket.clear();
    Platform::Debug::log("Data Loaded. Start Init");
}

std::optional<SaveLoadHandler::Bytes> SaveLoadHandler::loadedEntry(const std::string& name) {
    const auto& bucket = state().dataBucket;
    const auto found = bucket.find(name);
    if (found == bucket.end()) return std::nullopt;
    return found->second;
}

void SaveLoadHandler::entryUnreadable(const std::string& name, const Platform::SerializationError& error) {
    Platform::Debug::logWarning("Save entry " + name + " unreadable: " + error.what());
    if (std::ranges::find(skippableEntries, name) != skippableEntries.end()) return;
    showPopup("Message_ErrorUpdateAppVersion");
    throw error;
}

void SaveLoadHandler::ResetLocalData() {
    HandlerState& s = state();
    for (const SaveOwner owner : resetOrder) {
        const SaveOwnerHooks& hooks = s.owners.at(static_cast<std::size_t>(owner));
        if (hooks.reset) hooks.reset();
    }
    s.version = unversioned;
}

void SaveLoadHandler::DeleteLocalData() {
    HandlerState& s = state();
    const std::scoped_lock lock(s.saveLock);
    if (s.files->exists(localDataPath())) s.files->remove(localDataPath());
}

}  // namespace Brask::Quarvel
