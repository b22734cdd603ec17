#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/PlaySession.h"

namespace {

// $XDG_DATA_HOME/tolvenar, else ~/.local/share/tolvenar.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "tolvenar";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "tolvenar";
}

int usage() {
    std::cerr << "usage: tolvenar [--data DIR] [--assets DIR] [--cloud DIR] < commands\n" << Tolvenar::PlaySession::kHelp;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Tolvenar::PlayOptions options{defaultDataDir(), LUM_ASSETS_DIR, {}};
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return usage();
        if (flag == "--data") {
            options.dataDir = argv[++i];
        } else if (flag == "--assets") {
            options.assetsDir = argv[++i];
        } else if (flag == "--cloud") {
            options.cloudDir = argv[++i];
        } else {
            return usage();
        }
    }
    try {
        Tolvenar::PlaySession session(options);
        std::cout << session.screen().text() << std::flush;
        std::string line;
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
