#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "framework/host/storage/IAssetStorage.h"

namespace LumEngine::IO {

// A folder of the app's writable storage (build its root from the device's
// persistent data folder) with versioned file names and an in-memory set of
// the names it holds. The folder tree is walked once, at creation; afterwards
// only addContent adds names, so `exists` never touches the disk. Nothing
// is read or written through a link that leads out of the root. Main
// thread only; reads and writes are synchronous.
class DiskStorage : public IAssetStorage {
protected:
    struct Token {};

public:
    static constexpr std::string_view fullName = "LumEngine.IO.DiskStorage";

    // A storage over root: the folder is made when missing (with its
    // parents), then every file below it is recorded, except temporary files
    // of an unfinished write (named as the target with ".tmp" and a number),
    // which are removed, and links to files outside the root. Linked folders
    // are not walked. Throws LumException when the folder cannot be made or
    // listed.
    [[nodiscard]] static std::shared_ptr<DiskStorage> create(std::string root);
    // A storage without root: it holds nothing until `initialize`.
    [[nodiscard]] static std::shared_ptr<DiskStorage> create();

    explicit DiskStorage(Token) {}

    // Takes root as the storage's folder, makes it when missing and records
    // the files below it.
    void initialize(std::string root);

    [[nodiscard]] const std::string& root() const noexcept { return root_; }
    // The recorded full names, in the order they were recorded.
    [[nodiscard]] const std::vector<std::string>& fileNames() const noexcept { return fileNamesInOrder_; }

    // The storage's name for path and version (see StoragePath). Throws
    // InvalidArgumentException for a refused path or version.
    [[nodiscard]] virtual std::string getFullNameOfFile(const std::string& path, const std::string& version) const;

    // A completed future with the file's bytes when the name is recorded;
    // else, or when the path is refused or the file cannot be read (also
    // when it has become a link out of the root), a failed one.
    [[nodiscard]] concurrent::FutureWithProgress<Bytes> getContent(const std::string& path,
                                                                  const std::string& version) override;
    // Writes a new name and records it once written; an existing one only
    // with overwrite, else logs "file has already in the content" and keeps
    // the file. Throws InvalidArgumentException for a refused path,
    // ArgumentOutOfRangeException for a range outside bundleBytes,
    // InvalidOperationException without root and LumException when the
    // write fails (the target then stays as it was).
    void addContent(const std::string& path, const std::string& version, const Bytes& bundleBytes,
                    std::int32_t dataOffset, std::int32_t dataLength, bool overwrite) override;

    using IAssetStorage::exists;
    // Whether the name of path and version is recorded (false for a refused path).
    [[nodiscard]] bool exists(const std::string& path, const std::string& version) override;
    // Whether the full name is recorded.
    [[nodiscard]] virtual bool exists(const std::string& fullFileName) const;

protected:
    // The class name in this storage's failure messages.
    [[nodiscard]] virtual std::string_view className() const noexcept { return fullName; }

    // Throws ArgumentOutOfRangeException unless [dataOffset, dataOffset +
    // dataLength) lies inside bytes.
    static void checkRange(const Bytes& bytes, std::int32_t dataOffset, std::int32_t dataLength);

    // The bytes of a recorded file, read from disk.
    [[nodiscard]] concurrent::FutureWithProgress<Bytes> readContent(const std::string& fullFileName) const;

    // Writes the range to a temporary file beside the target, flushes it to
    // the disk, then renames it over the target, so the target is either the
    // old or the new content. Throws InvalidArgumentException for a name
    // outside the root, also one reached through a linked folder.
    virtual void writeContent(const std::string& fullFileName, const Bytes& bundleBytes, std::int32_t dataOffset,
                              std::int32_t dataLength);

private:
    void retriveKeys(const std::string& folder);
    void addRecord(const std::string& fullFileName);
    // Whether path, with its links resolved, lies below the root.
    [[nodiscard]] bool isInside(const std::filesystem::path& path) const;

    std::unordered_set<std::string> fileNames_;
    std::vector<std::string> fileNamesInOrder_;
    std::string root_;
    std::filesystem::path realRoot_;  // root_ with its links resolved
};

}  // namespace LumEngine::IO
