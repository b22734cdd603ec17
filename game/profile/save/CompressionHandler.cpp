/*
 * Packs the regular files of a folder tree into one container file and writes such a container
 * back out as files. Packing lists and sorts the files, reads them into memory and hands them to
 * encodeSaveContainer. Unpacking decodes the whole container, then checks the name of each entry,
 * and starts writing only after that, so a bad container or name leaves no entry written.
 */
#include "game/profile/save/CompressionHandler.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "framework/foundation/LumException.h"
#include "game/profile/save/SaveContainer.h"

namespace Brask::Quarvel {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw fs::filesystem_error("Cannot read the file", path, std::make_error_code(std::errc::io_error));
    // istreambuf_iterator takes the bytes as they are, where formatted reading would skip
    // whitespace; the extra parentheses keep the line from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw fs::filesystem_error("Cannot read the file", path, std::make_error_code(std::errc::io_error));
    return bytes;
}

void writeBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the check after it also sees a late write error,
    // which the destructor would swallow.
    out.close();
    if (!out) throw fs::filesystem_error("Cannot write the file", path, std::make_error_code(std::errc::io_error));
}

// Whether path lies below folder once "..", "." and the links that exist are resolved.
bool isBelow(const fs::path& path, const fs::path& folder) {
    const fs::path resolved = fs::weakly_canonical(path);
    const fs::path root = fs::weakly_canonical(folder);
    // Compares whole path parts, not characters: with root /a/b, /a/b/c is below, while /a/bc
    // differs at the second name and /a/b itself has nothing left after the root.
    const auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    return rootEnd == root.end() && pathAt != resolved.end();
}

// The file an entry goes to; throws for a name that does not stay in the folder.
fs::path targetOf(const std::string& name, const fs::path& folder) {
    const fs::path relative = fs::path(name);
    // Joining a rooted path would discard the folder, so such names are refused first.
    const bool plain = !name.empty() && !relative.has_root_path() &&
                       std::ranges::none_of(relative, [](const fs::path& part) { return part == ".."; });
    if (!plain || !isBelow(folder / relative, folder))
        throw LumEngine::InvalidArgumentException("Entry name leads outside the target folder: \"" + name + "\"");
    return folder / relative;
}

}  // namespace

void CompressionHandler::CompressDataToFile(const fs::path& sourceFolder, const fs::path& outputFile) {
    if (!fs::is_directory(sourceFolder))
        throw fs::filesystem_error("Could not find a part of the path", sourceFolder,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    std::vector<fs::path> files;
    for (const auto& item : fs::recursive_directory_iterator(sourceFolder))
        if (item.is_regular_file()) files.push_back(item.path());
    // Directory iteration has no fixed order; sorting gives the same folder the same entry order.
    std::ranges::sort(files);
    std::vector<SaveEntry> entries;
    entries.reserve(files.size());
    for (const fs::path& file : files)
        entries.push_back({fs::relative(file, sourceFolder).generic_string(), readBytes(file)});
    writeBytes(outputFile, encodeSaveContainer(entries));
}

bool CompressionHandler::DecompressFileToDirectory(const fs::path& sourceFile, const fs::path& outputFolder) {
    fs::create_directories(outputFolder);
    if (!fs::is_regular_file(sourceFile)) return false;
    const std::vector<SaveEntry> entries = decodeSaveContainer(readBytes(sourceFile));
    std::vector<fs::path> targets;
    targets.reserve(entries.size());
    for (const SaveEntry& entry : entries) targets.push_back(targetOf(entry.name, outputFolder));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        fs::create_directories(targets[i].parent_path());
        writeBytes(targets[i], entries[i].payload);
    }
    return true;
}

}  // namespace Brask::Quarvel
