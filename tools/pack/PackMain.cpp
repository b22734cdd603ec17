// pack SOURCE OUTPUT [--main NAME] [--type .EXT=TYPE]...: builds the bundles
// of a source folder, their text manifests and the main bundle (see
// BundlePacker and docs/bundles.md), then prints one line per bundle. A
// failure is one line on standard error and exit status 1; bad arguments
// give the usage and exit status 2.
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/bundles/BundlePacker.h"

namespace {

constexpr std::string_view kUsage = "usage: pack SOURCE OUTPUT [--main NAME] [--type .EXT=TYPE]...";

int usage() {
    std::cerr << kUsage << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    Platform::BundlePacker::Options options;
    options.source = argv[1];
    options.output = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) return usage();
        const std::string value = argv[++i];
        if (flag == "--main") {
            options.mainBundleName = value;
        } else if (flag == "--type") {
            const auto equals = value.find('=');
            if (equals == std::string::npos || equals == 0 || value.front() != '.' || equals + 1 == value.size())
                return usage();
            options.typesByExtension[value.substr(0, equals)] = value.substr(equals + 1);
        } else {
            return usage();
        }
    }
    try {
        for (const auto& bundle : Platform::BundlePacker::pack(options))
            std::cout << bundle.name << ": " << bundle.assets.size() << " assets, crc " << bundle.crc << ", hash "
                      << bundle.assetFileHash.toString() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "pack: " << e.what() << '\n';
        return 1;
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
