#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/host/data/FileDigest.h"

namespace LumHost::data {

// Whether the source files of one table changed since they were last marked:
// the list of their names and one digest per file, kept in the device
// preferences under "ExcelDataLoader_" + the table's prefix. A file is named
// relative to the table's folder, excelPath + prefix + "/". Main thread
// only; needs a running engine (its preferences).
class ExcelChangeTracking {
public:
    ExcelChangeTracking(std::string dataPrefix, std::string excelPath);

    // True unless the recorded list names exactly these files, in this
    // order, and none of them changed. Logs "No File List Record for: " or
    // "File List Changed: " with the prefix when the list differs.
    [[nodiscard]] bool isChanged(const std::vector<std::string>& filePaths) const;
    // Records the list and the digest of every file, then saves the
    // preferences. Throws LumException for a file that cannot be read.
    void markChanges(const std::vector<std::string>& filePaths) const;
    // Records the file's digest (not saved).
    void markFile(const std::string& filePath) const;
    // Whether the file's digest differs from the recorded one; logs
    // "No File Hash Record for: " or "File Changed: " with its name when so.
    // Throws LumException when the file cannot be read.
    [[nodiscard]] bool fileIsChanged(const std::string& filePath) const;
    // The digest of the file's bytes.
    [[nodiscard]] FileDigest::Digest GetFileHash(const std::string& filePath) const;

    // The path without the table's folder in front.
    [[nodiscard]] std::string relativeName(std::string_view filePath) const;

private:
    [[nodiscard]] std::string listKey() const;
    [[nodiscard]] std::string fileKey(std::string_view filePath) const;
    [[nodiscard]] std::string joinedNames(const std::vector<std::string>& filePaths) const;

    std::string dataPrefix_;
    std::string folderPrefix_;
};

}  // namespace LumHost::data
