/*
 * Helpers that turn test text into bytes, write and read files byte for byte, and list what a
 * folder holds, so that storage tests can set up and inspect the disk without the storage under
 * test.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/host/storage/IAssetStorage.h"

namespace HostTest {

inline LumEngine::IO::Bytes bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

inline void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the next line can already read
    // the text.
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every entry below folder, relative and sorted.
inline std::vector<std::string> listTree(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(std::filesystem::relative(entry.path(), folder).string());
    // Directory iteration has no fixed order, so a comparison with a fixed list needs the sort.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace HostTest
