#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <fmt/format.h>


namespace {

using ::testing::HasSubstr;
using ::testing::Not;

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

    // The program's output for the script on its standard input.
    [[nodiscard]] std::string play(const std::string& script) const {
        const fs::path input = root_ / "script.txt";
        std::ofstream(input) << script;
        const std::string command = fmt::format("'{}' --data '{}' --assets '{}' < '{}'", TOLVENAR_BINARY,
                                                data().string(), assets().string(), input.string());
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

    // A damaged save is read from its backup: the load runs at start-up.
    std::ofstream(data() / "data", std::ios::binary | std::ios::trunc) << "not a save";
    const std::string restored = play("wait 5\nquit\n");
    EXPECT_THAT(restored, HasSubstr("log: warning: Save file data unreadable"));
    EXPECT_THAT(restored, HasSubstr("> quit\nstate: quit\n"));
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
    EXPECT_THAT(out, HasSubstr("> tap playButton\nno button \"playButton\"; buttons: none\n"));
    EXPECT_THAT(out, HasSubstr("> back\nstate: Quarvel_Battle\npanel: confirmation_exit_popup_panel\n"
                               "  text: title: \"Quit the game?\"\n  button: yesButton\n  button: noButton\n"
                               "  button: cancelButton\nmine: floor 1: locked\n"));
    EXPECT_THAT(out, HasSubstr("mine: bank manager: empty\npopup: confirmation_exit_popup_panel\n"));  // the mine below the panels
    EXPECT_THAT(out, HasSubstr("> tap noButtons\nno button \"noButtons\"; buttons: yesButton noButton cancelButton\n"));
    EXPECT_THAT(out, HasSubstr("> tap noButton\nstate: Quarvel_Battle\nmine: floor 1: locked\n"));
    EXPECT_THAT(out, HasSubstr("state: quit\n"));  // the end of input quits
}

}  // namespace
