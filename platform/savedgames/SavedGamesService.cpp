/*
 * Answers saved-game requests from worker threads, backed by a map of slots that is mirrored to a
 * folder once one is set. Each request records itself under guard_, then hands answer a closure.
 * The closure receives the scripted or default status, may replace it after checking the request,
 * touches the slots under guard_, and calls back with the lock released. A slot is opened first,
 * and the metadata that open returns is the handle that commit and read require. guard_ covers the
 * slots, flags and scripts, while threadsGuard_ covers just the list of threads.
 */
#include "platform/savedgames/SavedGamesService.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/EngineException.h"

namespace Platform::SavedGames {
namespace {

// Accepts 1 to 100 characters, compared with explicit ASCII ranges so the locale has no say. Dots
// and path separators fail: "save_1" passes, "a.b" and "../a" do not.
bool validSlotName(const std::string& name) {
    return !name.empty() && name.size() <= 100 && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// Gives no value when the file can't be opened, which differs from an empty file, whose result is
// an empty vector.
std::optional<SavedGamesService::Bytes> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return SavedGamesService::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes beside the target and renames over it, so a write that fails partway leaves the previous
// file as it was. For "a.slot" the temporary is "a.slot.tmp", whose extension is ".tmp", so
// loadFolder skips a leftover one.
void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing here brings out errors in buffered bytes while the rename can still be
        // prevented.
        if (!out.flush()) throw EngineException("Saved games: cannot write " + temp.string());
    }
    std::filesystem::rename(temp, path);
}

}  // namespace

const char* statusName(SavedGameRequestStatus status) noexcept {
    switch (status) {
        case SavedGameRequestStatus::Success: return "Success";
        case SavedGameRequestStatus::AuthenticationError: return "AuthenticationError";
        case SavedGameRequestStatus::InternalError: return "InternalError";
        case SavedGameRequestStatus::TimeoutError: return "TimeoutError";
        case SavedGameRequestStatus::BadInputError: return "BadInputError";
    }
    // Reached just for a value outside the enumerators, such as one made by a cast.
    return "InternalError";
}

SavedGamesService& SavedGamesService::instance() { return Sdk::SdkSlot<SavedGamesService>::get(); }

void SavedGamesService::resetForTests() { Sdk::SdkSlot<SavedGamesService>::reset(); }

// Answer threads hold `this` and lock guard_, so they are joined while the members still exist.
SavedGamesService::~SavedGamesService() { waitForAnswers(); }

void SavedGamesService::setFolder(const std::filesystem::path& folder) {
    // The folder must exist before loadFolder iterates over it, since the iterator throws on a
    // missing directory.
    std::filesystem::create_directories(folder);
    const std::scoped_lock lock(guard_);
    folder_ = folder;
    loadFolder();
}

// The caller holds guard_ and has set folder_. Files found here replace slots of the same name in
// memory; other slots already in memory stay.
void SavedGamesService::loadFolder() {
    for (const auto& entry : std::filesystem::directory_iterator(*folder_)) {
        if (entry.path().extension() != ".slot") continue;
        const std::string name = entry.path().stem().string();
        if (!validSlotName(name)) continue;
        Slot slot;
        slot.metadata.filename = name;
        if (auto bytes = readFile(entry.path())) slot.bytes = std::move(*bytes);
        if (const auto meta = readFile(*folder_ / (name + ".meta"))) {
            // With exceptions turned off, malformed text yields a discarded value that is not an
            // object. The slot then keeps its bytes with default playtime and description.
            const auto json = nlohmann::json::parse(meta->begin(), meta->end(), nullptr, false);
            if (json.is_object()) {
                slot.metadata.totalTimePlayed = TimeSpan(json.value("totalTimePlayed", std::int64_t{0}));
                slot.metadata.description = json.value("description", std::string());
            }
        }
        slots_[name] = std::move(slot);
    }
}

// The caller holds guard_. Without a folder the slot lives in memory alone.
void SavedGamesService::store(const Slot& slot) {
    slots_[slot.metadata.filename] = slot;
    if (!folder_) return;
    const std::string& name = slot.metadata.filename;
    writeFile(*folder_ / (name + ".slot"), std::string(slot.bytes.begin(), slot.bytes.end()));
    // The name is not written here, because loadFolder takes it from the file's stem.
    const nlohmann::json meta{{"totalTimePlayed", slot.metadata.totalTimePlayed.ticks()},
                              {"description", slot.metadata.description}};
    writeFile(*folder_ / (name + ".meta"), meta.dump());
}

void SavedGamesService::initialize(bool enableSavedGames) {
    const std::scoped_lock lock(guard_);
    record(std::string("initialize savedGames=") + (enableSavedGames ? "on" : "off"));
    savedGamesEnabled_ = enableSavedGames;
    initialized_ = true;
}

void SavedGamesService::activate() {
    const std::scoped_lock lock(guard_);
    record("activate");
    // Activating before initialize leaves the platform inactive, and a later initialize does not
    // change that; activate has to be called again.
    active_ = initialized_;
}

bool SavedGamesService::isActive() const {
    const std::scoped_lock lock(guard_);
    return active_;
}

bool SavedGamesService::hasSavedGameClient() const {
    const std::scoped_lock lock(guard_);
    return initialized_ && savedGamesEnabled_;
}

bool SavedGamesService::authenticated() const {
    const std::scoped_lock lock(guard_);
    return authenticated_;
}

void SavedGamesService::authenticate(std::function<void(bool)> callback) {
    {
        const std::scoped_lock lock(guard_);
        record("authenticate");
    }
    // The lock above is released first because answer reaches nextAnswer, which takes guard_
    // itself, and std::mutex can't be locked twice by one thread. The other requests follow the
    // same pattern.
    answer(SavedGamesCall::Authenticate, [this, callback = std::move(callback)](SavedGameRequestStatus status) {
        const bool success = status == SavedGameRequestStatus::Success;
        {
            const std::scoped_lock lock(guard_);
            // A failed attempt leaves an earlier sign-in standing; signOut is what clears it.
            if (success) authenticated_ = true;
        }
        // Runs without guard_, so the callback may call the service again.
        callback(success);
    });
}

void SavedGamesService::signOut() {
    const std::scoped_lock lock(guard_);
    record("signOut");
    authenticated_ = false;
}

void SavedGamesService::openWithAutomaticConflictResolution(const std::string& filename, DataSource /*source*/,
                                                            ConflictResolutionStrategy /*strategy*/,
                                                            OpenCallback callback) {
    {
        const std::scoped_lock lock(guard_);
        record("open " + filename);
    }
    answer(SavedGamesCall::Open, [this, filename, callback = std::move(callback)](SavedGameRequestStatus status) {
        SavedGameMetadata metadata;
        metadata.filename = filename;
        {
            const std::scoped_lock lock(guard_);
            // Sign-in is checked when the answer is delivered, not when the request is made. Both
            // checks override a scripted status, and the later one wins: a signed-out caller
            // opening "a.b" gets BadInputError.
            if (!authenticated_) status = SavedGameRequestStatus::AuthenticationError;
            if (!validSlotName(filename)) status = SavedGameRequestStatus::BadInputError;
            if (status == SavedGameRequestStatus::Success) {
                // An unknown name still opens, with default playtime and description. No slot is
                // added until a commit stores one.
                if (const auto found = slots_.find(filename); found != slots_.end()) metadata = found->second.metadata;
                metadata.isOpen = true;
            }
        }
        callback(status, metadata);
    });
}

void SavedGamesService::commitUpdate(const SavedGameMetadata& slot, TimeSpan totalPlayedTime,
                                     const std::string& description, Bytes data, OpenCallback callback) {
    {
        const std::scoped_lock lock(guard_);
        record("commit " + slot.filename + " " + std::to_string(data.size()) + " bytes");
    }
    // The request is captured by value because the closure runs after commitUpdate has returned.
    answer(SavedGamesCall::Commit, [this, slot, totalPlayedTime, description, data = std::move(data),
                                    callback = std::move(callback)](SavedGameRequestStatus status) {
        SavedGameMetadata metadata = slot;
        {
            const std::scoped_lock lock(guard_);
            // The handle must come from a successful open; one with isOpen false is refused
            // whatever status was scripted.
            if (!slot.isOpen || !validSlotName(slot.filename)) status = SavedGameRequestStatus::BadInputError;
            if (status == SavedGameRequestStatus::Success) {
                metadata.totalTimePlayed = totalPlayedTime;
                metadata.description = description;
                // An exception leaving a thread's function would end the program, so a failure to
                // store becomes a status for the caller.
                try {
                    store({metadata, data});
                } catch (const std::exception&) {
                    status = SavedGameRequestStatus::InternalError;
                }
            }
        }
        callback(status, metadata);
    });
}

void SavedGamesService::readBinaryData(const SavedGameMetadata& slot, ReadCallback callback) {
    {
        const std::scoped_lock lock(guard_);
        record("read " + slot.filename);
    }
    answer(SavedGamesCall::Read, [this, slot, callback = std::move(callback)](SavedGameRequestStatus status) {
        Bytes bytes;
        {
            const std::scoped_lock lock(guard_);
            if (!slot.isOpen) status = SavedGameRequestStatus::BadInputError;
            if (status == SavedGameRequestStatus::Success) {
                // Copied under the lock, so the callback gets a snapshot that a later commit can't
                // change.
                if (const auto found = slots_.find(slot.filename); found != slots_.end()) bytes = found->second.bytes;
            }
        }
        callback(status, bytes);
    });
}

void SavedGamesService::script(SavedGamesCall call, ScriptedAnswer answer) {
    const std::scoped_lock lock(guard_);
    scripted_[call].push_back(answer);
}

ScriptedAnswer SavedGamesService::nextAnswer(SavedGamesCall call) {
    const std::scoped_lock lock(guard_);
    auto& queue = scripted_[call];
    // With nothing scripted, the default answer is Success with no delay.
    if (queue.empty()) return {};
    const ScriptedAnswer next = queue.front();
    queue.pop_front();
    return next;
}

void SavedGamesService::answer(SavedGamesCall call, std::function<void(SavedGameRequestStatus)> deliver) {
    // Taken on the calling thread, so scripted answers match requests in call order. Delivery
    // order can differ: with delays of 50 ms and 0 ms, the second request may be answered first.
    const ScriptedAnswer scripted = nextAnswer(call);
    // A silent answer is still used up, but no thread starts and the callback is never run.
    if (scripted.silent) return;
    const std::scoped_lock lock(threadsGuard_);
    answers_.emplace_back([scripted, deliver = std::move(deliver)] {
        if (scripted.delay.count() > 0) std::this_thread::sleep_for(scripted.delay);
        deliver(scripted.status);
    });
}

// Must not be called from a callback, since that thread would then try to join itself.
void SavedGamesService::waitForAnswers() {
    std::vector<std::jthread> running;
    {
        const std::scoped_lock lock(threadsGuard_);
        // The list is moved out so that joining happens without threadsGuard_. A callback that
        // makes another request needs that lock, and would otherwise block the thread being
        // joined.
        running.swap(answers_);
    }
    running.clear();  // joins
}

// Tells an unknown slot (no value) from an empty one, where readBinaryData gives empty bytes for
// both.
std::optional<SavedGamesService::Bytes> SavedGamesService::slotBytes(const std::string& filename) const {
    const std::scoped_lock lock(guard_);
    const auto found = slots_.find(filename);
    if (found == slots_.end()) return std::nullopt;
    return found->second.bytes;
}

std::optional<SavedGameMetadata> SavedGamesService::slotMetadata(const std::string& filename) const {
    const std::scoped_lock lock(guard_);
    const auto found = slots_.find(filename);
    if (found == slots_.end()) return std::nullopt;
    return found->second.metadata;
}

}  // namespace Platform::SavedGames
