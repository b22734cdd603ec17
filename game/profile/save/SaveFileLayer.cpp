/*
 * Carries out the save rotation's file steps on a POSIX disk, with explicit flushes so that
 * finished steps survive a crash. SaveLoadHandler writes the new save to a temporary file, links
 * the current one as backup and renames the temporary one over it, and each step relies on the one
 * before being durable. Failures to write or flush become filesystem_error through throwIoError,
 * while exists and read report trouble in their return values.
 */
#include "game/profile/save/SaveFileLayer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace Brask::Quarvel {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] int get() const noexcept { return fd_; }
    // Gives up ownership, so the destructor will not close the descriptor again.
    int release() noexcept { return std::exchange(fd_, -1); }

private:
    int fd_;
};

[[noreturn]] void throwIoError(const std::string& what, const std::filesystem::path& path, int error) {
    // SaveLoadHandler searches the message for "Disk full" to choose its popup and rejection, so
    // this text must stay the same there and here.
    const std::string reason = error == ENOSPC ? "Disk full" : std::strerror(error);
    throw std::filesystem::filesystem_error(what + ": " + reason, path, std::error_code(error, std::generic_category()));
}

// A rename or a link lives in the folder: until the folder is flushed a crash may undo it.
void flushFolderOf(const std::filesystem::path& path) {
    // A bare file name has an empty parent path, which open would refuse; it means the current
    // folder.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) throwIoError("Cannot open the save folder", folder, errno);
    if (::fsync(fd.get()) != 0) throwIoError("Cannot flush the save folder", folder, errno);
}

}  // namespace

void SaveFileLayer::link(const Path& existing, const Path& added) {
    const std::optional<std::vector<std::uint8_t>> bytes = read(existing);
    if (!bytes) throw std::runtime_error("Cannot read the save file " + existing.filename().string());
    writeDurably(added, *bytes);
}

bool DiskSaveFileLayer::exists(const Path& path) const {
    // The error_code overload turns a failed lookup into false instead of an exception; a
    // directory also counts as false.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::vector<std::uint8_t>> DiskSaveFileLayer::read(const Path& path) const {
    std::ifstream in(path, std::ios::binary);
    // nullopt differs from an empty vector, which stands for an existing file without bytes; the
    // load treats only the former as possible damage.
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

void DiskSaveFileLayer::writeDurably(const Path& path, std::span<const std::uint8_t> bytes) {
    // O_TRUNC destroys the old content at once, which is why the rotation writes to a temporary
    // name. Mode 0600 applies only when the file is created.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.get() < 0) throwIoError("Cannot create the save file", path, errno);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + written, bytes.size() - written);
        // A signal that interrupts the call before anything was written is no failure.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throwIoError("Cannot write the save file", path, errno);
        // write may take only part: if 4 of 10 bytes go out, the next round sends 6 from offset 4.
        written += static_cast<std::size_t>(n);
    }
    // The renames that follow must never publish a file whose bytes are not yet on the device.
    if (::fsync(fd.get()) != 0) throwIoError("Cannot flush the save file", path, errno);
    // Closed by hand to see its error, which the destructor would ignore.
    if (::close(fd.release()) != 0) throwIoError("Cannot close the save file", path, errno);
}

void DiskSaveFileLayer::rename(const Path& from, const Path& to) {
    // Replaces an existing target in one step, so the name always leads to a complete file.
    std::filesystem::rename(from, to);
    flushFolderOf(to);
}

void DiskSaveFileLayer::remove(const Path& path) { std::filesystem::remove(path); }

void DiskSaveFileLayer::link(const Path& existing, const Path& added) {
    std::error_code error;
    // Both names share one file until the rename gives "data" a new one; the old bytes then remain
    // under "backup".
    std::filesystem::create_hard_link(existing, added, error);
    // Media without hard links get a copy.
    if (error) {
        SaveFileLayer::link(existing, added);
        return;
    }
    flushFolderOf(added);
}

}  // namespace Brask::Quarvel
