#pragma once

#include <filesystem>

namespace LumTest {

// The folder of outside fixtures in this checkout (tests/fixtures), as an
// absolute path, so a test finds it whatever its working folder.
[[nodiscard]] std::filesystem::path fixtureRoot();

}  // namespace LumTest
