#pragma once

#include <filesystem>

namespace LumTest {

// The folder of outside fixtures in this checkout (tests/fixtures), as an
// absolute path, so a test finds it whatever its working folder.
[[nodiscard]] std::filesystem::path fixtureRoot();

// The checkout's top folder, as an absolute path (for sample data in data/).
[[nodiscard]] std::filesystem::path sourceRoot();

}  // namespace LumTest
