/*
 * Tests the choice between the local save and a cloud copy, first in the comparison popup and then
 * in the start-up check that opens it. The popup reads the downloaded container from disk, shows
 * its statistics beside the live profile, and answers through a future. The check logs in, fetches
 * the slot, compares play time and ends in one of two callbacks. Answers from the service arrive
 * over several frames, so the tests let it settle before they look.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/profile/cloud/CloudSaveService.h"
#include "game/profile/cloud/CloudStartupCheck.h"
#include "game/profile/cloud/ConfirmOverwriteSavePopupUIPanel.h"
#include "game/profile/persistence/ProfileEntries.h"
#include "game/profile/save/SaveContainer.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/preferences/PlayerPreferences.h"
#include "platform/savedgames/SavedGamesService.h"
#include "platform/serialization/BinarySerializer.h"
#include "tests/game/profile/cloud/CloudFixture.h"

namespace Brask::Quarvel {
namespace {

using Bytes = std::vector<std::uint8_t>;
using LumEngine::concurrent::Future;
using Platform::SavedGames::SavedGamesService;

// The comparison popup and the start-up's cloud check over the stand-in
// service, their popups recorded.
class CloudComparisonTest : public ProfileTest::CloudFixture {
protected:
    // The popup is a singleton, so it is reset on both sides of a test. Recording starts here so
    // that messages can be read and answered by the tests.
    CloudComparisonTest() {
        ConfirmOverwriteSavePopupUIPanel::resetForTests();
        recordPopups();
    }
    ~CloudComparisonTest() override { ConfirmOverwriteSavePopupUIPanel::resetForTests(); }

    static ConfirmOverwriteSavePopupUIPanel& popup() { return *ConfirmOverwriteSavePopupUIPanel::instance(); }
    static Platform::Preferences& prefs() { return Platform::Engine::current().device().preferences(); }
    static std::string text(const std::string& key) { return popup().get(key).as<std::string>(); }
    // Runs the callback bound to the button, as a click would, with an empty sender and no
    // arguments.
    static void click(const std::string& button) {
        LumHost::UI::unboxCallback(popup().get(button + ".leftClickCallback"))(LumEngine::Dynamic(), {});
    }
    // The future must already have failed, since rethrowing needs an exception to throw. One that
    // does not derive from std::exception would pass through.
    static std::string failureOf(const Future<bool>& future) {
        try {
            std::rethrow_exception(future.exception());
        } catch (const std::exception& error) {
            return error.what();
        }
    }
    // A container of this version whose statistics hold this much play.
    static Bytes container(double playedMinutes) {
        auto record = std::make_shared<StatisticsRecord>(SynchronizedTime::now());
        record->totalActivePlayTime = Platform::TimeSpan::fromMinutes(playedMinutes);
        record->ownedCash = 1234;
        record->prestigeLevel = 2;
        record->towerCount = 5;
        record->uniqueTower = 3;
        record->shaftCount = 7;
        record->idleCashRate = "12/s";
        // Holds just the version and the statistics, the two entries these tests rely on.
        return encodeSaveContainer(std::vector<SaveEntry>{
            {"Version", Platform::BinarySerializer::serialize(std::string("1.4.0"))},
            {std::string(ProfileEntries::statisticsRecord), Platform::BinarySerializer::serialize(record)}});
    }
    // Puts the bytes where a finished download would leave them, so the popup can be tested
    // without the service.
    static void downloaded(const Bytes& bytes) { DiskSaveFileLayer().writeDurably(SaveLoadHandler::cloudDataPath(), bytes); }
    // Waits for the service and runs a frame by turns, because handling one answer can start the
    // next request. Thirty rounds leave room for the login, the transfer and the follow-up steps.
    void settle() {
        for (int i = 0; i < 30; ++i) {
            SavedGamesService::instance().waitForAnswers();
            frame();
        }
    }
};

// Both ways of opening differ in the description alone. The same panel is used twice, so
// confirming must close it and leave it ready for another question.
TEST_F(CloudComparisonTest, ThePopupShowsBothSavesAndConfirmChoosesTheCloud) {
    downloaded(container(90));
    for (const bool onStart : {true, false}) {
        SCOPED_TRACE(onStart);
        const auto choice = popup().getUserFeedback(onStart);
        EXPECT_TRUE(popup().enabled());
        EXPECT_EQ(text("description"), onStart ? "ConfirmOverwriteUI_ConfirmRestore" : "ConfirmOverwriteUI_Description");
        EXPECT_EQ(text("Cloud.prestige"), "2");
        EXPECT_EQ(text("Cloud.girl"), "5");
        EXPECT_EQ(text("Cloud.uniqueGirls"), "3");
        EXPECT_EQ(text("Cloud.levelno."), "7");
        EXPECT_EQ(text("Cloud.idleCash"), "12/s");
        EXPECT_EQ(text("Cloud.value"), BigIntHelper::toDisplayString(mpz_class(1234)));
        EXPECT_NE(text("Cloud.timestamp").find('\n'), std::string::npos);
        // The local side comes from the live profile, not from a save on disk.
        EXPECT_EQ(text("Local.prestige"), std::to_string(profile().statistics->content()->prestigeLevel));
        click("confirmButton");
        ASSERT_TRUE(choice.isSuccess());
        EXPECT_TRUE(choice.value());
        EXPECT_FALSE(popup().enabled());
    }
}

// Back and cancel act alike: both ask for confirmation, and the future completes with false after
// a yes.
TEST_F(CloudComparisonTest, KeepingTheLocalSaveAsksFirst) {
    downloaded(container(90));
    for (const char* button : {"backButton", "cancelButton"}) {
        SCOPED_TRACE(button);
        popups.clear();
        const auto choice = popup().getUserFeedback(false);
        click(button);
        EXPECT_EQ(popups, std::vector<std::string>{"Message_ConfirmNotOverwrite"});
        EXPECT_TRUE(answer(false));
        EXPECT_FALSE(choice.isCompleted());  // a no leaves the comparison open
        // The earlier no leaves the button working, so a second click asks again.
        click(button);
        EXPECT_TRUE(answer(true));
        ASSERT_TRUE(choice.isSuccess());
        EXPECT_FALSE(choice.value());
        EXPECT_FALSE(popup().enabled());
    }
}

// An empty copy and an unreadable one end the same way: a message, a failed future and no open
// panel. Failing the future, rather than leaving it pending, is what frees a waiting caller.
TEST_F(CloudComparisonTest, ACopyWithoutStatisticsIsNotComparedAndHidingOtherwiseEscapes) {
    for (const auto& [name, bytes] : {std::pair{"empty slot", Bytes{}}, std::pair{"unreadable", Bytes{9, 9, 9}}}) {
        SCOPED_TRACE(name);
        popups.clear();
        downloaded(bytes);
        const auto choice = popup().getUserFeedback(false);
        EXPECT_EQ(failureOf(choice), "Forced Escape");
        EXPECT_EQ(popups, std::vector<std::string>{"Message_ErrorNoCloudSaveFound"});
        EXPECT_TRUE(answer(true));
        EXPECT_FALSE(popup().enabled());
    }
    downloaded(container(90));
    const auto choice = popup().getUserFeedback(true);
    popup().hidePanel();  // closed by other code
    // Closing the panel without a choice must also complete the future, as a failure and not as a
    // false, which would mean keeping the local save.
    EXPECT_EQ(failureOf(choice), "Forced Escape");
}

// The local profile has 30 minutes of play. A slot with 0.5 is passed over and one with 90 is
// offered. An unlinked player proceeds at once; a failed login proceeds too and turns the link
// off.
TEST_F(CloudComparisonTest, TheStartUpCheckOffersMorePlayAndResetsOnlyAfterTheCopy) {
    struct Case {
        const char* name;
        bool linked;
        bool serviceUp;
        std::optional<double> slotMinutes;  // none: nothing uploaded
        bool choose;
        const char* outcome;
        int linkAfter;
    };
    const std::vector<Case> cases{
        {"not linked", false, true, 90.0, true, "proceed", 0},
        {"login fails", true, false, 90.0, true, "proceed", 0},
        {"cloud has less play", true, true, 0.5, true, "proceed", 1},
        {"player keeps local", true, true, 90.0, false, "proceed", 1},
        {"player takes the cloud", true, true, 90.0, true, "reset", 1},
    };
    // Works on a copy, since the record held by the profile is shared with whoever read it before.
    auto local = std::make_shared<StatisticsRecord>(*profile().statistics->content());
    local->totalActivePlayTime = Platform::TimeSpan::fromMinutes(30);
    profile().statistics->setContent(local);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiskSaveFileLayer disk;
        // Without a leftover file, a match at the end can only come from this case.
        if (disk.exists(SaveLoadHandler::localDataPath())) disk.remove(SaveLoadHandler::localDataPath());
        SavedGamesService::resetForTests();
        CloudSaveService::resetForTests();
        ConfirmOverwriteSavePopupUIPanel::resetForTests();
        SaveLoadHandler::setCloudOverwrite(false);
        prefs().setInt(PlayerPreferences::OPTION_LINKTOCLOUD, 0);
        // Without Init the login made by the check fails, which is how the second case is
        // produced.
        if (c.serviceUp) {
            CloudSaveService::instance().Init();
            if (c.slotMinutes) {
                (void)CloudSaveService::instance().Login();
                settle();
                const auto upload = CloudSaveService::instance().SaveGameToCloud(container(*c.slotMinutes));
                settle();
                ASSERT_TRUE(upload.isSuccess());
                // The upload needed a login of its own. Signing out again makes the check log in
                // by itself.
                SavedGamesService::instance().signOut();
            }
        }
        // The link is set after the upload, so the check starts from the state the case names.
        if (c.linked) prefs().setInt(PlayerPreferences::OPTION_LINKTOCLOUD, 1);
        std::string outcome;
        // Set by the third callback, which must run while the panel is still closed. It stays
        // false if the callback does not run or runs too late.
        bool askedWithTheOfferHidden = false;
        checkCloudOnStart([&outcome] { outcome = "proceed"; }, [&outcome] { outcome = "reset"; },
                          [&askedWithTheOfferHidden] { askedWithTheOfferHidden = !popup().enabled(); });
        settle();
        // The screen is made ready before the offer, and only for it.
        EXPECT_EQ(askedWithTheOfferHidden, popup().enabled());
        // Back leads to the confirmation message, which the next call answers; taking the cloud
        // needs no second step.
        if (popup().enabled()) click(c.choose ? "confirmButton" : "backButton");
        answer(true);  // keeping the local save asks first
        settle();
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(prefs().getInt(PlayerPreferences::OPTION_LINKTOCLOUD, 0), c.linkAfter);
        // After a reset the local file must equal the uploaded slot byte for byte. In the other
        // cases it must be absent or different, so a copy made before the player chose would fail
        // here.
        const auto copy = disk.read(SaveLoadHandler::localDataPath());
        EXPECT_EQ(copy.has_value() && copy == SavedGamesService::instance().slotBytes("Tolvenar"),
                  std::string(c.outcome) == "reset");
    }
}

}  // namespace
}  // namespace Brask::Quarvel
