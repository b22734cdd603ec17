#pragma once

#include <filesystem>
#include <string>

namespace SampleSave {

// A failure worded for the user, one line on standard error.
struct Failure {
    std::string message;
};

// The whole file as text. Throws `Failure` when it cannot be opened.
[[nodiscard]] std::string readText(const std::filesystem::path& path);

}  // namespace SampleSave
