/*
 * Runs the saved games service through sign-in, opening and committing a slot, and checks what is
 * left in its folder afterwards. The service answers through callbacks, so the helpers turn them
 * into blocking calls with a promise and its future. A service has to be initialized, activated
 * and authenticated before a slot can be opened. A separate test covers the links and shares that
 * LinkOpener records.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "platform/links/LinkOpener.h"
#include "platform/savedgames/SavedGamesService.h"

namespace Platform::SavedGames {
namespace {

namespace fs = std::filesystem;
using Bytes = SavedGamesService::Bytes;

struct Opened {
    SavedGameRequestStatus status;
    SavedGameMetadata slot;
    std::thread::id thread;
};

// The callback holds a reference to the local promise, which is sound because the function does
// not return before the answer is in. An answer that had to wait for this thread would hang here.
Opened open(SavedGamesService& service, const std::string& name) {
    std::promise<Opened> done;
    service.openWithAutomaticConflictResolution(name, DataSource::ReadCacheOrNetwork,
                                                ConflictResolutionStrategy::UseLongestPlaytime,
                                                [&done](SavedGameRequestStatus status, const SavedGameMetadata& slot) {
                                                    done.set_value({status, slot, std::this_thread::get_id()});
                                                });
    return done.get_future().get();
}

// Returns void because ASSERT_TRUE needs that. A failed assertion leaves this helper but not the
// test that called it.
void signIn(SavedGamesService& service) {
    service.initialize(true);
    service.activate();
    std::promise<bool> done;
    service.authenticate([&done](bool ok) { done.set_value(ok); });
    ASSERT_TRUE(done.get_future().get());
}

TEST(SavedGamesServiceTest, SlotsInTheFolderOutliveTheServiceAndAnswersComeFromAnotherThread) {
    const fs::path folder = fs::temp_directory_path() / "saved_games_service_test";
    // Clears what an aborted earlier run may have left; an old slot would spoil the check for zero
    // playtime.
    fs::remove_all(folder);
    {
        // This service is gone before the second one is made, so what the second one finds must
        // come from the folder.
        SavedGamesService service;
        service.setFolder(folder);
        signIn(service);
        const Opened opened = open(service, "Tolvenar");
        ASSERT_EQ(opened.status, SavedGameRequestStatus::Success);
        EXPECT_NE(opened.thread, std::this_thread::get_id());
        EXPECT_EQ(opened.slot.totalTimePlayed, TimeSpan(0));
        std::promise<SavedGameRequestStatus> committed;
        service.commitUpdate(opened.slot, TimeSpan::fromMinutes(1), "Saved at: now", Bytes{1, 2, 3},
                             [&committed](SavedGameRequestStatus status, const SavedGameMetadata&) {
                                 committed.set_value(status);
                             });
        EXPECT_EQ(committed.get_future().get(), SavedGameRequestStatus::Success);
    }
    SavedGamesService second;  // another run, another data folder
    second.setFolder(folder);
    // Reading slots directly needs no sign-in: second was given a folder and nothing else.
    EXPECT_EQ(second.slotBytes("Tolvenar"), (Bytes{1, 2, 3}));
    ASSERT_TRUE(second.slotMetadata("Tolvenar"));
    EXPECT_EQ(second.slotMetadata("Tolvenar")->totalTimePlayed, TimeSpan::fromMinutes(1));
    EXPECT_EQ(second.slotMetadata("Tolvenar")->description, "Saved at: now");
    fs::remove_all(folder);
}

TEST(SavedGamesServiceTest, RefusesSignedOutCallsNamesOutsideTheFolderAndScriptedFailures) {
    SavedGamesService service;
    service.initialize(true);
    service.activate();
    // Initialized and activated, but not yet authenticated.
    EXPECT_EQ(open(service, "Tolvenar").status, SavedGameRequestStatus::AuthenticationError);
    signIn(service);
    // Tried after signing in, so that the name is what gets refused: one climbs out of the folder,
    // one has a separator and one is empty.
    for (const char* name : {"../escape", "a/b", ""}) EXPECT_EQ(open(service, name).status, SavedGameRequestStatus::BadInputError) << name;
    // One scripted status answers one open call, even though the name is valid and the user signed
    // in.
    service.script(SavedGamesCall::Open, {SavedGameRequestStatus::TimeoutError});
    EXPECT_EQ(open(service, "Tolvenar").status, SavedGameRequestStatus::TimeoutError);
    EXPECT_EQ(open(service, "Tolvenar").status, SavedGameRequestStatus::Success);  // the script is used up
    service.signOut();
    EXPECT_FALSE(service.authenticated());
}

TEST(LinkOpenerTest, RecordsLinksAndShares) {
    // The opener is a shared instance, so it is reset at both ends to keep calls from leaking
    // between tests.
    LinkOpener::resetForTests();
    LinkOpener::instance().openURL("https://example.invalid/page");
    LinkOpener::instance().share("text");
    EXPECT_EQ(LinkOpener::instance().calls(), (std::vector<std::string>{"openURL https://example.invalid/page", "share text"}));
    LinkOpener::resetForTests();
}

}  // namespace
}  // namespace Platform::SavedGames
