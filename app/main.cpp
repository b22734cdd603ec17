/*
 * Runs the game from the command line: turns the flags into PlayOptions, plays the start-up, then
 * hands standard input to the session line by line and prints each answer. The first screen is
 * printed before any command is read, and finish() follows the loop whether a command quit or the
 * input ended. The exit code is 0 for a finished run, 1 for an exception and 2 for bad arguments.
 */
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <regex>
#include <string>

#include "app/PlaySession.h"
#include "platform/DateTime.h"

namespace {

// $XDG_DATA_HOME/tolvenar, else ~/.local/share/tolvenar.
std::filesystem::path defaultDataDir() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "tolvenar";
    }
    const char* home = std::getenv("HOME");
    // Without HOME the path is relative to the working directory: ./.local/share/tolvenar.
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "tolvenar";
}

int usage() {
    std::cerr << "usage: tolvenar [--data DIR] [--assets DIR] [--cloud DIR] [--clock YYYY-MM-DDTHH:MM:SSZ] [--backend]"
                 " [--store] [--no-tutorial] [--debug] < commands\n"
              << Tolvenar::PlaySession::kHelp;
    return 2;
}

// The UTC ticks of "YYYY-MM-DDTHH:MM:SSZ"; none for any other text or a date that does not exist.
std::optional<std::int64_t> clockTicks(const std::string& text) {
    static const std::regex form(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})Z)");
    std::smatch parts;
    if (!std::regex_match(text, parts, form)) return std::nullopt;
    // The pattern lets through at most four digits a field, so stoi can neither fail nor overflow.
    // Group 0 is the whole match, so the fields start at 1.
    const auto part = [&parts](std::size_t i) { return std::stoi(parts[i].str()); };
    try {
        return Platform::DateTime::fromCalendar(part(1), part(2), part(3), part(4), part(5), part(6), 0,
                                                Platform::DateTimeKind::Utc)
            .ticks();
    } catch (const std::exception&) {
        // 2024-02-30 fits the pattern; only the calendar's exception turns it into none.
        return std::nullopt;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A run sees the real time since the last one, unless the clock is fixed.
    Tolvenar::PlayOptions options{defaultDataDir(), LUM_ASSETS_DIR, {}, std::nullopt};
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--backend") {
            options.backend = true;
            continue;
        }
        if (flag == "--store") {
            options.store = true;
            continue;
        }
        if (flag == "--no-tutorial") {
            options.showTutorial = false;
            continue;
        }
        if (flag == "--debug") {
            options.debug = true;
            continue;
        }
        // The flags below take a value, so one in last place is an error. A flag without a value
        // must be handled above this check.
        if (i + 1 >= argc) return usage();
        if (flag == "--data") {
            options.dataDir = argv[++i];
        } else if (flag == "--assets") {
            options.assetsDir = argv[++i];
        } else if (flag == "--cloud") {
            options.cloudDir = argv[++i];
        } else if (flag == "--clock") {
            options.startTicks = clockTicks(argv[++i]);
            if (!options.startTicks) return usage();
        } else {
            return usage();
        }
    }
    try {
        Tolvenar::PlaySession session(options);
        session.playStartUp();
        std::cout << session.screen().text() << std::flush;
        std::string line;
        // hasQuit is tested first, so no further line is read after a quit.
        while (!session.hasQuit() && std::getline(std::cin, line)) {
            std::cout << "> " << line << '\n' << session.execute(line) << std::flush;
        }
        std::cout << session.finish() << std::flush;
    } catch (const std::exception& error) {
        std::cerr << "tolvenar: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
