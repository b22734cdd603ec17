#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <unistd.h>

#include <fmt/format.h>

#include "app/PlaySession.h"
#include "tests/app/SessionSingletons.h"
#include "tests/support/FixtureDirectory.h"

namespace AppTest {

// A play session on the build's assets and a copy of the sample save "mine"
// (past the tutorial) in a fresh folder of its own, started with
// `firstCommand` (whose output is `started`). The session's singletons are reset and the folder removed on
// both ends.
class SampleMinePlay {
public:
    // backend: the session starts the loopback stand-ins of the online
    // services; store: the in-app store's (its state in the folder too);
    // debug: a developer's run (the settings ship without).
    SampleMinePlay(std::string_view folderName, const std::string& firstCommand, bool backend = false,
                   bool store = false, bool debug = false)
        : root_(std::filesystem::temp_directory_path() / fmt::format("{}-{}", folderName, ::getpid())),
          backend_(backend),
          store_(store),
          debug_(debug) {
        namespace fs = std::filesystem;
        resetSessionSingletons();
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        fs::copy_file(LumTest::sourceRoot() / "data" / "saves" / "mine" / "data", root_ / "data" / "data");
        session_.emplace(options());
        started = session_->execute(firstCommand);
    }
    // A new player instead: an empty data folder, the tutorial as the
    // settings say.
    struct NewPlayer {};
    SampleMinePlay(NewPlayer /*tag*/, std::string_view folderName, const std::string& firstCommand)
        : root_(std::filesystem::temp_directory_path() / fmt::format("{}-{}", folderName, ::getpid())) {
        resetSessionSingletons();
        std::filesystem::remove_all(root_);
        session_.emplace(options());
        started = session_->execute(firstCommand);
    }
    ~SampleMinePlay() {
        session_.reset();
        resetSessionSingletons();
        std::filesystem::remove_all(root_);
    }
    SampleMinePlay(const SampleMinePlay&) = delete;
    SampleMinePlay& operator=(const SampleMinePlay&) = delete;

    // What the session shows after `command`.
    std::string play(const std::string& command) { return session_->execute(command); }
    // The same, also kept in `all`.
    std::string played(const std::string& command) {
        std::string shown = play(command);
        all += shown;
        return shown;
    }
    // The player quits (the pause saves) and starts the game again on the
    // same folders with `firstCommand`; returns what that shows.
    std::string restart(const std::string& firstCommand) {
        (void)session_->finish();
        session_.reset();
        resetSessionSingletons();
        session_.emplace(options());
        return session_->execute(firstCommand);
    }

    // The program stops without a word (no pause, so no save) and starts
    // again on the same folders with `firstCommand`; returns what that shows.
    std::string crashAndRestart(const std::string& firstCommand) {
        session_.reset();
        resetSessionSingletons();
        session_.emplace(options());
        return session_->execute(firstCommand);
    }
    // The folder the session saves in.
    [[nodiscard]] std::filesystem::path dataFolder() const { return root_ / "data"; }

    // The running session.
    [[nodiscard]] Tolvenar::PlaySession& session() { return *session_; }

    std::string started;
    // Everything `played` has shown.
    std::string all;

private:
    [[nodiscard]] Tolvenar::PlayOptions options() const {
        Tolvenar::PlayOptions options{root_ / "data", TOLVENAR_ASSETS, root_ / "cloud"};
        options.backend = backend_;
        options.store = store_;
        if (debug_) options.debug = true;
        return options;
    }

    std::filesystem::path root_;
    bool backend_ = false;
    bool store_ = false;
    bool debug_ = false;
    std::optional<Tolvenar::PlaySession> session_;
};

}  // namespace AppTest
