#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>

#include <unistd.h>

#include <fmt/format.h>


namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace fs = std::filesystem;

// One player's folders: the shipped settings and a data folder that lives on
// between runs, as a device's would.
class TolvenarProgramTest : public ::testing::Test {
protected:
    TolvenarProgramTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() / fmt::format("tolvenar-{}-{}", info->name(), ::getpid());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~TolvenarProgramTest() override { fs::remove_all(root_); }

    // The build's read-only assets, or a copy of them to break.
    [[nodiscard]] const fs::path& assets() const { return assets_; }
    const fs::path& copyAssets() {
        fs::copy(TOLVENAR_ASSETS, root_ / "assets", fs::copy_options::recursive);
        assets_ = root_ / "assets";
        return assets_;
    }
    [[nodiscard]] fs::path data() const { return root_ / "data"; }

    // The stand-in saved-games service's folder, shared by every data folder.
    [[nodiscard]] fs::path cloud() const { return root_ / "cloud"; }

    // The program's output for the script on its standard input; a new
    // player starts without the first-run tutorial unless `tutorial`; `flags`
    // are further options.
    [[nodiscard]] std::string play(const std::string& script) const { return play(script, data()); }
    [[nodiscard]] std::string play(const std::string& script, const fs::path& dataDir, bool tutorial = false,
                                   const std::string& flags = "") const {
        const fs::path input = root_ / "script.txt";
        std::ofstream(input) << script;
        const std::string command =
            fmt::format("'{}' --data '{}' --assets '{}' --cloud '{}' --clock 2022-09-01T00:00:00Z{}{} < '{}'",
                        TOLVENAR_BINARY, dataDir.string(), assets().string(), cloud().string(),
                        tutorial ? "" : " --no-tutorial", flags, input.string());
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
        if (!pipe) return {};
        std::string out;
        std::array<char, 4096> buffer{};
        while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), n);
        return out;
    }

private:
    fs::path root_;
    fs::path assets_ = TOLVENAR_ASSETS;
};

TEST_F(TolvenarProgramTest, StartsUpToTheMineQuitsWithASaveAndTheNextRunLoadsIt) {
    const std::string out = play("wait 5\nquit\n");
    EXPECT_THAT(out, HasSubstr("> wait 5\nstate: Quarvel_Battle\n"));
    EXPECT_THAT(out, HasSubstr("> quit\nstate: quit\n"));
    EXPECT_THAT(out, Not(HasSubstr("log: ")));  // no error or warning on the sample data
    ASSERT_TRUE(fs::exists(data() / "data"));
    // The mine's building saved, the quit saved over it.
    EXPECT_TRUE(fs::exists(data() / "backup"));

    const std::string again = play("wait 5\nquit\n");
    EXPECT_EQ(again, out);  // virtual clock and fixed frames: the same screens

    // A damaged save is read from its backup: the load runs at start-up. A
    // player's run logs errors only; a developer's shows the warning.
    std::ofstream(data() / "data", std::ios::binary | std::ios::trunc) << "not a save";
    const std::string restored = play("wait 5\nquit\n", data(), false, " --debug");
    EXPECT_THAT(restored, HasSubstr("log: warning: Save file data unreadable"));
    EXPECT_THAT(restored, HasSubstr("> quit\nstate: quit\n"));
    std::ofstream(data() / "data", std::ios::binary | std::ios::trunc) << "not a save";
    EXPECT_THAT(play("wait 5\nquit\n"), Not(HasSubstr("log: ")));
}

TEST_F(TolvenarProgramTest, EndOfInputAndTimeAwaySaveInTheMine) {
    (void)play("wait 5\n");
    EXPECT_TRUE(fs::exists(data() / "data"));  // the pause at the end of input saved
    fs::remove(data() / "data");
    (void)play("wait 5\naway 60\nquit\n");
    EXPECT_TRUE(fs::exists(data() / "backup"));  // away saved, then quit saved over it
}

TEST_F(TolvenarProgramTest, BadCommandsAndNamesPrintTheChoices) {
    const std::string out =
        play("fly 3\nwait -1\ntap playButton\nwait 5\nback\ntap noButtons\ntap noButton\nhelp\n");
    EXPECT_THAT(out, HasSubstr("> fly 3\nbad command \"fly 3\"; commands:"));
    EXPECT_THAT(out, HasSubstr("> wait -1\nbad command"));
    // The start-up has played before the first command: the names are the mine's.
    EXPECT_THAT(out, StartsWith("state: Quarvel_Battle\n"));
    EXPECT_THAT(out, HasSubstr("> tap playButton\nno button \"playButton\"; buttons: currency_1/plus currency_2/plus currency_3/plus optionsBtn "
                               "friendsBtn iap boost watch inventory map gachaBtn dailyRewardBtn achievementBtn; mine buttons: floor1/btn_newshaft_soft "
                               "ElevatorManagerPlaceholder btn_lv_elevator BankManagerPlaceholder btn_lv_bank\n"));
    // The exit question covers the bars and the mine: only its own buttons take taps.
    EXPECT_THAT(out, HasSubstr("panel: bottom_ui_panel (beneath a popup)\npanel: confirmation_exit_popup_panel\n"
                               "  text: title: \"Quit the game?\"\n  button: yesButton\n  button: noButton\n"
                               "  button: cancelButton\npanel: left_bar_ui_panel (beneath a popup)\nmine: world 1\n"
                               "mine: floor 1: locked (nextFloor)\n"));
    EXPECT_THAT(out, HasSubstr("mine: bank manager: empty\npopup: confirmation_exit_popup_panel\n"));  // the mine below the panels
    EXPECT_THAT(out, HasSubstr("> tap noButtons\nno button \"noButtons\"; buttons: yesButton noButton cancelButton\n"));
    EXPECT_THAT(out, HasSubstr("> tap noButton\nstate: Quarvel_Battle\npanel: top_bar_ui_panel\n"));
    const std::string afterNo = out.substr(out.find("> tap noButton\n"));
    EXPECT_THAT(afterNo.substr(0, afterNo.find("> help")), Not(HasSubstr("popup: ")));  // the popup closed
    EXPECT_THAT(out, HasSubstr("state: quit\n"));  // the end of input quits
}

TEST_F(TolvenarProgramTest, ASaveLinkedToTheCloudIsRestoredInAnotherDataFolder) {
    const std::string first = play(
        "wait 10\nwait 60\ntap optionsBtn\ntap cloudPlayButton\nwait 2\ntap saveToCloudButton\nwait 2\nquit\n");
    EXPECT_THAT(first, HasSubstr("text: cloudPlayButtonState: \"On\""));
    EXPECT_THAT(first, HasSubstr("> quit\nstate: quit\n"));  // from the options screen too
    EXPECT_THAT(first, Not(HasSubstr("log: ")));
    std::smatch id;
    ASSERT_TRUE(std::regex_search(first, id, std::regex("Player id: ([0-9a-f-]{36})"))) << first;
    ASSERT_TRUE(fs::exists(cloud()));

    // The second device has played less: linking offers the cloud copy.
    const fs::path second = data().parent_path() / "second";
    const std::string restored = play(
        "wait 10\ntap optionsBtn\ntap cloudPlayButton\nwait 2\ntap confirm_overwrite_save_popup_panel/confirmButton\n"
        "wait 10\ntap optionsBtn\nquit\n",
        second);
    EXPECT_THAT(restored, HasSubstr("panel: confirm_overwrite_save_popup_panel"));
    EXPECT_THAT(restored, HasSubstr("state: Quarvel_ResetUser"));
    EXPECT_THAT(restored, HasSubstr("Player id: " + id[1].str()));  // the first device's player
    EXPECT_TRUE(fs::exists(second / "backup"));  // its own save, rotated
}

TEST_F(TolvenarProgramTest, TheNumberStyleSavesAndReloadsTheGame) {
    const std::string out = play("wait 10\ntap optionsBtn\ntap displayUnitToggleButton\nwait 5\ntap optionsBtn\n");
    EXPECT_THAT(out, HasSubstr("> tap displayUnitToggleButton\nstate: Quarvel_ResetUser\n"));
    EXPECT_THAT(out, HasSubstr("> wait 5\nstate: Quarvel_Battle\n"));
    EXPECT_THAT(out, HasSubstr("text: displayUnitToggleButtonState: \"Off\""));  // from the letters to the default
    EXPECT_THAT(out, Not(HasSubstr("log: error")));
}

TEST_F(TolvenarProgramTest, ANewPlayerMeetsTheTutorialsFirstOverlayUnlessItIsTurnedOff) {
    const std::string out = play("quit\n", data(), true);
    EXPECT_THAT(out, StartsWith("state: Quarvel_Battle\ntutorial: TutorialA1_IntroMovie\n"));
    EXPECT_THAT(out, HasSubstr("panel: TutorialUI\n  text: TutorialA1_IntroMovie: \"The tutor's ship arrives. Wait a moment.\"\n"));
    EXPECT_THAT(out, Not(HasSubstr("log: ")));
    const std::string without = play("quit\n", data().parent_path() / "other");
    EXPECT_THAT(without, Not(HasSubstr("tutorial: ")));
    EXPECT_THAT(without, Not(HasSubstr("panel: TutorialUI")));
}

}  // namespace
