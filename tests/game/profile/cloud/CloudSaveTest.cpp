/*
 * Runs sign-in, upload, download, the play-time comparison and the local overwrite against a
 * scripted saved-games service. Answers from that service arrive on its own threads and reach a
 * future only in a later main-thread frame, so a test starts a call, settles the future and then
 * reads it. Uploads and downloads need signIn first, while the overwrite works on local files
 * alone. The service, the cloud front and SaveLoadHandler are shared singletons, so scripted
 * answers, the call log and the cloudOverwrite flag carry over between loop passes unless a test
 * resets them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <algorithm>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Future.h"
#include "framework/host/thread/MainThreadExecutor.h"
#include "game/profile/cloud/CloudSaveRestore.h"
#include "game/profile/cloud/CloudSaveService.h"
#include "game/profile/persistence/ProfileEntries.h"
#include "game/profile/save/SaveContainer.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "platform/savedgames/SavedGamesService.h"
#include "platform/serialization/BinarySerializer.h"
#include "platform/web/Network.h"
#include "tests/game/profile/cloud/CloudFixture.h"

namespace Brask::Quarvel {
namespace {

namespace fs = std::filesystem;
using LumEngine::concurrent::Future;
using Platform::SavedGames::SavedGamesCall;
using Platform::SavedGames::SavedGameRequestStatus;
using Platform::SavedGames::SavedGamesService;
using Platform::SavedGames::ScriptedAnswer;
using Bytes = std::vector<std::uint8_t>;

// The stand-in saved-games service answering from its own threads, the
// cloud front over it and a local save folder holding the profile.
class CloudSaveTest : public ProfileTest::CloudFixture {
protected:
    // The login test changes the process-wide reachability, which resetCloud leaves alone, so it
    // is put back here.
    ~CloudSaveTest() override { Platform::Network::resetForTests(); }

    static SavedGamesService& service() { return SavedGamesService::instance(); }
    static CloudSaveService& cloud() { return CloudSaveService::instance(); }

    // Frames until the future completes, the service's answers delivered first.
    template <class T>
    void settle(const Future<T>& future, int frames = 20) {
        // An already completed future costs no frame. A request made of several steps, such as
        // open and then commit, needs a pass for each, because the next step starts only once a
        // frame has delivered the last answer. Reaching the cap is not reported here, so callers
        // must check the future themselves.
        for (int i = 0; i < frames && !future.isCompleted(); ++i) {
            service().waitForAnswers();
            frame();
        }
    }
    template <class T>
    static std::string failureOf(const Future<T>& future) {
        // A future that has not failed yields this text instead of throwing, so a missing failure
        // shows up as a plain text mismatch.
        if (!future.isFailure()) return "(no failure)";
        try {
            // An exception_ptr gives access to its exception only by rethrowing it. Anything not
            // derived from std::exception would leave this helper uncaught.
            std::rethrow_exception(future.exception());
        } catch (const std::exception& error) {
            return error.what();
        }
    }
    void signIn() {
        cloud().Init();
        const auto login = cloud().Login();
        settle(login);
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(login.isSuccess());
    }
    // A container with the version and, when given, a statistics record with that play time.
    static Bytes container(const std::string& version, std::optional<double> playedMinutes) {
        std::vector<SaveEntry> entries{{"Version", Platform::BinarySerializer::serialize(version)}};
        // With nullopt the entry is left out altogether, which is different from a record of zero
        // minutes.
        if (playedMinutes) {
            auto record = std::make_shared<StatisticsRecord>(SynchronizedTime::now());
            record->totalActivePlayTime = Platform::TimeSpan::fromMinutes(*playedMinutes);
            entries.push_back({std::string(ProfileEntries::statisticsRecord),
                               Platform::BinarySerializer::serialize(record)});
        }
        return encodeSaveContainer(entries);
    }
    void putInSlot(const Bytes& bytes) {
        // Fills the slot through the real upload, so signIn must have run. Empty bytes are
        // uploaded like any others.
        const auto upload = cloud().SaveGameToCloud(bytes);
        settle(upload);
        ASSERT_TRUE(upload.isSuccess());
    }
    void setLocalPlayTime(double minutes) {
        // Changes a copy and sets that as the new content, so a holder of the earlier record does
        // not see its play time move.
        auto record = std::make_shared<StatisticsRecord>(*profile().statistics->content());
        record->totalActivePlayTime = Platform::TimeSpan::fromMinutes(minutes);
        profile().statistics->setContent(record);
    }
    // A file that gives no value reads as empty bytes, just like an empty file; check existence
    // where the difference matters.
    static Bytes fileBytes(const fs::path& path) { return DiskSaveFileLayer().read(path).value_or(Bytes{}); }
};

TEST_F(CloudSaveTest, LoginAnswersAndFailureTexts) {
    struct Case {
        const char* name;
        bool offline;
        bool init;
        std::optional<ScriptedAnswer> answer;
        std::string failure;  // empty: resolves true
    };
    const std::vector<Case> cases{
        {"signs in", false, true, std::nullopt, ""},
        {"offline", true, true, std::nullopt, "Login Failed: No internet connection"},
        {"inactive", false, false, std::nullopt, "Login Failed: Service not initialized"},
        {"refused", false, true, ScriptedAnswer{SavedGameRequestStatus::AuthenticationError}, "Login Failed"},
        {"no answer", false, true, ScriptedAnswer{SavedGameRequestStatus::Success, {}, true},
         "Login Failed: Timeout Reached"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must start signed out, or the login would resolve false as a repeat. The reset
        // comes before script and Init because both act on the new instances.
        SavedGamesService::resetForTests();
        CloudSaveService::resetForTests();
        // Set in each pass, not only the offline one, since the value would otherwise stay from
        // the case before.
        Platform::Network::setInternetReachability(c.offline ? Platform::NetworkReachability::NotReachable
                                                             : Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        if (c.answer) service().script(SavedGamesCall::Authenticate, *c.answer);
        if (c.init) cloud().Init();
        const auto login = cloud().Login();
        // With a silent answer only engine time can end the login: it is still open after 9.5
        // seconds and has had 10.5 when settle runs, which puts the timeout in between.
        if (c.answer && c.answer->silent) {
            EXPECT_EQ(cloud().Login(), login);  // single flight while pending
            engine.runFor(9.5f);
            EXPECT_FALSE(login.isCompleted());
            engine.runFor(1.0f);
        }
        settle(login);
        if (c.failure.empty()) {
            ASSERT_TRUE(login.isSuccess());
            EXPECT_TRUE(login.value());
            // Not settled on purpose: a repeated login completes at once, without a frame.
            const auto again = cloud().Login();
            ASSERT_TRUE(again.isSuccess());
            EXPECT_FALSE(again.value());  // already signed in
        } else {
            EXPECT_EQ(failureOf(login), c.failure);
        }
    }
}

// Calls waitForAnswers and frame separately, where settle would join them, so the state in between
// can be observed.
TEST_F(CloudSaveTest, AnswersReachTheCallerOnlyOnTheMainThread) {
    cloud().Init();
    const auto login = cloud().Login();
    service().waitForAnswers();
    EXPECT_FALSE(login.isCompleted());  // answered on the service's thread, not yet posted
    frame();
    EXPECT_TRUE(login.isSuccess());
}

TEST_F(CloudSaveTest, TheQueuedCloudSaveUploadsTheLocalContainerAndEachUploadAddsAMinute) {
    signIn();
    for (int upload = 1; upload <= 2; ++upload) {
        SCOPED_TRACE(upload);
        SaveLoadHandler::initiateSaveRequest(true);
        SaveLoadHandler::writeSaveFile("Version", std::string("1.4.0"));
        // The value differs in each pass, so bytes left in the slot by the first upload cannot
        // match the second local file.
        SaveLoadHandler::writeSaveFile("mark", upload);
        const auto saved = SaveLoadHandler::commitSaveRequest();
        // The local step runs before the cloud step, and the future from the commit is settled
        // only after both.
        SaveLoadHandler::ProcessSaveRequest();
        SaveLoadHandler::ProcessCloudSaveRequest();
        settle(saved);
        ASSERT_TRUE(saved.isSuccess());
        EXPECT_EQ(service().slotBytes("Tolvenar"), fileBytes(SaveLoadHandler::localDataPath()));
        const auto slot = service().slotMetadata("Tolvenar");
        ASSERT_TRUE(slot);
        // The slot's own metadata counts up: one minute after the first upload, two after the
        // second.
        EXPECT_EQ(slot->totalTimePlayed, Platform::TimeSpan::fromMinutes(upload));
        // Only the prefix is compared, as the text after it varies; rfind with position 0 tests
        // for a match at the start.
        EXPECT_EQ(slot->description.rfind("Saved at: ", 0), 0u) << slot->description;
    }
    EXPECT_TRUE(SaveLoadHandler::cloudOverwrite());
}

TEST_F(CloudSaveTest, SignedOutUploadsNothingAndDownloadsFail) {
    cloud().Init();
    // Being signed out is not an error for an upload: it succeeds with false. A download in the
    // same state fails instead, and both complete without a frame.
    const auto upload = cloud().SaveGameToCloud(Bytes{1, 2, 3});
    ASSERT_TRUE(upload.isSuccess());
    EXPECT_FALSE(upload.value());
    EXPECT_FALSE(service().slotBytes("Tolvenar"));
    EXPECT_EQ(failureOf(cloud().LoadSavedGameFromCloud()), "User Not Login");
    // The overload without bytes takes the local save, and the fresh folder has none, so this text
    // appears even though nobody is signed in.
    EXPECT_EQ(failureOf(cloud().SaveGameToCloud()), "No Local Save is found");
    EXPECT_TRUE(cloud().Signout());
}

TEST_F(CloudSaveTest, RefusedAndDuplicatedRequestsFailWithTheirTexts) {
    signIn();
    struct Case {
        SavedGamesCall call;
        bool load;
        std::string failure;
    };
    for (const Case& c : {Case{SavedGamesCall::Open, true, "Fail to open saved file: InternalError"},
                          Case{SavedGamesCall::Commit, false, "Fail to save on cloud: InternalError"},
                          Case{SavedGamesCall::Read, true, "Load Saved Game Failed: InternalError"}}) {
        SCOPED_TRACE(c.failure);
        // A scripted answer serves one call. The Open refusal of the first pass is used up there,
        // so the save in the second pass gets through Open and reaches Commit.
        service().script(c.call, {SavedGameRequestStatus::InternalError});
        if (c.load) {
            const auto load = cloud().LoadSavedGameFromCloud();
            settle(load);
            EXPECT_EQ(failureOf(load), c.failure);
        } else {
            const auto save = cloud().SaveGameToCloud(Bytes{1});
            settle(save);
            EXPECT_EQ(failureOf(save), c.failure);
        }
    }
    // A second request while the slot is being opened.
    service().script(SavedGamesCall::Open, {SavedGameRequestStatus::Success, std::chrono::milliseconds(50)});
    // The 50 ms delay keeps the slot opening while the second load arrives. That one fails at
    // once, and the first still succeeds.
    const auto first = cloud().LoadSavedGameFromCloud();
    EXPECT_EQ(failureOf(cloud().LoadSavedGameFromCloud()), "Duplicated Open Saved Game Request");
    settle(first);
    EXPECT_TRUE(first.isSuccess());
    // A second write while one is being committed gets the first one's answer.
    service().script(SavedGamesCall::Commit, {SavedGameRequestStatus::Success, std::chrono::milliseconds(50)});
    const auto write = cloud().SaveGameToCloud(Bytes{7});
    const auto committing = [] {
        const auto& calls = service().calls();
        return std::ranges::any_of(calls, [](const std::string& call) { return call.rfind("commit", 0) == 0; });
    };
    // Drops the commit logged by the refused case above, which would make committing() true
    // immediately. The new commit cannot be lost here, since it has to wait for a frame to deliver
    // the Open answer.
    service().clearCalls();
    // settle would not do here: its waitForAnswers would also wait out the delayed commit, leaving
    // no pending write to collide with. The 500 rounds bound the wait if no commit comes.
    for (int i = 0; i < 500 && !committing(); ++i) {  // until the slot is open and the commit pending
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(committing());
    const auto duplicate = cloud().SaveGameToCloud(Bytes{8});
    settle(write);
    settle(duplicate);
    EXPECT_TRUE(duplicate.isSuccess());
    // The second request reports success although its byte 8 is not stored; the slot keeps the 7
    // of the write already under way.
    EXPECT_EQ(service().slotBytes("Tolvenar"), Bytes{7});
}

TEST_F(CloudSaveTest, TheCloudIsNewerOnlyWithStrictlyMorePlayTime) {
    signIn();
    setLocalPlayTime(30);
    struct Case {
        const char* name;
        std::optional<Bytes> slot;  // none: never written
        bool newer;
    };
    // Against 30 local minutes, 31 is newer and 30 is not. A container without statistics and an
    // empty slot both count as not newer, rather than as failures.
    for (const Case& c : {Case{"more play", container("1.4.0", 31), true}, Case{"equal play", container("1.4.0", 30), false},
                          Case{"no statistics", container("1.4.0", std::nullopt), false},
                          Case{"empty slot", Bytes{}, false}}) {
        SCOPED_TRACE(c.name);
        if (c.slot) putInSlot(*c.slot);
        SaveLoadHandler::setCloudOverwrite(false);  // the upload made them equal
        const auto check = CloudSaveRestore::CloudContainsOlderSave();
        settle(check);
        ASSERT_TRUE(check.isSuccess()) << failureOf(check);
        EXPECT_EQ(check.value(), c.newer);
        // Whatever the verdict, the check leaves the downloaded slot in the cloud file, even when
        // it is empty.
        EXPECT_EQ(fileBytes(SaveLoadHandler::cloudDataPath()), *c.slot);
    }
}

TEST_F(CloudSaveTest, AfterCloudAndLocalWereMadeEqualTheCloudIsNotNewerAndNothingIsDownloaded) {
    signIn();
    setLocalPlayTime(1);
    putInSlot(container("1.4.0", 90));
    // Must follow putInSlot and precede the check. By play time the cloud would win with 90
    // minutes to 1, but the flag decides first.
    SaveLoadHandler::setCloudOverwrite(true);  // as the upload queue does after an upload
    service().clearCalls();
    const auto check = CloudSaveRestore::CloudContainsOlderSave();
    // No settle is needed, because the answer is ready without asking the service; the empty call
    // log below confirms it.
    ASSERT_TRUE(check.isSuccess());
    EXPECT_FALSE(check.value());
    EXPECT_TRUE(service().calls().empty());
}

TEST_F(CloudSaveTest, ANewerCloudVersionFailsTheComparison) {
    signIn();
    // The fixture configures version 1.4.0, so 9.0.0 is ahead of it. The check then fails instead
    // of answering, however much play time the slot holds.
    putInSlot(container("9.0.0", 90));
    SaveLoadHandler::setCloudOverwrite(false);
    const auto check = CloudSaveRestore::CloudContainsOlderSave();
    settle(check);
    EXPECT_EQ(failureOf(check), "Version Mismatched");
}

TEST_F(CloudSaveTest, OverwriteValidatesTheCloudCopyAndRotatesTheLocalSave) {
    const Bytes local = container("1.4.0", 5);
    const Bytes previous = container("1.4.0", 4);
    struct Case {
        const char* name;
        std::optional<Bytes> cloud;
        bool overwritten;
    };
    // Three kinds of cloud file are refused, each for its own reason: absent, undecodable, or
    // written by a version above the configured 1.4.0.
    for (const Case& c : {Case{"missing", std::nullopt, false}, Case{"corrupt", Bytes{1, 2, 3, 4, 5, 6}, false},
                          Case{"newer version", container("9.0.0", 50), false},
                          Case{"valid", container("1.4.0", 50), true}}) {
        SCOPED_TRACE(c.name);
        // Cleared in each pass so that the flag read at the end can only come from this overwrite.
        SaveLoadHandler::setCloudOverwrite(false);
        DiskSaveFileLayer disk;
        disk.writeDurably(SaveLoadHandler::backupDataPath(), previous);
        disk.writeDurably(SaveLoadHandler::localDataPath(), local);
        // The folder is shared by the passes, so a cloud file from an earlier one has to go or the
        // missing case would find it.
        if (disk.exists(SaveLoadHandler::cloudDataPath())) disk.remove(SaveLoadHandler::cloudDataPath());
        if (c.cloud) disk.writeDurably(SaveLoadHandler::cloudDataPath(), *c.cloud);

        EXPECT_EQ(CloudSaveRestore::OverwriteLocalWithCloudData(), c.overwritten);
        EXPECT_EQ(fileBytes(SaveLoadHandler::localDataPath()), c.overwritten ? *c.cloud : local);
        // On success the files move down by one: the 50-minute cloud copy becomes local, the
        // 5-minute local save becomes the backup and the 4-minute backup is dropped. A refusal
        // leaves local and backup as they were.
        EXPECT_EQ(fileBytes(SaveLoadHandler::backupDataPath()), c.overwritten ? local : previous);
        // The temporary file must be gone after a refusal as well as after a success.
        EXPECT_FALSE(fs::exists(SaveLoadHandler::tempDataPath()));
        EXPECT_EQ(SaveLoadHandler::cloudOverwrite(), c.overwritten);
    }
}

}  // namespace
}  // namespace Brask::Quarvel
