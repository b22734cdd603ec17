/*
 * Keeps files below one root folder and answers lookups from a set of recorded names.
 * Initialization resolves the root and walks the tree to fill that set; after that, a name joins
 * it only once its write has succeeded. Reads and writes turn path and version into a full name,
 * then check that the name with its links resolved still lies below the resolved root. A write
 * goes through a temporary file that replaces the target by rename, and leftovers of interrupted
 * writes are removed by the next walk.
 */
#include "framework/host/storage/DiskStorage.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/host/storage/StoragePath.h"

namespace LumEngine::IO {

namespace fs = std::filesystem;
using concurrent::FuturesWithProgress;
using concurrent::FutureWithProgress;

namespace {

// Closes the file on paths that leave early. The result of the close is lost here, so writeContent
// releases the handle and closes it itself to notice a late write error.
struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

constexpr std::string_view kTemporaryMark = ".tmp";
// Attempts run from 0 to 99, which is why isTemporaryName accepts at most two digits. Raising this
// limit without changing that test would leave the longer names behind after a crash.
constexpr int kTemporaryNames = 100;

// Whether file is named as createTemporaryBeside names its files: the target,
// ".tmp" and the attempt's number.
[[nodiscard]] bool isTemporaryName(const fs::path& file) {
    const std::string name = file.filename().string();
    // The last mark counts: "a.bin.tmp7" leaves "7" and matches, "a.tmp" leaves no digits and does
    // not, and ".tmp7" has no target name before the mark.
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) return false;
    const std::string_view number = std::string_view(name).substr(mark + kTemporaryMark.size());
    return !number.empty() && number.size() <= 2 &&
           std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

// Whether path, with every link resolved, lies strictly below realRoot (itself
// resolved). A path that cannot be resolved is not.
[[nodiscard]] bool resolvesBelow(const fs::path& realRoot, const fs::path& path) {
    std::error_code error;
    // The weak form also accepts a path whose last parts do not exist yet, as for a new file about
    // to be written.
    const fs::path real = fs::weakly_canonical(path, error);
    if (error) return false;
    // Compares whole path components, so with root /data/store the path /data/store2/a is outside,
    // which a plain text prefix test would miss. The root itself fails too, because nothing
    // remains after it.
    const auto [rootEnd, realAt] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
    return rootEnd == realRoot.end() && realAt != real.end();
}

// A file beside target that did not exist before (never an existing one,
// which may be another stored name), open for writing.
std::pair<File, std::string> createTemporaryBeside(const std::string& target) {
    for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
        std::string name = target + std::string(kTemporaryMark) + std::to_string(attempt);
        // Cleared first, so an EEXIST left by an earlier call cannot be taken for the reason of
        // this failure.
        errno = 0;
        // The "x" mode makes creation fail if the name exists, so the check and the creation are
        // one step. Only that failure moves on to the next number; others, such as a missing
        // permission, throw at once.
        if (std::FILE* file = std::fopen(name.c_str(), "wbx")) return {File(file), std::move(name)};
        if (errno != EEXIST)
            throw LumException("Cannot write " + target + ": " + std::strerror(errno));
    }
    throw LumException("Cannot write " + target + ": no free temporary name");
}

// Removes the temporary file unless released.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string name) : name_(std::move(name)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (name_.empty()) return;
        std::error_code ignored;
        fs::remove(name_, ignored);
    }
    // An empty name tells the destructor that there is nothing to delete.
    void release() noexcept { name_.clear(); }

private:
    std::string name_;
};

}  // namespace

std::shared_ptr<DiskStorage> DiskStorage::create(std::string root) {
    auto storage = std::make_shared<DiskStorage>(Token{});
    storage->initialize(std::move(root));
    return storage;
}

std::shared_ptr<DiskStorage> DiskStorage::create() { return std::make_shared<DiskStorage>(Token{}); }

void DiskStorage::initialize(std::string root) {
    root_ = StoragePath::normalizedRoot(std::move(root));
    if (root_.empty()) throw InvalidArgumentException("A disk storage needs a root folder");
    std::error_code error;
    fs::create_directories(root_, error);
    if (error) throw LumException("Cannot make the storage folder " + root_ + ": " + error.message());
    // The folder must exist by now, since canonical fails on a missing path. The result must be
    // set before the walk, because isInside compares each file with it.
    realRoot_ = fs::canonical(root_, error);
    if (error) throw LumException("Cannot make the storage folder " + root_ + ": " + error.message());
    retriveKeys(root_);
}

// Collects one folder's entries, records its files in sorted order, then descends into its
// subfolders in sorted order. The recorded order thus does not depend on how the file system lists
// entries.
void DiskStorage::retriveKeys(const std::string& folder) {
    LogUtil::log("retrive file form " + folder);
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::directory_entry& entry = *it;
        // An entry that cannot be examined counts as neither folder nor file and is skipped, while
        // an error of the listing itself ends the loop and is thrown below.
        std::error_code ignored;
        // Linked folders are not followed: a link back up would never end.
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) {
            folders.push_back(entry.path());
        } else if (entry.is_regular_file(ignored) && !entry.is_symlink(ignored) && isTemporaryName(entry.path())) {
            // Left by a write that never reached its rename.
            fs::remove(entry.path(), ignored);
        } else if (entry.is_regular_file(ignored) && isInside(entry.path())) {
            files.push_back(entry.path());
        }
    }
    if (error) throw LumException("Cannot list the storage folder " + folder + ": " + error.message());
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const auto& file : files) addRecord(file.string());
    for (const auto& sub : folders) retriveKeys(sub.string());
}

// The set answers lookups and the vector keeps the order; both are changed only here, so they hold
// the same names.
void DiskStorage::addRecord(const std::string& fullFileName) {
    if (exists(fullFileName)) {
        LogUtil::logError(" WTF, how come it hv same name");
        return;
    }
    fileNames_.insert(fullFileName);
    fileNamesInOrder_.push_back(fullFileName);
}

std::string DiskStorage::getFullNameOfFile(const std::string& path, const std::string& version) const {
    return StoragePath::fullName(root_, path, version);
}

bool DiskStorage::exists(const std::string& fullFileName) const { return fileNames_.contains(fullFileName); }

bool DiskStorage::isInside(const std::filesystem::path& path) const { return resolvesBelow(realRoot_, path); }

bool DiskStorage::exists(const std::string& path, const std::string& version) {
    try {
        return exists(getFullNameOfFile(path, version));
    } catch (const InvalidArgumentException&) {
        return false;
    }
}

FutureWithProgress<Bytes> DiskStorage::getContent(const std::string& path, const std::string& version) {
    std::string name;
    try {
        name = getFullNameOfFile(path, version);
    } catch (const InvalidArgumentException&) {
        return FuturesWithProgress::failure<Bytes>(std::current_exception());
    }
    if (!exists(name)) {
        // className is virtual, so a derived storage reports its own name here.
        return FuturesWithProgress::failure<Bytes>("cant retrive file from this storage " +
                                                   std::string(className()) + ": " + name);
    }
    return readContent(name);
}

FutureWithProgress<Bytes> DiskStorage::readContent(const std::string& fullFileName) const {
    // A recorded file may have been deleted, damaged or linked elsewhere behind
    // the storage's back.
    if (!isInside(fullFileName))
        return FuturesWithProgress::failure<Bytes>("Cannot read " + fullFileName + ": it lies outside " + root_);
    std::error_code error;
    const auto size = fs::file_size(fullFileName, error);
    if (error) return FuturesWithProgress::failure<Bytes>("Cannot read " + fullFileName + ": " + error.message());
    Bytes bytes(static_cast<std::size_t>(size));
    std::ifstream in(fullFileName, std::ios::binary);
    // A file that shrank after its size was taken gives a short read and fails, so no partly
    // filled array is returned. An empty file reads zero bytes and succeeds.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return FuturesWithProgress::failure<Bytes>("Cannot read " + fullFileName);
    return FuturesWithProgress::success(std::move(bytes));
}

void DiskStorage::checkRange(const Bytes& bytes, std::int32_t dataOffset, std::int32_t dataLength) {
    // Negative values are refused before the casts, which would turn them into huge sizes. The sum
    // is formed in size_t, so two large 32-bit values do not overflow. For 10 bytes, 4+6 passes
    // and 4+7 throws; 10+0 is a valid empty range.
    if (dataOffset < 0 || dataLength < 0 ||
        static_cast<std::size_t>(dataOffset) + static_cast<std::size_t>(dataLength) > bytes.size()) {
        throw ArgumentOutOfRangeException("The range " + std::to_string(dataOffset) + "+" +
                                          std::to_string(dataLength) + " lies outside the " +
                                          std::to_string(bytes.size()) + " bytes given");
    }
}

void DiskStorage::addContent(const std::string& path, const std::string& version, const Bytes& bundleBytes,
                             std::int32_t dataOffset, std::int32_t dataLength, bool overwrite) {
    if (root_.empty()) throw InvalidOperationException("A disk storage without root holds nothing");
    const std::string name = getFullNameOfFile(path, version);
    // Checked before the lookup, so a bad range throws even when the existing file would have been
    // kept.
    checkRange(bundleBytes, dataOffset, dataLength);
    const bool known = exists(name);
    if (known && !overwrite) {
        LogUtil::logError("file has already in the content");
        return;
    }
    // A virtual call, through which a derived storage can add its own step. If it throws, the name
    // below stays unrecorded.
    writeContent(name, bundleBytes, dataOffset, dataLength);
    if (!known) addRecord(name);
}

void DiskStorage::writeContent(const std::string& fullFileName, const Bytes& bundleBytes, std::int32_t dataOffset,
                               std::int32_t dataLength) {
    // Tests the name as given; the second test below resolves links, which this one does not look
    // at.
    if (!StoragePath::isBelow(root_, fullFileName))
        throw InvalidArgumentException("Not a name of this storage: " + fullFileName);
    checkRange(bundleBytes, dataOffset, dataLength);
    const fs::path target(fullFileName);
    // Before any folder is made: a linked folder may lead out of the root.
    if (!isInside(target))
        throw InvalidArgumentException("Not a name of this storage: " + fullFileName + " lies outside " + root_);
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error) throw LumException("Cannot write " + fullFileName + ": " + error.message());

    auto [file, temporaryName] = createTemporaryBeside(fullFileName);
    // Takes charge of the file at once, so each throw from here on deletes it.
    TemporaryFile temporary(temporaryName);
    const auto length = static_cast<std::size_t>(dataLength);
    const bool written =
        length == 0 || std::fwrite(bundleBytes.data() + dataOffset, 1, length, file.get()) == length;
    // On disk before the rename, so a crash leaves the old content or the new.
    const bool flushed = written && std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
    // The handle is released so that it is not closed twice, and it is closed even after a failed
    // write or flush.
    if (std::fclose(file.release()) != 0 || !flushed) throw LumException("Cannot write " + fullFileName);
    // The temporary file lies in the target's own folder, so the rename does not have to cross
    // file systems.
    fs::rename(temporaryName, target, error);
    if (error) throw LumException("Cannot write " + fullFileName + ": " + error.message());
    temporary.release();
}

}  // namespace LumEngine::IO
