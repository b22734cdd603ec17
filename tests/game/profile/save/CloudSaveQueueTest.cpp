/*
 * Checks how SaveLoadHandler thins out cloud saves that wait for upload. Each save is written
 * locally first and its future stays open until ProcessCloudSaveRequest picks the newest one,
 * uploads it and settles the others with false. The fixture fixes the clock to give each save its
 * time, and its uploader notes the mark of the container it receives and returns the future stored
 * in answer. A test therefore sets answer before it processes the queue.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/Promise.h"
#include "game/profile/save/SaveContainer.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "platform/DateTime.h"
#include "platform/SystemClock.h"
#include "platform/serialization/BinarySerializer.h"

namespace Brask::Quarvel {
namespace {

namespace fs = std::filesystem;
using LumEngine::concurrent::Future;
using LumEngine::concurrent::Promise;

// Ticks in one second: a save at second 5 is stamped kStart plus 50,000,000.
constexpr std::int64_t kSecond = 10'000'000;
constexpr std::int64_t kStart = 638'000'000'000'000'000;

// Cloud saves written to disk and waiting for the upload; the uploader
// records which container it got and answers with the test's future.
class CloudSaveQueueTest : public ::testing::Test {
protected:
    CloudSaveQueueTest() {
        folder_ = fs::temp_directory_path() /
                  ("cloud_queue_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        SaveLoadHandler::configure(folder_, VersionCode(1, 4, 0));
        SaveLoadHandler::setCloudUploader([this](const SaveLoadHandler::Bytes& container) {
            uploads.push_back(markOf(container));
            return answer;
        });
    }
    ~CloudSaveQueueTest() override {
        // The uploader set in the constructor captures this fixture, and the handler outlives it.
        // Replacing it here keeps a later upload from calling into a destroyed object.
        SaveLoadHandler::setCloudUploader([](const SaveLoadHandler::Bytes&) {
            return LumEngine::concurrent::Futures::success(false);
        });
        SaveLoadHandler::configure(".", VersionCode(1, 4, 0));
        // The fixed time is global as well; left in place, it would freeze the clock for the tests
        // that follow.
        Platform::SystemClock::setFixedUtcNow(std::nullopt);
        fs::remove_all(folder_);
    }

    // A cloud save marked `mark`, requested at `second`, written at once.
    static Future<bool> cloudSave(const std::string& mark, std::int64_t second) {
        // The clock is set before the request opens, so that the request is stamped with this
        // second.
        Platform::SystemClock::setFixedUtcNow(Platform::DateTime(kStart + second * kSecond, Platform::DateTimeKind::Utc));
        SaveLoadHandler::initiateSaveRequest(true);
        SaveLoadHandler::writeSaveFile("mark", mark);
        const auto future = SaveLoadHandler::commitSaveRequest();
        // Runs the local write on the calling thread. The file is there on return, while the
        // future still waits for the cloud step.
        SaveLoadHandler::ProcessSaveRequest();
        return future;
    }
    static std::string markOf(const SaveLoadHandler::Bytes& container) {
        // Reads the first entry of the container, so the mark must be written before anything else
        // in a save.
        return Platform::BinarySerializer::deserialize<std::string>(decodeSaveContainer(container).at(0).payload);
    }
    static std::optional<bool> valueOf(const Future<bool>& future) {
        // A pending and a failed future both give nullopt, so comparing with false passes only for
        // a save that really resolved to false.
        if (!future.isSuccess()) return std::nullopt;
        return future.value();
    }

    std::vector<std::string> uploads;
    Future<bool> answer = LumEngine::concurrent::Futures::success(false);  // not signed in

private:
    fs::path folder_;
};

TEST_F(CloudSaveQueueTest, ABurstUploadsOnlyTheNewestAndTheOthersResolveFalse) {
    const auto first = cloudSave("first", 5);
    const auto newest = cloudSave("newest", 9);
    // Seconds 5, 9 and 9: a later save takes the lead only when it is strictly newer, so the tie
    // loses to the one queued before it.
    const auto tie = cloudSave("tie", 9);  // as new as the newest, taken later
    EXPECT_TRUE(fs::exists(SaveLoadHandler::localDataPath()));  // written locally before any upload
    EXPECT_FALSE(first.isCompleted());

    SaveLoadHandler::ProcessCloudSaveRequest();
    EXPECT_EQ(uploads, std::vector<std::string>{"newest"});
    EXPECT_EQ(valueOf(first), false);
    EXPECT_EQ(valueOf(tie), false);
    // Not signed in: nothing went up, so the cloud copy is not this run's.
    EXPECT_EQ(valueOf(newest), false);
    EXPECT_FALSE(SaveLoadHandler::cloudOverwrite());

    SaveLoadHandler::ProcessCloudSaveRequest();
    EXPECT_EQ(uploads.size(), 1u);  // nothing left

    // A refused upload after a successful one leaves the flag as it was.
    answer = LumEngine::concurrent::Futures::success(true);
    // Seconds 10 and 11 keep the stamps rising past those of the first burst.
    const auto uploaded = cloudSave("uploaded", 10);
    SaveLoadHandler::ProcessCloudSaveRequest();
    EXPECT_EQ(valueOf(uploaded), true);
    answer = LumEngine::concurrent::Futures::success(false);
    const auto refused = cloudSave("refused", 11);
    SaveLoadHandler::ProcessCloudSaveRequest();
    EXPECT_EQ(valueOf(refused), false);
    EXPECT_TRUE(SaveLoadHandler::cloudOverwrite());
}

TEST_F(CloudSaveQueueTest, ASaveDuringAnUploadGoesUpAfterItAndAFailureRejectsOnlyTheNewest) {
    // The promise stays open, which holds the upload in flight until the test settles it.
    const Promise<bool> inFlight;
    answer = inFlight.future();
    const auto older = cloudSave("older", 1);
    const auto uploading = cloudSave("uploading", 2);
    SaveLoadHandler::ProcessCloudSaveRequest();
    const auto later = cloudSave("later", 3);
    // While an upload is running this call must start no second one. The new save stays queued,
    // and the uploads still list one mark.
    SaveLoadHandler::ProcessCloudSaveRequest();
    EXPECT_TRUE(SaveLoadHandler::cloudSaving());
    EXPECT_EQ(uploads, std::vector<std::string>{"uploading"});

    // The error reaches the save that was being uploaded. The older one was passed over, so it
    // resolves to false instead of failing.
    inFlight.reject("network down");
    EXPECT_EQ(valueOf(older), false);
    ASSERT_TRUE(uploading.isFailure());
    EXPECT_FALSE(SaveLoadHandler::cloudOverwrite());
    EXPECT_FALSE(later.isCompleted());

    answer = LumEngine::concurrent::Futures::success(true);
    // The failed upload must clear the busy state, or the queued save would never be taken.
    SaveLoadHandler::ProcessCloudSaveRequest();
    EXPECT_EQ(uploads, (std::vector<std::string>{"uploading", "later"}));
    EXPECT_EQ(valueOf(later), true);
    EXPECT_TRUE(SaveLoadHandler::cloudOverwrite());
}

}  // namespace
}  // namespace Brask::Quarvel
