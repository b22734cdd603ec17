/*
 * Drives the static save handler against a temporary folder of its own, with one registered owner
 * that keeps a single string under "currency.byte". A save opens a request, writes entries into it
 * and commits it for a future; the disk work and the future's answer come in ProcessSaveRequest. A
 * load hands the stored entry back through the owner's callbacks into `loaded`, while error popups
 * are collected in `popups`. Two substitute file layers make the disk fail on demand, and calling
 * configure() again starts the handler over on the files left in the folder.
 */
#include "game/profile/save/SaveLoadHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "framework/foundation/LumException.h"
#include "game/profile/save/SaveContainer.h"
#include "tests/support/LogCapture.h"

namespace Brask::Quarvel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Passes to the disk, but "crashes" (throws and stops writing) once the
// given number of writes, renames and removes have run.
class CrashingFileLayer final : public SaveFileLayer {
public:
    // Derives from no exception class, so a catch of std::exception lets it through and it reaches
    // the test, as a real crash would not be handled either.
    struct Crash {};
    explicit CrashingFileLayer(int operationsBeforeCrash) : left_(operationsBeforeCrash) {}

    // Looking at files uses up no step; the budget counts changes to the disk alone.
    [[nodiscard]] bool exists(const Path& path) const override { return disk_.exists(path); }
    [[nodiscard]] std::optional<Bytes> read(const Path& path) const override { return disk_.read(path); }
    void writeDurably(const Path& path, std::span<const std::uint8_t> bytes) override {
        step();
        disk_.writeDurably(path, bytes);
    }
    void rename(const Path& from, const Path& to) override {
        step();
        disk_.rename(from, to);
    }
    void remove(const Path& path) override {
        step();
        disk_.remove(path);
    }
    // Linking uses up a step like the other changes, so a crash can also fall between removing the
    // old backup and making the new one.
    void link(const Path& existing, const Path& added) override {
        step();
        disk_.link(existing, added);
    }

private:
    void step() {
        // The check runs before the disk is touched. With a budget of 2, two changes go through
        // and the third throws with nothing written; with 0 the first one throws. The count keeps
        // falling, so later changes throw as well.
        if (left_-- <= 0) throw Crash{};
    }
    DiskSaveFileLayer disk_;
    int left_;
};

// Looks like an empty folder on which no write succeeds. Since nothing exists and the first write
// throws, a save cannot get past that write.
class FullDiskLayer final : public SaveFileLayer {
public:
    [[nodiscard]] bool exists(const Path&) const override { return false; }
    [[nodiscard]] std::optional<Bytes> read(const Path&) const override { return std::nullopt; }
    void writeDurably(const Path&, std::span<const std::uint8_t>) override {
        throw std::runtime_error("Cannot write the save file: Disk full");
    }
    void rename(const Path&, const Path&) override {}
    void remove(const Path&) override {}
};

class SaveLoadHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name in the path keeps the tests of this fixture out of each other's files. A
        // folder left by an earlier run may have the same name, so it is removed before use.
        folder = fs::temp_directory_path() / ("save_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        configure();
    }
    void TearDown() override {
        // The handler is static and outlives the test, so it is pointed elsewhere before its
        // folder is deleted.
        SaveLoadHandler::configure(".", VersionCode(1, 4, 0));
        fs::remove_all(folder);
    }

    // Leaves the folder's content alone, so a test can call it halfway to go on with the files of
    // the phase before. The popup and owner callbacks hold `this` and are registered again after
    // each configure.
    void configure(std::unique_ptr<SaveFileLayer> files = std::make_unique<DiskSaveFileLayer>(),
                   VersionCode app = VersionCode(1, 4, 0)) {
        SaveLoadHandler::configure(folder, app, std::move(files));
        SaveLoadHandler::setPopup([this](const std::string& key) { popups.push_back(key); });
        SaveLoadHandler::registerOwner(SaveOwner::Profile,
                                       {[this] { SaveLoadHandler::writeSaveFile("currency.byte", currency); },
                                        [this] {
                                            SaveLoadHandler::readSaveFileAs<std::string>(
                                                "currency.byte", [this](std::string v) { loaded = std::move(v); },
                                                [this] { loaded = "<none>"; });
                                        },
                                        [this] { loaded.clear(); }});
    }

    // Saves `value` through the whole path and returns the request's future.
    LumEngine::concurrent::Future<bool> save(const std::string& value) {
        currency = value;
        SaveLoadHandler::initiateSaveRequest(false);
        // The version goes in first because a version entry in a later place is not taken as the
        // save's version.
        SaveLoadHandler::writeSaveFile("Version", std::string("1.4.0"));
        SaveLoadHandler::writeSaveFile("currency.byte", currency);
        auto future = SaveLoadHandler::commitSaveRequest();
        // Processing before the return means that callers get a future which is already settled,
        // and can ask for its result at once.
        SaveLoadHandler::ProcessSaveRequest();
        return future;
    }

    // The value arrives through the owner's read callback while LoadFromLocalData runs. An
    // exception from the load passes straight to the caller.
    std::string load() {
        SaveLoadHandler::LoadFromLocalData();
        return loaded;
    }

    // Gives the text of the failure. The future must have failed already, since rethrow_exception
    // needs a non-null pointer.
    static std::string rejection(const LumEngine::concurrent::Future<bool>& future) {
        try {
            std::rethrow_exception(future.exception());
        } catch (const std::exception& e) {
            return e.what();
        }
    }

    // Goes round the handler, so a test can lay down a save that save() would not produce: another
    // version, another order or an entry of the wrong kind.
    static void writeContainer(const fs::path& path, const std::vector<SaveEntry>& entries) {
        DiskSaveFileLayer().writeDurably(path, encodeSaveContainer(entries));
    }

    fs::path folder;
    std::string currency;
    std::string loaded;
    std::vector<std::string> popups;
};

TEST_F(SaveLoadHandlerTest, FirstSaveMakesDataSecondMovesItToBackup) {
    ASSERT_TRUE(save("one").isSuccess());
    EXPECT_TRUE(fs::exists(SaveLoadHandler::localDataPath()));
    EXPECT_FALSE(fs::exists(SaveLoadHandler::backupDataPath()));
    ASSERT_TRUE(save("two").isSuccess());
    EXPECT_FALSE(fs::exists(SaveLoadHandler::tempDataPath()));
    EXPECT_EQ(load(), "two");
    // With "data" gone the load turns to the backup, which shows that the second save kept the
    // first one there.
    fs::remove(SaveLoadHandler::localDataPath());
    EXPECT_EQ(load(), "one");
}

TEST_F(SaveLoadHandlerTest, RequestWithNoEntriesIsRejectedAndWritesNothing) {
    // No entry is written between opening and committing. The commit still returns a future, and
    // the refusal is read from it after processing.
    SaveLoadHandler::initiateSaveRequest(false);
    const auto future = SaveLoadHandler::commitSaveRequest();
    SaveLoadHandler::ProcessSaveRequest();
    EXPECT_EQ(rejection(future), "Empty Files");
    EXPECT_FALSE(fs::exists(SaveLoadHandler::localDataPath()));
}

TEST_F(SaveLoadHandlerTest, SecondWriteOfANameReplacesItInPlace) {
    SaveLoadHandler::initiateSaveRequest(false);
    SaveLoadHandler::writeSaveFile("a", std::string("1"));
    SaveLoadHandler::writeSaveFile("b", std::string("2"));
    SaveLoadHandler::writeSaveFile("a", std::string("3"));
    (void)SaveLoadHandler::commitSaveRequest();
    SaveLoadHandler::ProcessSaveRequest();
    // Decodes the file directly to see the order of the entries. Writing a=1, b=2, a=3 must give
    // two entries with "a" still at index 0, now holding "3".
    const auto entries = decodeSaveContainer(*DiskSaveFileLayer().read(SaveLoadHandler::localDataPath()));
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].name, "a");
    EXPECT_EQ(Platform::BinarySerializer::deserialize<std::string>(entries[0].payload), "3");
}

TEST_F(SaveLoadHandlerTest, CorruptDataFallsBackToBackup) {
    ASSERT_TRUE(save("old").isSuccess());
    ASSERT_TRUE(save("new").isSuccess());
    // The first damage is no container at all. The second is a well-formed container whose payload
    // does not decode, so the fault shows up later, when the entry is read. Both must lead to the
    // backup.
    const std::vector<std::pair<const char*, Bytes>> corruptions{
        {"garbage", Bytes{1, 2, 3}},
        {"undecodable payload", encodeSaveContainer(std::vector<SaveEntry>{{"currency.byte", {9, 9, 9}}})},
    };
    for (const auto& [label, bytes] : corruptions) {
        // Damages "data" afresh in each round. The backup has to survive the load of the first
        // round, or the second would find no "old".
        DiskSaveFileLayer().writeDurably(SaveLoadHandler::localDataPath(), bytes);
        EXPECT_EQ(load(), "old") << label;
    }
}

TEST_F(SaveLoadHandlerTest, NoReadableSaveAmongTheFilesFailsTheLoadAndKeepsThem) {
    struct Case {
        const char* label;
        bool backupPresent;
    };
    for (const Case& c : {Case{"data and backup damaged", true}, Case{"data damaged, no backup", false}}) {
        // Each case starts from an empty folder, so a backup from the case before cannot rescue
        // the load.
        fs::remove_all(folder);
        fs::create_directories(folder);
        configure();
        popups.clear();
        DiskSaveFileLayer().writeDurably(SaveLoadHandler::localDataPath(), Bytes{1, 2, 3});
        if (c.backupPresent) DiskSaveFileLayer().writeDurably(SaveLoadHandler::backupDataPath(), Bytes{4, 5});
        EXPECT_THROW((void)load(), LumEngine::LumException) << c.label;
        EXPECT_EQ(popups, std::vector<std::string>{"Message_ErrorDataLoad"}) << c.label;
        // After a failed load a new save is refused. Had it run, it would have replaced the
        // damaged files, so the next checks compare the bytes of "data" and look for the backup.
        const auto refused = SaveLoadHandler::requestSaveGame(false);
        SaveLoadHandler::ProcessSaveRequest();
        EXPECT_EQ(rejection(refused), "Cancelled") << c.label;
        EXPECT_EQ(*DiskSaveFileLayer().read(SaveLoadHandler::localDataPath()), (Bytes{1, 2, 3})) << c.label;
        EXPECT_EQ(fs::exists(SaveLoadHandler::backupDataPath()), c.backupPresent) << c.label;
    }
    // An empty file is no save at all: a new player.
    configure();
    popups.clear();
    DiskSaveFileLayer().writeDurably(SaveLoadHandler::localDataPath(), Bytes{});
    // The last case of the loop leaves no backup; fs::remove accepts a missing file, so this holds
    // whatever case came last.
    fs::remove(SaveLoadHandler::backupDataPath());
    EXPECT_EQ(load(), "<none>");
    EXPECT_TRUE(popups.empty());
}

TEST_F(SaveLoadHandlerTest, VersionRules) {
    struct Case {
        const char* saved;
        bool refused;
    };
    // The running version is 1.4.0, the default of configure(). A save from 1.4.1 is newer and
    // refused, while an equal or older one loads.
    for (const Case& c : {Case{"1.4.1", true}, Case{"1.4.0", false}, Case{"1.3.9", false}}) {
        configure();
        popups.clear();
        writeContainer(SaveLoadHandler::localDataPath(),
                       {{"Version", Platform::BinarySerializer::serialize(std::string(c.saved))},
                        {"currency.byte", Platform::BinarySerializer::serialize(std::string("v"))}});
        if (c.refused) {
            // Caught by hand instead of with EXPECT_THROW, because the message has to be checked
            // too.
            try {
                (void)load();
                ADD_FAILURE() << c.saved;
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "Version Mismatched");
            }
            EXPECT_EQ(popups, std::vector<std::string>{"Message_ErrorUpdateAppVersion"});
            EXPECT_TRUE(SaveLoadHandler::loadFailed());
        } else {
            EXPECT_EQ(load(), "v") << c.saved;
            EXPECT_EQ(SaveLoadHandler::version(), VersionCode(c.saved));
        }
    }
}

TEST_F(SaveLoadHandlerTest, VersionNotFirstDoesNotCount) {
    // Were this 9.9.9 counted, it would be newer than 1.4.0 and the load would be refused. With
    // another entry in front of it the save loads, and the handler reports 1.3.5 instead.
    writeContainer(SaveLoadHandler::localDataPath(),
                   {{"currency.byte", Platform::BinarySerializer::serialize(std::string("v"))},
                    {"Version", Platform::BinarySerializer::serialize(std::string("9.9.9"))}});
    EXPECT_EQ(load(), "v");
    EXPECT_EQ(SaveLoadHandler::version(), VersionCode(1, 3, 5));
}

TEST_F(SaveLoadHandlerTest, FailedLoadCancelsEverySaveOfTheRun) {
    // An entry of the wrong kind for its owner.
    writeContainer(SaveLoadHandler::localDataPath(),
                   {{"currency.byte", Platform::BinarySerializer::serialize(std::vector<std::string>{"x"})}});
    // Taken before the load, so that the later comparison shows neither the load nor the refused
    // save changed the file.
    const Bytes unread = *DiskSaveFileLayer().read(SaveLoadHandler::localDataPath());
    EXPECT_THROW((void)load(), Platform::SerializationError);
    EXPECT_EQ(popups, std::vector<std::string>{"Message_ErrorUpdateAppVersion"});
    const auto future = save("lost");
    EXPECT_EQ(rejection(future), "Cancelled");
    EXPECT_EQ(*DiskSaveFileLayer().read(SaveLoadHandler::localDataPath()), unread);
    EXPECT_FALSE(fs::exists(SaveLoadHandler::backupDataPath()));

    // Refused where requests are processed, once the caller listens: never an unhandled failure.
    const LumTest::LogCapture lumLog;
    std::string answer;
    SaveLoadHandler::requestSaveGame(false).onFailure([&answer](const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            answer = e.what();
        }
    });
    // Still empty here: the refusal waits for processing, which gives the caller time to attach
    // its listener.
    EXPECT_EQ(answer, "");
    SaveLoadHandler::ProcessSaveRequest();
    EXPECT_EQ(answer, "Cancelled");
    EXPECT_FALSE(lumLog.contains("Unhandled Promise Failure"));
}

TEST_F(SaveLoadHandlerTest, ClearRejectsWaitingRequestsCancelled) {
    SaveLoadHandler::initiateSaveRequest(false);
    SaveLoadHandler::writeSaveFile("a", std::string("1"));
    const auto future = SaveLoadHandler::commitSaveRequest();
    // The queue is cleared without being processed, so the rejection must come from the clearing
    // itself; otherwise a caller would wait on this future without end.
    SaveLoadHandler::ClearSaveQueue();
    EXPECT_EQ(rejection(future), "Cancelled");
    EXPECT_FALSE(SaveLoadHandler::hasWaitingRequests());
}

TEST_F(SaveLoadHandlerTest, FullDiskRejectsWithoutRaising) {
    configure(std::make_unique<FullDiskLayer>());
    currency = "x";
    SaveLoadHandler::initiateSaveRequest(false);
    SaveLoadHandler::writeSaveFile("a", std::string("1"));
    const auto future = SaveLoadHandler::commitSaveRequest();
    // The layer's exception stops inside the handler and comes out as a rejection and a popup,
    // unlike Crash, which passes through.
    EXPECT_NO_THROW(SaveLoadHandler::ProcessSaveRequest());
    EXPECT_EQ(rejection(future), "Device Disk Full");
    EXPECT_EQ(popups, std::vector<std::string>{"Message_ErrorDiskFull"});
}

TEST_F(SaveLoadHandlerTest, ACrashAtAnyStepOfTheRotationLeavesTheNewestCompleteSaveAsData) {
    // The steps: write "temp", remove "backup", keep "data" as "backup",
    // rename "temp" to "data". Before the last one the old save is the newest
    // complete one; there is no instant without "data".
    constexpr int steps = 4;
    // With 0 the write of "temp" already fails. With 2 the backup is gone but "data" still holds
    // "old". With 3 just the final rename is missing, and with 4 the whole rotation runs, so "new"
    // is expected.
    for (int crashAfter = 0; crashAfter <= steps; ++crashAfter) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        configure();
        ASSERT_TRUE(save("older").isSuccess());
        ASSERT_TRUE(save("old").isSuccess());  // a backup exists too
        // Installed after the two preparing saves, so the budget counts the steps of the third
        // save alone.
        configure(std::make_unique<CrashingFileLayer>(crashAfter));
        currency = "new";
        SaveLoadHandler::initiateSaveRequest(false);
        SaveLoadHandler::writeSaveFile("currency.byte", currency);
        const auto future = SaveLoadHandler::commitSaveRequest();
        if (crashAfter < steps) {
            EXPECT_THROW(SaveLoadHandler::ProcessSaveRequest(), CrashingFileLayer::Crash) << crashAfter;
        } else {
            SaveLoadHandler::ProcessSaveRequest();
            EXPECT_TRUE(future.isSuccess());
        }
        // Goes back to the real disk layer, as a restart after the crash would, and loads from
        // whatever files the broken rotation left.
        configure();
        EXPECT_TRUE(fs::exists(SaveLoadHandler::localDataPath())) << crashAfter;
        EXPECT_EQ(load(), crashAfter < steps ? "old" : "new") << crashAfter;
    }
    // After the whole rotation the save before is the backup.
    fs::remove(SaveLoadHandler::localDataPath());
    EXPECT_EQ(load(), "old");
}

}  // namespace
}  // namespace Brask::Quarvel
