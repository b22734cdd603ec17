/*
 * Plays complete sessions on a private copy of the build's assets and checks the printed screens,
 * the saved files and, where text is not enough, the game's controllers and the SDKs' call
 * records. Most tests prepare files first and then call session(), which builds the session on its
 * first use, so whatever the start-up should meet has to be on disk by then. Assets can also be
 * restored while the game runs, to see whether a retry gets through. As the game lives in
 * process-wide singletons, one session has to be gone and the singletons reset before the next is
 * built.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <fmt/format.h>

#include "app/PlaySession.h"
#include "game/mine/delivery/DeliveryController.h"
#include "game/mine/delivery/TransporterController.h"
#include "game/mine/elevator/ElevatorController.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "game/mine/MineRandom.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/towers/TowerController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "game/shell/startup/StartupServices.h"
#include "platform/Engine.h"
#include "platform/EngineLogCapture.h"
#include "platform/SystemClock.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/LocalNotifications.h"
#include "tests/app/SessionSingletons.h"
#include "tests/app/WithoutTutorial.h"
#include "tests/game/mine/SampleMine.h"
#include "tests/support/FixtureDirectory.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

// A session in this process on a copy of the build's assets, so a test can
// break them and mend them while the game runs.
class PlaySessionTest : public ::testing::Test {
public:
    // Only the files are prepared here. The session is left to session(), so that a test can still
    // change the assets or put a save in place.
    PlaySessionTest() {
        AppTest::resetSessionSingletons();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() / fmt::format("play-session-{}-{}", info->name(), ::getpid());
        fs::remove_all(root_);
        restoreAssets();
    }
    ~PlaySessionTest() override {
        session_.reset();
        AppTest::resetSessionSingletons();
        fs::remove_all(root_);
    }

    [[nodiscard]] fs::path assets() const { return root_ / "assets"; }
    [[nodiscard]] fs::path dataDir() const { return root_ / "data"; }
    // The old copy is removed first, because fs::copy reports an error for a file that already
    // exists and would leave added files behind. The parent directory is created since fs::copy
    // makes only the last level itself. The data directory is not touched, so a save outlives the
    // restoring.
    void restoreAssets() const {
        fs::remove_all(assets());
        fs::create_directories(root_);
        fs::copy(TOLVENAR_ASSETS, assets(), fs::copy_options::recursive);
    }
    // The bundles packed again without one source file (none: only the
    // start-up's panels and atlases, without the mine's templates).
    void repackWithout(const std::string& asset) const {
        // Works on a copy of the bundle sources, so the source tree stays whole when a file is
        // taken out.
        const fs::path source = root_ / "bundles";
        fs::remove_all(source);
        fs::copy(LumTest::sourceRoot() / "data" / "bundles", source, fs::copy_options::recursive);
        if (!asset.empty()) {
            // fs::remove returns false when there was nothing to remove, so a mistyped asset name
            // fails the test instead of packing a complete bundle. A failed ASSERT leaves only
            // this helper; the calling test runs on, marked as failed.
            ASSERT_TRUE(fs::remove(source / "main" / "Assets" / "Resources" / asset)) << asset;
        }
        // The old bundles go before the packing, so none of them can be picked up in place of a
        // new one.
        fs::remove_all(assets() / "AssetBundles");
        // The quotes keep paths with spaces in one piece. Only the packer's normal output is
        // dropped; its error output still reaches the console.
        const std::string command = fmt::format("'{}' '{}' '{}' --main Android --type .spriteatlas=SpriteAtlas >/dev/null",
                                                TOLVENAR_PACK, source.string(), (assets() / "AssetBundles").string());
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // Builds the session on the first call and returns that same one afterwards. Changes to the
    // files made before the first call are there for the start-up; later ones count only where the
    // running game reads the files again.
    Tolvenar::PlaySession& session() {
        if (!session_) session_.emplace(AppTest::withoutTutorial({dataDir(), assets(), root_ / "cloud"}));
        return *session_;
    }

private:
    fs::path root_;
    std::optional<Tolvenar::PlaySession> session_;
};

// One way to break the start-up, with the state it has to stop in.
struct BrokenLoad {
    // Also becomes the end of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* what;
    // Runs before the session exists. It is called from outside the fixture's class, which is why
    // the fixture's helpers are public.
    std::function<void(PlaySessionTest&)> breakAssets;
    const char* stuckIn;
    // Whether mending the files lets the retry through: a bundle once loaded stays in memory.
    bool mendable;
};

class BrokenLoadTest : public PlaySessionTest, public ::testing::WithParamInterface<BrokenLoad> {};

TEST_P(BrokenLoadTest, ShowsTheErrorWithARetryThatRunsTheStepAgain) {
    GetParam().breakAssets(*this);
    const std::string stuck = session().execute("wait 10");
    EXPECT_THAT(stuck, HasSubstr(fmt::format("state: {}\n", GetParam().stuckIn)));
    EXPECT_THAT(stuck, HasSubstr("log: error: Load Error\n"));
    // Once the texts have loaded the message is in the player's language; before, it is its key.
    const std::string message = std::string(GetParam().stuckIn) == "InfoLoad" ? "Message_ErrorLoadFailed"
                                                                              : "The game data could not be loaded.";
    // Matched as one text, so the panel shows the message and then the retry button with nothing
    // between them.
    EXPECT_THAT(stuck, HasSubstr(fmt::format("panel: load_error_popup_panel\n  text: message: \"{}\"\n"
                                             "  button: retryButton\n", message)));
    EXPECT_THAT(stuck, HasSubstr("popup: load_error_popup_panel\n"));
    EXPECT_THAT(session().execute("back"), HasSubstr("popup: load_error_popup_panel\n"));  // no way round it

    // The session is still running here; only the files under it are replaced.
    restoreAssets();
    // The outputs of the tap and of the wait are joined, so the checks below cover the whole
    // retry, whichever command a line appeared in.
    std::string retried = session().execute("tap retryButton");
    retried += session().execute("wait 10");
    if (GetParam().mendable) {
        EXPECT_THAT(retried, HasSubstr("state: Quarvel_Battle\n"));
        EXPECT_THAT(retried, Not(HasSubstr("log: ")));
    } else {
        // The step ran again and failed again, loading nothing twice.
        EXPECT_THAT(retried, HasSubstr("log: error: Load Error\n"));
        EXPECT_THAT(retried, Not(HasSubstr("duplicated")));
        EXPECT_THAT(retried, HasSubstr("button: retryButton\n"));
    }
}

// The first three cases damage a file that the step has not managed to load, so a restored file
// lets the retry through. The last two pack a bundle that loads but lacks one asset; it stays in
// memory, and the retry meets the same bundle again.
INSTANTIATE_TEST_SUITE_P(
    EachStartupLoad, BrokenLoadTest,
    ::testing::Values(
        BrokenLoad{"tables", [](PlaySessionTest& t) { fs::remove(t.assets() / "ConfigData" / "TowerInfo.bytes"); },
                   "InfoLoad", true},
        BrokenLoad{"manifest", [](PlaySessionTest& t) { fs::remove(t.assets() / "AssetBundles" / "Android"); },
                   "VersionCheck", true},
        BrokenLoad{"bundle",
                   [](PlaySessionTest& t) {
                       // Opened for appending, so the bundle keeps its content and grows by a
                       // single byte, which is enough to stop the step.
                       std::ofstream(t.assets() / "AssetBundles" / "main", std::ios::binary | std::ios::app) << "x";
                   },
                   "AssetbundleDownload", true},
        BrokenLoad{"atlases", [](PlaySessionTest& t) { t.repackWithout("Atlas/monster.spriteatlas"); }, "UILoad", false},
        BrokenLoad{"panels", [](PlaySessionTest& t) { t.repackWithout("UI/Gacha/gacha_panel.prefab"); }, "UILoad",
                   false}),
    [](const ::testing::TestParamInfo<BrokenLoad>& info) { return std::string(info.param.what); });

TEST_F(PlaySessionTest, TheLoadingScreenFollowsTheStepsAndTheMineShowsTheBars) {
    // The settings ship as a player's game: no developer panel over the screens.
    EXPECT_EQ(session().execute("wait 1"), "state: Bootstrapping\n");
    // The waits add up: 1 s into the run the game is still bootstrapping, at 2.5 s it checks the
    // version, and by 12.5 s it stands at the mine.
    EXPECT_EQ(session().execute("wait 1.5"), "state: VersionCheck\nloading: \"\"\n");
    const std::string started = session().execute("wait 10");
    // Every panel loaded, the menu bars shown, the mine below them: a new player's has no floor yet.
    EXPECT_THAT(started, ::testing::StartsWith(
                             "state: Quarvel_Battle\npanel: top_bar_ui_panel\n  text: currency_1: \"0\"\n"
                             "  text: currency_2: \"0\"\n  text: currency_3: \"0\"\n  text: idleMoney: \"0/s\"\n"
                             "  button: currency_1/plus\n  button: currency_2/plus\n  button: currency_3/plus\n  button: optionsBtn\n"
                             "  button: friendsBtn\npanel: bottom_ui_panel\n  button: iap\n"
                             "  button: boost\n  button: watch\n  button: inventory\n  button: map\n"
                             "panel: left_bar_ui_panel\n  button: gachaBtn\n  button: dailyRewardBtn\n"
                             "  button: achievementBtn\n"
                             "mine: world 1\nmine: floor 1: locked (nextFloor)\nmine: floor 2: locked (furtherFloor)\n"));
    EXPECT_THAT(started, HasSubstr("mine: floor 6: blocked (blocked)\n"));
    EXPECT_THAT(started, HasSubstr("mine: warehouse: 0, elevator level 1\n"));
    EXPECT_THAT(started, HasSubstr("mine: bank: level 1\n"));
    // The first floor is free.
    EXPECT_THAT(started, ::testing::EndsWith("mine: bank manager: empty\n  button: floor1/btn_newshaft_soft\n"
                                             "  button: ElevatorManagerPlaceholder\n  button: btn_lv_elevator\n"
                                             "  button: BankManagerPlaceholder\n  button: btn_lv_bank\n"));
}

TEST_F(PlaySessionTest, TheSampleSaveOpensItsMineWhosePilesGrowByTheKillRewards) {
    fs::create_directories(dataDir());
    // The save has to be in place before the first session() call, which starts the game on this
    // directory.
    fs::copy_file(LumTest::sourceRoot() / "data" / "saves" / "mine" / "data", dataDir() / "data");
    const std::string opened = session().execute("wait 10");
    EXPECT_THAT(opened, HasSubstr("state: Quarvel_Battle\n"));
    // The text is cut off before the number of monsters, which is left open for floors whose tower
    // is killing them. Floor 5 has no tower, so its whole line is fixed: 3 monsters and an empty
    // pile.
    EXPECT_THAT(opened, HasSubstr("mine: floor 1: normal, tower tw01 level 1, monsters "));
    EXPECT_THAT(opened, HasSubstr("mine: floor 3: normal, tower tw03 level 1, monsters "));
    EXPECT_THAT(opened, HasSubstr("mine: floor 5: normal, no tower, monsters 3, pile 0\n"));
    EXPECT_THAT(opened, HasSubstr("mine: floor 6: blocked (canRemove)\nmine: floor 7: locked (furtherFloor)\n"));
    EXPECT_THAT(opened, HasSubstr("  button: floor1/TowerPlaceholder\n  button: floor1/btn_lv_tower\n"
                                  "  button: floor1/btn_skill_tower\n  button: floor1/btn_lv_mineshaft\n"));
    // No tower: the slot and the floor's button only.
    EXPECT_THAT(opened, HasSubstr("  button: floor5/TowerPlaceholder\n  button: floor5/btn_lv_mineshaft\n"));
    // The rock below them can be removed; nothing further down is for sale.
    EXPECT_THAT(opened, HasSubstr("  button: floor6/canRemoveBtn\n"));
    EXPECT_THAT(opened, Not(HasSubstr("floor7/")));
    EXPECT_THAT(opened, Not(HasSubstr("log: ")));

    const auto root = Brask::Quarvel::QuarvelController::instance();
    ASSERT_TRUE(root);
    // The elevator and the transporters carry the piles on: kills make the
    // whole chain's money grow, the bank's credit included.
    const auto chainTotal = [&root]() -> mpz_class {
        using namespace Brask::Quarvel;
        // Money only changes hands between these places, so a single one can shrink while the mine
        // earns: the elevator empties a floor's pile, for example. The sum over all of them does
        // not depend on how far the carrying has got. mpz_class holds whole numbers of any size,
        // so it cannot overflow.
        mpz_class sum = UserProfileController::instance().getActiveSoftCurrencyMoney();
        // Floors are numbered from 1, and the last number is included.
        for (std::int32_t floor = 1; floor <= root->getTotalFloorNum(); ++floor)
            sum += root->getFloorController(floor)->currentMoney();
        sum += ElevatorController::instance()->currentMoneyLoaded();
        sum += WarehouseController::instance()->currentMoneyStored();
        for (const auto& transporter : DeliveryController::instance()->transporterCtrlList())
            sum += transporter->currentMoneyLoaded();
        return sum;
    };
    const mpz_class before = chainTotal();
    const std::string later = session().execute("wait 60");
    EXPECT_GT(chainTotal(), before);
    for (std::int32_t floor = 1; floor <= 3; ++floor)
        EXPECT_THAT(later, HasSubstr(fmt::format(", pile {}\n", root->getFloorController(floor)->currentMoney().get_str())));

    // The bank panel's skill button counts down on screen beside the skill.
    EXPECT_THAT(session().execute("tap bankManagerSkillBtn"),
                HasSubstr("skill running 01:30 left, panel countdown 1m30s [bankManagerSkillBtn]\n"));
    EXPECT_THAT(session().execute("wait 5"),
                HasSubstr("skill running 01:25 left, panel countdown 1m25s [bankManagerSkillBtn]\n"));

    // The tap leaves the mine screen, and the same button name is then unknown.
    EXPECT_THAT(session().execute("tap floor2/btn_lv_mineshaft"), HasSubstr("state: Quarvel_FloorUpgrade\n"));
    // Not on the mine screen.
    EXPECT_THAT(session().execute("tap floor2/btn_lv_mineshaft"), HasSubstr("no button \"floor2/btn_lv_mineshaft\""));
}

TEST_F(PlaySessionTest, AResetRebuildsOneMine) {
    fs::create_directories(dataDir());
    fs::copy_file(LumTest::sourceRoot() / "data" / "saves" / "mine" / "data", dataDir() / "data");
    (void)session().execute("wait 10");
    (void)session().execute("tap optionsBtn");
    (void)session().execute("tap displayUnitToggleButton");  // the number style resets the game
    const std::string rebuilt = session().execute("wait 5");
    // Counts how often the text occurs in the output printed after the reset. A mine left over
    // from before would list floor 1 a second time and give 2.
    const auto count = [&rebuilt](const std::string& line) {
        std::size_t found = 0;
        for (auto at = rebuilt.find(line); at != std::string::npos; at = rebuilt.find(line, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count("mine: floor 1: "), 1U) << rebuilt;
    EXPECT_EQ(count("mine: transporter 3"), 0U);
    EXPECT_THAT(rebuilt, Not(HasSubstr("Tower removed")));
    EXPECT_EQ(Brask::Quarvel::QuarvelController::instance()->getTotalFloorNum(), 30);
}

TEST_F(PlaySessionTest, BothSaveFilesDamagedShowTheLoadErrorAndStayAsTheyWere) {
    fs::create_directories(dataDir());
    std::ofstream(dataDir() / "data", std::ios::binary) << "damaged";
    std::ofstream(dataDir() / "backup", std::ios::binary) << "damaged too";
    const std::string started = session().execute("wait 10");
    EXPECT_THAT(started, HasSubstr("text: message: \"The game data could not be loaded.\""));
    EXPECT_THAT(started, HasSubstr("popup: confirmation_popup_panel\n"));
    EXPECT_THAT(started, Not(HasSubstr("value not set")));
    (void)session().execute("tap confirmButton");
    (void)session().execute("wait 5");
    (void)session().execute("away 60");
    (void)session().finish();
    // The files are read only after the confirmation, more play, a time away and the end of the
    // session, so a save written at any of these moments would show as changed content.
    const auto content = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(content(dataDir() / "data"), "damaged");
    EXPECT_EQ(content(dataDir() / "backup"), "damaged too");
}

TEST_F(PlaySessionTest, ASaveThatCannotBeWrittenInPlayShowsTheErrorWithItsRetry) {
    // A directory of this name stands where the save's first file would go, and a directory cannot
    // be opened for writing as a file.
    fs::create_directories(dataDir() / "temp");  // every save's first write fails
    const std::string started = session().execute("wait 10");
    EXPECT_THAT(started, HasSubstr("state: Quarvel_Battle\n"));
    EXPECT_THAT(started, HasSubstr("text: message: \"The game could not be saved.\""));
    EXPECT_THAT(started, HasSubstr("popup: confirmation_popup_panel\n"));
    // The retry fails again and asks again.
    EXPECT_THAT(session().execute("tap confirmButton") + session().execute("wait 2"),
                HasSubstr("popup: confirmation_popup_panel\n"));
    // fs::remove deletes a directory only when it is empty, which this one is because no write
    // into it was made. With the name free, the next retry can save.
    fs::remove(dataDir() / "temp");
    (void)session().execute("tap confirmButton");
    EXPECT_THAT(session().execute("wait 2"), Not(HasSubstr("popup: confirmation_popup_panel")));
    // The closed popup alone would not prove a save, so the file itself is looked for.
    EXPECT_TRUE(fs::exists(dataDir() / "data"));
}

TEST_F(PlaySessionTest, TheReturnScreenShowsItsFiguresAndCollects) {
    fs::create_directories(dataDir());
    fs::copy_file(LumTest::sourceRoot() / "data" / "saves" / "mine" / "data", dataDir() / "data");
    (void)session().execute("wait 10");
    // 600 seconds away have to read as 10 minutes and 0 seconds on the return screen.
    const std::string back = session().execute("away 600");
    EXPECT_THAT(back, HasSubstr("state: Quarvel_IdleCashGain\n"));
    EXPECT_THAT(back, HasSubstr("text: duration: \"10 m 0 s\"\n"));
    EXPECT_THAT(back, Not(HasSubstr("{")));  // no template left unfilled
    EXPECT_THAT(session().execute("tap collect"), HasSubstr("state: Quarvel_Battle\n"));
}

TEST_F(PlaySessionTest, NoScreenIsADeadEnd) {
    fs::create_directories(dataDir());
    fs::copy_file(LumTest::sourceRoot() / "data" / "saves" / "mine" / "data", dataDir() / "data");
    (void)session().execute("wait 10");
    const std::string shop = session().execute("tap iap");
    EXPECT_THAT(shop, HasSubstr("state: Quarvel_Shop\npanel: IAP_panel\n"));
    EXPECT_THAT(session().execute("back"), HasSubstr("state: Quarvel_Battle\n"));

    // Both numbers are valid as floating-point values but too large for the clock. They are
    // answered with a message, and the wait after them shows that the game still runs.
    for (const char* beyond : {"away 1e30", "wait 1e300"})
        EXPECT_THAT(session().execute(beyond), HasSubstr("goes beyond the clock's range")) << beyond;
    EXPECT_THAT(session().execute("wait 1"), HasSubstr("state: Quarvel_Battle\n"));  // the run goes on

    // Rows sharing a button name are named by the text each shows; the K-th is tapped by number too.
    (void)session().execute("tap optionsBtn");
    const std::string languages = session().execute("tap languageButton");
    EXPECT_THAT(languages, HasSubstr("  button: English/optionState\n"));
    EXPECT_THAT(languages, HasSubstr("  button: Deutsch/optionState\n"));
    EXPECT_THAT(languages, Not(HasSubstr("optionState#")));
    // The name fits 15 buttons, so it is not tapped but answered with the numbered form. Numbers
    // count from 1, which makes #16 the first one past the end.
    EXPECT_THAT(session().execute("tap optionState"), HasSubstr("\"optionState\" names 15 buttons, tap optionState#1"));
    EXPECT_THAT(session().execute("tap optionState#16"), HasSubstr("no button \"optionState#16\"; buttons:"));
    EXPECT_THAT(session().execute("tap optionState#3"), HasSubstr("panel: confirmation_popup_panel\n"));
    EXPECT_THAT(session().execute("tap confirmButton"), HasSubstr("state: Quarvel_ResetUser\n"));
    // The fallback of -1 lets a preference that was never written fail the check. The third row
    // has to have stored simplified Chinese.
    EXPECT_EQ(Platform::Engine::current().device().preferences().getInt("language", -1),
              static_cast<std::int32_t>(Brask::Quarvel::CustomSystemLanguage::ChineseSimplified));

    (void)session().execute("wait 5");
    // A failed tap lists the mine's buttons under their own heading.
    EXPECT_THAT(session().execute("tap nothing"), HasSubstr("; mine buttons: elevatorManagerSkillBtn"));
    EXPECT_THAT(session().execute("quit"), HasSubstr("state: quit\n"));
}

TEST_F(PlaySessionTest, WithoutAFixedClockTheRunStartsAtTheMachinesTime) {
    const auto before = std::chrono::system_clock::now();
    // Built here instead of through session(), because the start time has to be left empty; the
    // fixture's own session is never made in this test.
    Tolvenar::PlaySession machineTime(AppTest::withoutTutorial({dataDir(), assets(), dataDir() / "cloud", std::nullopt}));
    const std::int64_t realMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(before.time_since_epoch()).count();
    // The machine's time was taken before the session was built, so the difference includes the
    // building. One minute, 60,000 ms, is allowed for it.
    EXPECT_NEAR(static_cast<double>(Platform::SystemClock::utcNow().toUnixTimeMilliseconds()),
                static_cast<double>(realMs), 60'000.0);
}

TEST_F(PlaySessionTest, TheGeneratorStartsFromTheGivenSeedElseFromTheDevice) {
    // Builds a session with the given seed, takes the generator's first four numbers and clears
    // everything again, so each call starts like a new process would.
    const auto firstDraws = [this](std::optional<std::uint64_t> seed) {
        Tolvenar::PlayOptions options{dataDir(), assets(), dataDir() / "cloud"};
        options.randomSeed = seed;
        options.showTutorial = false;
        std::vector<std::uint32_t> draws;
        {
            // The inner block ends the session before the singletons are reset, the same order as
            // in the fixture's destructor.
            Tolvenar::PlaySession run(options);
            for (int i = 0; i < 4; ++i) draws.push_back(Brask::Quarvel::MineRandom::instance().nextUInt());
        }
        AppTest::resetSessionSingletons();
        return draws;
    };
    const auto fixed = firstDraws(Brask::Quarvel::MineRandom::kDefaultSeed);
    EXPECT_EQ(firstDraws(Brask::Quarvel::MineRandom::kDefaultSeed), fixed);
    const auto device = firstDraws(std::nullopt);
    // Four draws of 32 bits each are compared together, so two different seeds giving the same
    // list by chance is too rare to matter.
    EXPECT_NE(device, fixed);
    EXPECT_NE(firstDraws(std::nullopt), device);
}

TEST_F(PlaySessionTest, EachSampleTowerSkillDoesWhatItsNameSays) {
    (void)session().execute("wait 10");
    using Brask::Quarvel::TowerSkillType;
    const auto rows = Brask::Quarvel::TowerInfoManager::instance()->allValues();
    // Without this an empty table would pass, as the loop below would check nothing.
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        // Adds the tower's id to each failure message, since the checks in the loop look the same
        // for every row.
        SCOPED_TRACE(row->towerId);
        switch (row->skillType) {
            case TowerSkillType::reduceRespawnTime:
            case TowerSkillType::reduceUpgradeCost:
            case TowerSkillType::reduceMonsterUpgradeCost:
                // The value is multiplied with the time or the cost, so 0.75 would leave three
                // quarters of it; 1 or more would reduce nothing.
                EXPECT_GT(row->skillValue1, 0.0F);  // a multiplier below 1
                EXPECT_LT(row->skillValue1, 1.0F);
                break;
            case TowerSkillType::dealDamage:  // a chance, a damage multiplier, the monsters hit
                // A chance lies above 0 and goes up to 1, which means on each occasion; at 0 the
                // skill could not happen.
                EXPECT_GT(row->skillValue1, 0.0F);
                EXPECT_LE(row->skillValue1, 1.0F);
                EXPECT_GT(row->skillValue2, 1.0F);
                EXPECT_GE(row->skillValue3, 1.0F);
                break;
            case TowerSkillType::multipleHit:  // a chance and the hits
            case TowerSkillType::instantKill:  // a chance and the monsters killed
                EXPECT_GT(row->skillValue1, 0.0F);
                EXPECT_LE(row->skillValue1, 1.0F);
                EXPECT_GE(row->skillValue2, 1.0F);
                break;
            default:
                // Skill types without a case of their own land here, so a new one is held to a
                // first value above 1 until it gets its own case.
                EXPECT_GT(row->skillValue1, 1.0F);  // the increasing skills
                break;
        }
    }
}

TEST_F(PlaySessionTest, AMineTemplateThatFailsToLoadShowsTheErrorWithARetry) {
    // Here no source file is taken out. The start-up finds its panels and atlases and gets past
    // their loading, then stops when the mine asks for its templates.
    repackWithout("");
    const std::string stuck = session().execute("wait 10");
    EXPECT_THAT(stuck, HasSubstr("state: Quarvel_BattleInitialization\n"));
    EXPECT_THAT(stuck, HasSubstr("log: error: Load Error\n"));
    EXPECT_THAT(stuck, HasSubstr("panel: load_error_popup_panel\n"));
    EXPECT_THAT(stuck, HasSubstr("  button: retryButton\n"));
    // The loaded bundle stays in memory: the retry loads again and fails again.
    std::string retried = session().execute("tap retryButton");
    retried += session().execute("wait 5");
    EXPECT_THAT(retried, HasSubstr("state: Quarvel_BattleInitialization\n"));
    EXPECT_THAT(retried, HasSubstr("log: error: Load Error\n"));
    EXPECT_THAT(retried, HasSubstr("  button: retryButton\n"));
}

TEST_F(PlaySessionTest, TheSdksGetTheSettingsKeysWhichNoLogOrRecordShows) {
    const std::string devKey = "attr-dev-key-7f3a";
    const std::string templateId = "tmpl-51c0";
    const std::string adKey = "1a2b3c4d";
    std::ifstream in(assets() / "settings.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fills in a setting by replacing its empty entry in the text, which has to be written with
    // exactly this spacing. The place is searched anew on each call, since an earlier replacement
    // shifts what follows. A failed ASSERT leaves only the lambda.
    const auto put = [&text](const std::string& key, const std::string& value) {
        const std::string empty = fmt::format("\"{}\": \"\"", key);
        const auto at = text.find(empty);
        ASSERT_NE(at, std::string::npos) << key;
        text.replace(at, empty.size(), fmt::format("\"{}\": \"{}\"", key, value));
    };
    put("attributionDevKey", devKey);
    put("attributionInviteTemplateId", templateId);
    put("adAppKey", adKey);
    // A developer's settings file: the SDKs' debug flags on.
    const std::string shipping = "\"debug\": false";
    ASSERT_NE(text.find(shipping), std::string::npos);
    text.replace(text.find(shipping), shipping.size(), "\"debug\": true");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before session() reads it.
    std::ofstream(assets() / "settings.json", std::ios::trunc) << text;

    auto& game = session();
    // Placed after the session is built but before its first command, so the messages of the
    // start-up steps are among the entries checked at the end.
    Platform::EngineLogCapture everything(Platform::Engine::current().log());
    const std::string out = game.execute("wait 10");
    EXPECT_THAT(out, HasSubstr("state: Quarvel_Battle\n"));

    const auto& attribution = Platform::Sdk::AttributionSdk::instance();
    // The list fixes the calls and their order. The record says only "key:set", so that the keys
    // really arrived is checked separately through the getters below.
    EXPECT_THAT(attribution.calls(),
                ::testing::ElementsAre("initSDK key:set template:set debug:True", "subscribeCallbacks",
                                       "setAppId com.example.tolvenar",
                                       "startSDK key:set callbacks:AttributionTrackerCallbacks"));
    EXPECT_EQ(attribution.developerKey(), devKey);
    EXPECT_EQ(attribution.inviteTemplateId(), templateId);
    EXPECT_EQ(Platform::Sdk::AdMediationSdk::instance().appKey(), adKey);
    EXPECT_THAT(Platform::Sdk::AdMediationSdk::instance().calls(),
                ::testing::ElementsAre("init key:set testing:False", "adaptersDebug True", "validateIntegration"));
    const auto& roots = Platform::Engine::current().scene().roots();
    // The callbacks need a root object of this name that carries the component. In a generic
    // lambda the type of root is not known in advance, so the word "template" is required before
    // getComponent.
    EXPECT_TRUE(std::ranges::any_of(roots, [](const auto& root) {
        return root->name() == "AttributionTrackerCallbacks" &&
               root->template getComponent<Brask::Quarvel::AttributionTrackerCallbacks>();
    }));

    // Away from the mine: a reminder while paused, cancelled on return.
    (void)session().execute("away 60");
    // Leaving sends one reminder in this run, and the return cancels it with the second cancelAll.
    // Only the start of the reminder's text is fixed.
    EXPECT_THAT(Platform::Sdk::LocalNotifications::instance().calls(),
                ::testing::ElementsAre("registerChannel Tolvenar_Android", "cancelAll", ::testing::StartsWith("send Test - "),
                                       "cancelAll"));
    EXPECT_THAT(Platform::Sdk::AdMediationSdk::instance().calls(), ::testing::Contains("pause"));

    // Checked last, so the entries cover the start-up as well as the time away, each against all
    // three keys.
    for (const auto& entry : everything.entries()) {
        for (const std::string& secret : {devKey, templateId, adKey}) EXPECT_THAT(entry.message, Not(HasSubstr(secret)));
    }
}

}  // namespace
