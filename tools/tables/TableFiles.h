#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Tables {

// A failure of one file, already worded for the user.
struct Failure {
    std::string message;
};

// The whole file as text. Throws `Failure` when it cannot be opened or read.
[[nodiscard]] std::string readText(const std::filesystem::path& path);

// Writes the bytes as the file, beside the target first, so a failed run
// leaves no half file. Throws `Failure` when it cannot be written.
void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace Tables
