#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/TimeSpan.h"
#include "platform/sdk/SdkCalls.h"

namespace Platform::SavedGames {

// The service's answer to a request.
enum class SavedGameRequestStatus { Success, AuthenticationError, InternalError, TimeoutError, BadInputError };

[[nodiscard]] const char* statusName(SavedGameRequestStatus status) noexcept;

// Where an opening reads the slot from.
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
// Which of the conflicting versions of a slot an opening keeps.
enum class ConflictResolutionStrategy { UseLongestPlaytime, UseMostRecentlySaved };

// What the service keeps beside a slot's bytes.
struct SavedGameMetadata {
    std::string filename;
    TimeSpan totalTimePlayed;
    std::string description;
    bool isOpen = false;
};

// One request of the service: the kind of call it answers.
enum class SavedGamesCall { Authenticate, Open, Commit, Read };

// How the stand-in answers the next call of a kind: with a status after a
// delay, or never (the caller's own time-out has to act).
struct ScriptedAnswer {
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    std::chrono::milliseconds delay{0};
    bool silent = false;
};

// The stand-in for the platform's saved-games service. Slots are kept by
// name, in memory and, once a folder is set, as files there (one for the
// bytes, one for the metadata), so a second run or a second data folder sees
// them. Every answer comes from a thread of its own, as the service's do;
// calls without a scripted answer succeed at once. Slot names are letters,
// digits, '_' and '-' only, so a name never leaves the folder. Any thread.
class SavedGamesService : public Sdk::SdkCalls {
public:
    using Bytes = std::vector<std::uint8_t>;
    using OpenCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
    using ReadCallback = std::function<void(SavedGameRequestStatus, const Bytes&)>;

    [[nodiscard]] static SavedGamesService& instance();
    // Waits for the answers in flight, then drops the stand-in.
    static void resetForTests();

    SavedGamesService() = default;
    SavedGamesService(const SavedGamesService&) = delete;
    SavedGamesService& operator=(const SavedGamesService&) = delete;
    ~SavedGamesService();

    // Keeps slots in `folder` (created when missing) and reads the ones there.
    void setFolder(const std::filesystem::path& folder);

    // The games client: configured (saved games on or off), initialised and
    // made the active social platform.
    void initialize(bool enableSavedGames);
    void activate();
    [[nodiscard]] bool isActive() const;
    // The saved-game client exists once initialised with saved games on.
    [[nodiscard]] bool hasSavedGameClient() const;

    void authenticate(std::function<void(bool success)> callback);
    [[nodiscard]] bool authenticated() const;
    void signOut();

    void openWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                             ConflictResolutionStrategy strategy, OpenCallback callback);
    // Replaces the slot's bytes and metadata; answers with the new metadata.
    void commitUpdate(const SavedGameMetadata& slot, TimeSpan totalPlayedTime, const std::string& description,
                      Bytes data, OpenCallback callback);
    // The slot's bytes; empty for a slot never written.
    void readBinaryData(const SavedGameMetadata& slot, ReadCallback callback);

    // Test hooks: the next answers for a kind of call, in order.
    void script(SavedGamesCall call, ScriptedAnswer answer);
    // Waits until every answer sent so far has been delivered.
    void waitForAnswers();
    [[nodiscard]] std::optional<Bytes> slotBytes(const std::string& filename) const;
    [[nodiscard]] std::optional<SavedGameMetadata> slotMetadata(const std::string& filename) const;

private:
    struct Slot {
        SavedGameMetadata metadata;
        Bytes bytes;
    };

    [[nodiscard]] ScriptedAnswer nextAnswer(SavedGamesCall call);
    // Runs `deliver` with the answer's status on a new thread, unless silent.
    void answer(SavedGamesCall call, std::function<void(SavedGameRequestStatus)> deliver);
    void store(const Slot& slot);
    void loadFolder();

    mutable std::mutex guard_;
    std::optional<std::filesystem::path> folder_;
    std::map<std::string, Slot> slots_;
    std::map<SavedGamesCall, std::deque<ScriptedAnswer>> scripted_;
    bool savedGamesEnabled_ = false;
    bool initialized_ = false;
    bool active_ = false;
    bool authenticated_ = false;
    std::mutex threadsGuard_;
    std::vector<std::jthread> answers_;
};

}  // namespace Platform::SavedGames
