/*
 * Helpers that write bytes or text to a file for tests.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace PlatformTest {

// Writes bytes to file, making its folders.
inline void writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps newlines as given, and existing content is replaced. The temporary stream
    // closes at the end of this statement, so the file can be read straight afterwards.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
}
inline void writeFile(const std::filesystem::path& file, const std::string& text) {
    writeFile(file, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace PlatformTest
