/*
 * Keeps downloaded bundle versions as plain files, one folder per bundle name and one file per
 * hash, with no index besides the file system. Version paths are built by folderOf() and fileOf(),
 * which refuse bad names and hashes, so reads, writes and deletes share the same checks. The order
 * of versions comes from file modification times, which store() adjusts so that the version just
 * stored lists first.
 */
#include "platform/bundles/BundleCache.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/Device.h"
#include "platform/EngineException.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporarySuffix = ".part";

// The cached versions in a folder: only files named by a valid hash count,
// so nothing else that may lie there is ever listed or deleted.
std::vector<std::pair<fs::file_time_type, Hash128>> versionsIn(const fs::path& folder) {
    std::vector<std::pair<fs::file_time_type, Hash128>> found;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return found;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored) || it->is_symlink(ignored)) continue;
        const std::string file = it->path().filename().string();
        const Hash128 hash = Hash128::parse(file);
        // The name must be exactly what toString() writes, because load() and clear() rebuild the
        // path from the hash; a leftover .part file also drops out here.
        if (!hash.isValid() || hash.toString() != file) continue;
        found.emplace_back(it->last_write_time(ignored), hash);
    }
    if (error) throw EngineException("Cannot list the bundle cache folder " + folder.string() + ": " + error.message());
    // Newest first; equal times fall back to hash order, so the result does not depend on the
    // order the folder is read in.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    return found;
}

}  // namespace

BundleCache::BundleCache(fs::path root) : root_(std::move(root)) {
    if (root_.empty()) throw EngineException("A bundle cache needs a root folder");
}

BundleCache BundleCache::of(Device& device) { return BundleCache(device.persistentDataPath() / kFolderName); }

bool BundleCache::isValidBundleName(std::string_view bundleName) noexcept {
    // Refusing a leading '.' covers "." and ".." as well, which would lead to the root or above
    // it.
    if (bundleName.empty() || bundleName.size() > 255 || bundleName.front() == '.') return false;
    // The explicit length of 4 keeps the NUL in the set; without it the view would end there and
    // ':' would be let through.
    return bundleName.find_first_of(std::string_view("/\\\0:", 4)) == std::string_view::npos;
}

fs::path BundleCache::folderOf(std::string_view bundleName) const {
    if (!isValidBundleName(bundleName))
        throw EngineException("Not a bundle name the cache accepts: \"" + std::string(bundleName) + "\"");
    return root_ / std::string(bundleName);
}

fs::path BundleCache::fileOf(std::string_view bundleName, const Hash128& hash) const {
    if (!hash.isValid()) throw EngineException("A cached bundle version needs a valid hash");
    return folderOf(bundleName) / hash.toString();
}

std::vector<Hash128> BundleCache::getCachedVersions(std::string_view bundleName) const {
    std::vector<Hash128> hashes;
    for (const auto& [time, hash] : versionsIn(folderOf(bundleName))) hashes.push_back(hash);
    return hashes;
}

bool BundleCache::isVersionCached(std::string_view bundleName, const Hash128& hash) const {
    if (!hash.isValid()) return false;
    std::error_code error;
    return fs::is_regular_file(fileOf(bundleName, hash), error);
}

std::optional<std::vector<std::uint8_t>> BundleCache::load(std::string_view bundleName, const Hash128& hash) const {
    const fs::path file = fileOf(bundleName, hash);
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    const auto size = fs::file_size(file, error);
    // file_size() reports failure as the largest value, so it must not size the buffer; the error
    // then throws below.
    std::vector<std::uint8_t> bytes(error ? 0 : static_cast<std::size_t>(size));
    std::ifstream in(file, std::ios::binary);
    if (error || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw EngineException("Cannot read the cached bundle " + file.string());
    return bytes;
}

void BundleCache::store(std::string_view bundleName, const Hash128& hash, std::span<const std::uint8_t> bytes) const {
    const fs::path file = fileOf(bundleName, hash);
    // Taken before the write, so the first element is the version that was newest until now.
    const std::vector<Hash128> before = getCachedVersions(bundleName);
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) throw EngineException("Cannot make the bundle cache folder " + file.parent_path().string());
    // Kept in the target's folder, so that the rename stays within one file system.
    fs::path temporary = file;
    temporary += kTemporarySuffix;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a full disk shows up in the stream state before the
        // rename.
        out.close();
        if (!out) {
            fs::remove(temporary, error);
            throw EngineException("Cannot write the cached bundle " + file.string());
        }
    }
    fs::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw EngineException("Cannot write the cached bundle " + file.string() + ": " + error.message());
    }
    // The newest version must list first even when clocks are coarse.
    if (!before.empty() && before.front() != hash) {
        // With the previous newest file at 10:00:00.000 and this one stamped the same, this one is
        // set to 10:00:00.001. Errors are ignored here, as the version is already stored.
        const auto newest = fs::last_write_time(fileOf(bundleName, before.front()), error);
        std::error_code ignored;
        if (!error && fs::last_write_time(file, ignored) <= newest)
            fs::last_write_time(file, newest + std::chrono::milliseconds(1), ignored);
    }
}

bool BundleCache::clearOtherCachedVersions(std::string_view bundleName, const Hash128& keep) const {
    return clear(bundleName, keep);
}

bool BundleCache::clearAllCachedVersions(std::string_view bundleName) const { return clear(bundleName, std::nullopt); }

bool BundleCache::clear(std::string_view bundleName, const std::optional<Hash128>& keep) const {
    bool deleted = false;
    for (const auto& [time, hash] : versionsIn(folderOf(bundleName))) {
        if (keep && hash == *keep) continue;
        std::error_code error;
        // remove() stands left of || so that it runs for each file; the other way round, the first
        // success would skip the remaining deletions. A file that cannot be deleted is passed
        // over.
        deleted = fs::remove(fileOf(bundleName, hash), error) || deleted;
    }
    return deleted;
}

}  // namespace Platform
