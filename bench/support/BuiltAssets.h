#pragma once

#include <filesystem>

namespace LumBench {

// The build's read-only assets folder (the built tables, bundles, resources
// and settings that the game starts on), as an absolute path. The benchmark
// programs are built after it.
[[nodiscard]] std::filesystem::path builtAssetsFolder();

}  // namespace LumBench
