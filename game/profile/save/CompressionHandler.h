#pragma once

#include <filesystem>

namespace Brask::Quarvel {

// Packs a whole folder into one file of the save container's layout (one
// gzip stream of named entries) and unpacks it again. A general tool; the
// game's saves do not use it.
struct CompressionHandler {
    // Writes outputFile (created or replaced) with one entry per file of
    // sourceFolder and its subfolders, in path order: the name is the file's
    // path relative to the folder ('/'-separated), the payload its bytes.
    // Throws std::filesystem::filesystem_error (no such directory) when the
    // folder is missing, and on I/O errors.
    static void CompressDataToFile(const std::filesystem::path& sourceFolder, const std::filesystem::path& outputFile);

    // Writes each entry of sourceFile to the file of its name under
    // outputFolder (created, with its subfolders, when missing; files
    // replaced). False when sourceFile is missing. Throws
    // LumEngine::InvalidArgumentException, before writing anything, when an
    // entry's name is empty, absolute or leads outside outputFolder (also
    // through a link in it); SaveCorruptError for a file that does not read.
    static bool DecompressFileToDirectory(const std::filesystem::path& sourceFile,
                                          const std::filesystem::path& outputFolder);
};

}  // namespace Brask::Quarvel
